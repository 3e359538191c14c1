/*
 * Shows one shop item and carries a press of the buy button through to its result. Initialization
 * sets the item; Show subscribes to the button and to the store's answers, and Hide drops both. A
 * press is checked against the lock and ownership, may pass through a price confirmation, and then
 * asks the item to buy itself. The result reaches Finish at once, or later through the store event
 * if it was pending. Finish closes the popup on a grant, and otherwise writes the reason and
 * redraws.
 */
#include "game/Interfaces/Shops/GeneralShopPopup.h"

#include "engine/Core/GameObject.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Content/GeneralShopBoatScriptableObject.h"
#include "game/Content/GeneralShopGeographicalZoneScriptableObject.h"
#include "game/Content/GeneralShopHardScriptableObject.h"
#include "game/Content/GeneralShopPackScriptableObject.h"
#include "game/Data/Currencies.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Kit/PurchaseConfirmation.h"
#include "game/Interfaces/Shops/GeneralShopBuyButton.h"
#include "game/Interfaces/Shops/GeneralShopDefaultElement.h"
#include "game/Interfaces/Shops/GeneralShopElement.h"
#include "game/Journeys/JourneyScriptableObject.h"
#include "game/Tools/AudioManager.h"
#include "game/Tools/LocalizationManager.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
void SetShown(const Engine::Ref<Engine::GameObject>& reference, bool shown)
{
    if (Engine::GameObject* object = reference.Get())
    {
        object->SetActive(shown);
    }
}

void SetText(const Engine::Ref<Engine::UI::Text>& reference, const std::string& value)
{
    if (Engine::UI::Text* text = reference.Get())
    {
        text->m_Text = value;
    }
}

// The label follows the class of the item, not its price. A new kind of item gets the last label
// until it has a test of its own here.
std::string BuyLabelKey(const GeneralShopSubElementScriptableObject& item)
{
    if (dynamic_cast<const GeneralShopPackScriptableObject*>(&item) != nullptr)
    {
        return "GeneralShop_BuyWithDiamonds";
    }
    if (dynamic_cast<const GeneralShopHardScriptableObject*>(&item) != nullptr)
    {
        return "GeneralShop_BuyInStore";
    }
    if (dynamic_cast<const GeneralShopGeographicalZoneScriptableObject*>(&item) != nullptr)
    {
        return "GeneralShop_OpenZone";
    }
    return "GeneralShop_Take";
}

// The line under the picture for an item that is no pack: what a zone opens, what a boat is.
std::string Particulars(const GeneralShopSubElementScriptableObject& item)
{
    const auto& localization = Engine::Localization::Instance();
    const auto* library = Game::LibraryManager::Instance();
    if (const auto* zone = dynamic_cast<const GeneralShopGeographicalZoneScriptableObject*>(&item);
        zone != nullptr && library != nullptr)
    {
        // Counts the journeys whose requirement names this zone: if 3 of 10 do, the text receives
        // 3. The whole list is walked on each redraw of a zone.
        const auto count = std::count_if(
            library->m_JourneyScriptableObjects.begin(), library->m_JourneyScriptableObjects.end(),
            [zone](const auto& journey)
            { return journey->Requirement().m_GeographicalZoneType == zone->m_GeographicalZoneType; });
        return localization.GetString("Zone_JourneyCount",
                                      {Tools::LocalizationManager::FormatBigNumber(count)});
    }
    if (const auto* shopBoat = dynamic_cast<const GeneralShopBoatScriptableObject*>(&item))
    {
        // A shop item without its boat falls through to the empty text.
        if (const auto* boat = shopBoat->Boat())
        {
            return localization.GetString("Hangar_BoatDetails",
                                          {localization.GetString(boat->_LocalizationKeyBrand()),
                                           localization.GetString(boat->_LocalizationKeyType()),
                                           std::to_string(boat->_Size())});
        }
    }
    return "";
}

// What a locked item waits for, in the player's words.
std::string LockReason(const GeneralShopSubElementScriptableObject& item)
{
    // Only zones have a reason to give. Another kind of locked item still gets the locked look,
    // but with an empty text.
    const auto* zone = dynamic_cast<const GeneralShopGeographicalZoneScriptableObject*>(&item);
    if (zone == nullptr)
    {
        return "";
    }
    const auto& localization = Engine::Localization::Instance();
    // Tested before the voyage count, because a coming-soon zone must not name a number of voyages
    // as if reaching it were enough.
    if (zone->m_ComingSoon)
    {
        return localization.GetString("Zone_ComingSoon_Text");
    }
    return localization.GetString("Zone_Locked_Text",
                                  {Tools::LocalizationManager::FormatBigNumber(zone->m_JourneyCount)});
}
} // namespace

