/*
 * Turns shop items into the texts a player reads: how much a pack holds, what it costs and in
 * which look the price is drawn. The three static functions find the kind of item by dynamic_cast
 * and keep no state, so other shop code can use them for any item, as the boat slot does.
 * ManageVisual applies them to the item of a pack slot.
 */
#include "game/Interfaces/Shops/GeneralShopDefaultElement.h"

#include "engine/Services/Localization.h"
#include "engine/Services/Store.h"
#include "engine/UI/Text.h"
#include "game/Content/GeneralShopBoatScriptableObject.h"
#include "game/Content/GeneralShopHardScriptableObject.h"
#include "game/Content/GeneralShopSoftScriptableObject.h"
#include "game/Content/GeneralShopWeatherTokenScriptableObject.h"
#include "game/Data/Currencies.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Kit/Style.h"
#include "game/Tools/LocalizationManager.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
// Joins the formatted number and an inline sprite tag, so the currency picture is drawn as part of
// the text.
std::string Amount(int value, const char* sprite)
{
    return Tools::LocalizationManager::FormatBigNumber(value) + " <sprite name=\"" + sprite + "\">";
}
} // namespace

std::string GeneralShopDefaultElement::QuantityText(const GeneralShopSubElementScriptableObject& item)
{
    if (const auto* soft = dynamic_cast<const GeneralShopSoftScriptableObject*>(&item))
    {
        return Amount(soft->m_Quantity, "Coin");
    }
    if (const auto* tokens = dynamic_cast<const GeneralShopWeatherTokenScriptableObject*>(&item))
    {
        return Amount(tokens->m_Quantity, "SkipCoin");
    }
    if (const auto* hard = dynamic_cast<const GeneralShopHardScriptableObject*>(&item))
    {
        return Amount(hard->m_Quantity, "Diamond");
    }
    return "";
}

std::string GeneralShopDefaultElement::PriceText(const GeneralShopSubElementScriptableObject& item,
                                                 bool storeLabel)
{
    if (const auto* pack = dynamic_cast<const GeneralShopPackScriptableObject*>(&item))
    {
        return Amount(pack->m_HardPrice, "Diamond");
    }
    if (const auto* boat = dynamic_cast<const GeneralShopBoatScriptableObject*>(&item))
    {
        return Amount(boat->HardPrice(), "Diamond");
    }
    if (const auto* hard = dynamic_cast<const GeneralShopHardScriptableObject*>(&item))
    {
        // Only one product id is asked for, so the first entry is the wanted one. The list can be
        // empty, and front() must not be called then.
        const auto products = Engine::Store::Instance().ListProducts({hard->m_ProductId});
        if (!products.empty())
        {
            return products.front().m_Price;
        }
        return storeLabel ? Engine::Localization::Instance().GetString("GeneralShop_Store") : "";
    }
    return "";
}

std::string GeneralShopDefaultElement::PriceMaterial(const GeneralShopSubElementScriptableObject& item)
{
    const auto* library = Game::LibraryManager::Instance();
    const auto* pack = dynamic_cast<const GeneralShopPackScriptableObject*>(&item);
    const auto* boat = dynamic_cast<const GeneralShopBoatScriptableObject*>(&item);
    // Items without a diamond price, such as diamond packs, keep the plain bold text look, as does
    // everything while there is no library to supply the materials.
    if (library == nullptr || (pack == nullptr && boat == nullptr))
    {
        return std::string(Style::BODY_BOLD.m_Material);
    }
    // At least one of the two pointers is set after the check above, so boat is valid whenever
    // pack is null.
    const int price = pack != nullptr ? pack->m_HardPrice : boat->HardPrice();
    // A balance equal to the price is enough: at a price of 12, 12 diamonds give the diamond look
    // and 11 the no-currency look.
    return Data::Currencies::GetHardCurrency() >= price ? library->m_HardCurrencyFontMaterial
                                                        : library->m_NoCurrencyFontMaterial;
}

void GeneralShopDefaultElement::ManageVisual()
{
    GeneralShopElement::ManageVisual();
    const GeneralShopSubElementScriptableObject* item = Item();
    if (item == nullptr)
    {
        return;
    }
    if (Engine::UI::Text* text = m_QuantityText.Get())
    {
        text->m_Text = QuantityText(*item);
    }
    if (Engine::UI::Text* text = m_PriceText.Get())
    {
        // Text and look are set together, because a change of balance alters the look while the
        // text may stay the same.
        text->m_Text = PriceText(*item);
        text->m_FontMaterial = PriceMaterial(*item);
    }
}

} // namespace Brelto::Tidewake::Interfaces
