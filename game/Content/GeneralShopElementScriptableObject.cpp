/*
 * Builds a shop section from its asset by turning each listed name into an item object. FromAsset
 * asks the zone lookup first and otherwise loads the item asset and hands it to ReadItem, which
 * picks the concrete class. Items are kept in the order of the asset's list, and
 * IsGeographicalZone later judges the section by their concrete types.
 */
#include "game/Content/GeneralShopElementScriptableObject.h"

#include "game/Content/GeneralShopBoatScriptableObject.h"
#include "game/Content/GeneralShopGeographicalZoneScriptableObject.h"
#include "game/Content/GeneralShopHardScriptableObject.h"
#include "game/Content/GeneralShopSoftScriptableObject.h"
#include "game/Content/GeneralShopWeatherTokenScriptableObject.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

std::shared_ptr<GeneralShopElementScriptableObject>
GeneralShopElementScriptableObject::FromAsset(const Engine::AssetDatabase& assets,
                                              const Engine::AssetReader& reader, const ZoneLookup& zones)
{
    auto section = std::make_shared<GeneralShopElementScriptableObject>();
    section->m_Name = reader.Get<std::string>("name");
    section->m_LocalizationTitleKey = reader.Get<std::string>("m_LocalizationTitleKey");
    section->m_LocalizationSubTitleKey = reader.Get<std::string>("m_LocalizationSubTitleKey", "");
    const auto names = reader.GetList<std::string>("m_GeneralShopElements");
    if (names.empty())
    {
        reader.Fail("m_GeneralShopElements", "a section offers at least one item");
    }
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        // The index goes into the field name so that an error points at the entry: the third name
        // reports m_GeneralShopElements[2].
        const std::string field = "m_GeneralShopElements[" + std::to_string(i) + "]";
        // Calling an empty std::function throws, so an absent lookup is tested first and simply
        // finds no zone. A zone hides an item asset of the same name.
        if (Item zone = zones ? zones(names[i]) : nullptr)
        {
            section->m_GeneralShopElements.push_back(std::move(zone));
            continue;
        }
        const auto& asset =
            assets.RequireData(ITEM_ASSET_TYPE, names[i], reader.File(), reader.FieldPath(field));
        section->m_GeneralShopElements.push_back(ReadItem(Engine::AssetReader(asset)));
    }
    return section;
}

GeneralShopElementScriptableObject::Item
GeneralShopElementScriptableObject::ReadItem(const Engine::AssetReader& reader)
{
    const auto kind = reader.Get<std::string>("class");
    // kind is a std::string, so these tests compare text and not pointers.
    if (kind == GeneralShopSoftScriptableObject::CLASS_NAME)
    {
        return GeneralShopSoftScriptableObject::FromAsset(reader);
    }
    if (kind == GeneralShopWeatherTokenScriptableObject::CLASS_NAME)
    {
        return GeneralShopWeatherTokenScriptableObject::FromAsset(reader);
    }
    if (kind == GeneralShopHardScriptableObject::CLASS_NAME)
    {
        return GeneralShopHardScriptableObject::FromAsset(reader);
    }
    if (kind == GeneralShopBoatScriptableObject::CLASS_NAME)
    {
        return GeneralShopBoatScriptableObject::FromAsset(reader);
    }
    // A new kind of item needs its own branch above and its name in this message; zones are left
    // out because FromAsset resolves them before coming here.
    reader.Fail("class", "\"" + kind +
                             "\" is not a kind of shop item (GeneralShopSoftScriptableObject, "
                             "GeneralShopHardScriptableObject, GeneralShopWeatherTokenScriptableObject or "
                             "GeneralShopBoatScriptableObject)");
}

bool GeneralShopElementScriptableObject::IsGeographicalZone() const
{
    // std::all_of is true for an empty range, so the first test keeps a section without items from
    // counting as zones. One coin pack among the zones makes the cast null and the answer false.
    return !m_GeneralShopElements.empty() &&
           std::all_of(
               m_GeneralShopElements.begin(), m_GeneralShopElements.end(),
               [](const Item& item)
               { return dynamic_cast<const GeneralShopGeographicalZoneScriptableObject*>(item.get()); });
}

} // namespace Brelto::Tidewake::Interfaces
