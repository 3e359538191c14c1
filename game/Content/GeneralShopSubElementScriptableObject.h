#pragma once

#include "engine/Assets/AssetDatabase.h"
#include "game/Interfaces/Shops/GeneralShopBuyResult.h"

#include <string>

namespace Brelto::Tidewake::Interfaces
{

// An item of the general shop: its picture and texts, and the three operations every kind of item
// answers. The base item is never locked, never bought, and cannot be granted. Items are content: they
// keep no state, everything a grant changes lives in the saved game.
class GeneralShopSubElementScriptableObject
{
public:
    virtual ~GeneralShopSubElementScriptableObject() = default;

    virtual bool ElementIsLocked() const { return false; }
    virtual bool ElementIsAlreadyBought() const { return false; }
    // Grants the item when it can be granted and says what happened; only Granted changed anything.
    virtual GeneralShopBuyResult BuyElement() const { return GeneralShopBuyResult::Unavailable; }
    // The diamonds a grant takes (0 for what the store sells or the shop gives), which the purchase's
    // confirmation states.
    virtual int DiamondPrice() const { return 0; }

    const std::string& Name() const { return m_Name; }

    std::string m_Name;
    std::string m_Visual;
    std::string m_LocalizationTitleKey;
    std::string m_LocalizationDescriptionKey;

protected:
    void ReadItemFields(const Engine::AssetReader& reader);
};

} // namespace Brelto::Tidewake::Interfaces