// Returns a localization key, so callers still have to pass it through GetString. Finish returns
// before it would look up the key of Granted.
std::string GeneralShopPopup::MessageKey(GeneralShopBuyResult result)
{
    switch (result)
    {
    case GeneralShopBuyResult::Granted:
        return "";
    case GeneralShopBuyResult::Pending:
        return "GeneralShop_StorePending";
    case GeneralShopBuyResult::Locked:
        return "GeneralShop_Locked";
    case GeneralShopBuyResult::AlreadyBought:
        return "GeneralShop_AlreadyBought";
    case GeneralShopBuyResult::NotEnoughDiamonds:
        return "GeneralShop_NotEnoughDiamonds";
    case GeneralShopBuyResult::StoreUnavailable:
        return "GeneralShop_StoreUnavailable";
    case GeneralShopBuyResult::StoreFailed:
        return "GeneralShop_StoreFailed";
    case GeneralShopBuyResult::Unavailable:
        return "GeneralShop_Unavailable";
    }
    // Reached only by a value outside the listed results. With no default case in the switch, a
    // compiler can warn when a new result is not handled.
    return "GeneralShop_Unavailable";
}

// The item is kept as a plain pointer and must outlive its use here. It has to be set before the
// redraw, which reads it. Clearing the flag makes the popup ignore a late store answer for the
// item shown before, and the message is cleared here because ManageVisual leaves it alone.
void GeneralShopPopup::Initialization(const GeneralShopSubElementScriptableObject* item)
{
    m_CurrentGeneralShopSubElement = item;
    m_IsWaitingForStore = false;
    ShowMessage("");
    ManageVisual();
}

// Reads the item's lock, ownership and price again on each call, so it can be repeated after a
// failed purchase. With no item it returns and leaves the screen as it was.
void GeneralShopPopup::ManageVisual()
{
    const GeneralShopSubElementScriptableObject* item = m_CurrentGeneralShopSubElement;
    if (item == nullptr)
    {
        return;
    }
    const auto& localization = Engine::Localization::Instance();
    if (Engine::UI::Image* image = m_Image.Get())
    {
        image->m_Sprite = GeneralShopElement::SpriteName(item->m_Visual);
    }
    SetText(m_LocalizationTitle, localization.GetString(item->m_LocalizationTitleKey));
    SetText(m_LocalizationDescription, localization.GetString(item->m_LocalizationDescriptionKey));
    const std::string quantity = GeneralShopDefaultElement::QuantityText(*item);
    // The quantity and the particulars share one text object. Its size is therefore set on each
    // redraw too, 60 for a quantity and 40 for particulars; otherwise a boat shown after a pack
    // would keep the pack's size.
    SetText(m_QuantityText, quantity.empty() ? Particulars(*item) : quantity);
    if (Engine::UI::Text* text = m_QuantityText.Get())
    {
        text->m_FontSize = quantity.empty() ? 40.0f : 60.0f;
    }
    SetText(m_PriceText, GeneralShopDefaultElement::PriceText(*item, false));
    if (Engine::UI::Text* price = m_PriceText.Get())
    {
        price->m_FontMaterial = GeneralShopDefaultElement::PriceMaterial(*item);
    }
    const bool locked = item->ElementIsLocked();
    const bool bought = item->ElementIsAlreadyBought();
    SetShown(m_BuyVisual, !locked && !bought);
    SetShown(m_NoBuyVisual, bought);
    SetShown(m_LockVisual, locked);
    SetText(m_LockText, locked ? LockReason(*item) : "");
    SetText(m_BuyLabel, localization.GetString(BuyLabelKey(*item)));
}

void GeneralShopPopup::Show()
{
    if (m_IsActive)
    {
        return;
    }
    BaseInterfacePopup::Show();
    // The handler is called without an argument, so a press from the button starts as not
    // confirmed. The event is static and belongs to the button class, so the popup listens only
    // while it is shown.
    m_BuySubscription = GeneralShopBuyButton::OnButtonClicked.Subscribe(
        [this] { GeneralShopBuyButton_OnButtonClicked(); }, this);
    m_PurchaseSubscription = GeneralShopHardScriptableObject::OnPurchaseFinished.Subscribe(
        [this](const std::string& itemName, GeneralShopBuyResult result)
        { GeneralShopHardScriptableObject_OnPurchaseFinished(itemName, result); },
        this);
}

