#pragma once

#include "engine/Assets/AssetDatabase.h"
#include "game/Content/GeneralShopSubElementScriptableObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brelto::Tidewake::Interfaces
{

// One titled section of the general shop and its items, in display order.
class GeneralShopElementScriptableObject
{
public:
    static constexpr const char* ASSET_TYPE = "shopsections";
    // Item assets other than zones; the field "class" names the item kind.
    static constexpr const char* ITEM_ASSET_TYPE = "shopitems";

    using Item = std::shared_ptr<const GeneralShopSubElementScriptableObject>;
    // The zone item of that asset name, when there is one (zones are shared with the game library).
    using ZoneLookup = std::function<Item(const std::string& name)>;

    // Resolves each item name among the zones first, then among the item assets; throws Engine::AssetError
    // naming the field of a name that resolves to nothing or an item of an unknown class.
    static std::shared_ptr<GeneralShopElementScriptableObject> FromAsset(const Engine::AssetDatabase& assets,
                                                                         const Engine::AssetReader& reader,
                                                                         const ZoneLookup& zones);
    // Reads one item asset by its "class".
    static Item ReadItem(const Engine::AssetReader& reader);

    // True when every item of the section is a zone: such a section redraws whenever a zone is granted.
    bool IsGeographicalZone() const;

    std::string m_Name;
    std::string m_LocalizationTitleKey;
    std::string m_LocalizationSubTitleKey;
    std::vector<Item> m_GeneralShopElements;
};

} // namespace Brelto::Tidewake::Interfaces