// Once the subscriptions are dropped, a store answer that arrives after closing no longer reaches
// this popup. Clearing the flag keeps a purchase left pending from blocking presses the next time
// it is shown.
void GeneralShopPopup::Hide()
{
    if (!m_IsActive)
    {
        return;
    }
    BaseInterfacePopup::Hide();
    m_BuySubscription.Reset();
    m_PurchaseSubscription.Reset();
    m_IsWaitingForStore = false;
}

void GeneralShopPopup::GeneralShopBuyButton_OnButtonClicked(bool confirmed)
{
    const GeneralShopSubElementScriptableObject* item = m_CurrentGeneralShopSubElement;
    // A second press while the store is asked must not start a second purchase.
    if (item == nullptr || m_IsWaitingForStore)
    {
        return;
    }
    // Lock and ownership are asked again at the press, since they may have changed after the last
    // redraw. The second pass, after a confirmation, goes through the same checks.
    if (item->ElementIsLocked())
    {
        Finish(GeneralShopBuyResult::Locked);
        return;
    }
    if (item->ElementIsAlreadyBought())
    {
        Finish(GeneralShopBuyResult::AlreadyBought);
        return;
    }
    // With a price of 50 the first pass ends in this block, and the callback calls the method
    // again with `confirmed` true, which skips the block and reaches BuyElement. A price of 0 goes
    // there directly.
    if (!confirmed && item->DiamondPrice() > 0)
    {
        // The answer may come after the popup is gone, so the callback holds a reference it can
        // test instead of `this`. The captured item is only compared, not read.
        PurchaseConfirmation::Confirm(PurchaseConfirmation::Currency::Diamonds, item->DiamondPrice(),
                                      [self = SelfRef<GeneralShopPopup>(), item]
                                      {
                                          // Only for the item the question was about, in a shop still open.
                                          auto* popup = self.Get();
                                          if (popup != nullptr && popup->IsActive() &&
                                              popup->m_CurrentGeneralShopSubElement == item)
                                          {
                                              popup->GeneralShopBuyButton_OnButtonClicked(true);
                                          }
                                      });
        return;
    }
    const GeneralShopBuyResult result = item->BuyElement();
    if (result == GeneralShopBuyResult::Pending)
    {
        // The store handler accepts an answer only while this flag is set. Finish is left for that
        // answer, so the popup stays open with the pending message.
        m_IsWaitingForStore = true;
        ShowMessage(Engine::Localization::Instance().GetString(MessageKey(result)));
        return;
    }
    Finish(result);
}

void GeneralShopPopup::GeneralShopHardScriptableObject_OnPurchaseFinished(const std::string& itemName,
                                                                          GeneralShopBuyResult result)
{
    // The event carries the item's name and may concern another purchase. While item A is awaited,
    // an answer for item B leaves the flag set and the popup unchanged.
    if (!m_IsWaitingForStore || m_CurrentGeneralShopSubElement == nullptr ||
        m_CurrentGeneralShopSubElement->Name() != itemName)
    {
        return;
    }
    // Cleared before Finish so that the player can press again after a failed purchase.
    m_IsWaitingForStore = false;
    Finish(result);
}

// The common end of immediate and store purchases. A grant closes the popup without a redraw; the
// other results keep it open, with the reason shown and the visuals brought up to date.
void GeneralShopPopup::Finish(GeneralShopBuyResult result)
{
    if (result == GeneralShopBuyResult::Granted)
    {
        if (auto* audio = Tools::AudioManager::Instance())
        {
            audio->PlayAudio(Data::AudioID::Validate);
        }
        if (auto* interfaces = InterfaceManager::Instance())
        {
            interfaces->CloseCurrentPopup();
        }
        return;
    }
    std::string message = Engine::Localization::Instance().GetString(MessageKey(result));
    if (result == GeneralShopBuyResult::NotEnoughDiamonds)
    {
        // Only a pack can name the missing amount: at a price of 100 and a balance of 70 the
        // message receives 30. Other items keep the message without a number.
        if (const auto* pack =
                dynamic_cast<const GeneralShopPackScriptableObject*>(m_CurrentGeneralShopSubElement))
        {
            message = Engine::Localization::Instance().GetString(
                MessageKey(result), {Tools::LocalizationManager::FormatBigNumber(
                                        pack->m_HardPrice - Data::Currencies::GetHardCurrency())});
        }
    }
    ShowMessage(message);
    ManageVisual();
}

void GeneralShopPopup::ShowMessage(const std::string& message)
{
    SetText(m_MessageText, message);
}

} // namespace Brelto::Tidewake::Interfaces
