/*
 * Runs the general shop screen while it is open. Show fills the slots and subscribes to slot taps
 * and to diamond balance changes; Hide stops the slots and drops both subscriptions. A tapped item
 * is handed to the shop popup, which is then opened.
 */
#include "game/Interfaces/Shops/GeneralShopCanvas.h"

#include "game/Content/GeneralShopBoatScriptableObject.h"
#include "game/Data/Currencies.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Shops/GeneralShopElement.h"
#include "game/Interfaces/Shops/GeneralShopPopup.h"
#include "game/Interfaces/Shops/GeneralShopScrollElements.h"

namespace Brelto::Tidewake::Interfaces
{

void GeneralShopCanvas::Show()
{
    // A second Show on an open screen would subscribe again, and one tap would then be handled
    // twice.
    if (m_IsActive)
    {
        return;
    }
    auto* scroll = m_GeneralShopScrollElements.Get();
    if (scroll != nullptr)
    {
        scroll->Initialization();
    }
    BaseInterface::Show();
    m_Subscriptions.push_back(GeneralShopElement::OnButtonClicked.Subscribe(
        [this](const GeneralShopSubElementScriptableObject* item)
        { GeneralShopElement_OnButtonClicked(item); },
        this));
    // Prices follow the balance: a grant paid in diamonds may leave other packs out of reach.
    const auto redraw = [this]
    {
        if (auto* elements = m_GeneralShopScrollElements.Get())
        {
            elements->ManageVisual();
        }
    };
    m_Subscriptions.push_back(Data::Currencies::OnHardCurrencyUpdated.Subscribe(redraw, this));
}

void GeneralShopCanvas::Hide()
{
    if (!m_IsActive)
    {
        return;
    }
    if (auto* scroll = m_GeneralShopScrollElements.Get())
    {
        scroll->Stop();
    }
    BaseInterface::Hide();
    // Destroying the subscriptions ends them, so a closed screen neither redraws nor opens the
    // popup.
    m_Subscriptions.clear();
}

void GeneralShopCanvas::GeneralShopElement_OnButtonClicked(const GeneralShopSubElementScriptableObject* item)
{
    auto* interfaces = InterfaceManager::Instance();
    // The popup is laid out after this screen, so it is found through the interface manager.
    auto* popup = interfaces != nullptr
                      ? dynamic_cast<GeneralShopPopup*>(interfaces->GetPopup(Data::PopupType::GeneralShop))
                      : nullptr;
    // A missing manager, popup or item makes the tap do nothing.
    if (popup == nullptr || interfaces == nullptr || item == nullptr)
    {
        return;
    }
    // The popup gets its item before it opens, so it does not come up with the item of an earlier
    // tap.
    popup->Initialization(item);
    interfaces->OpenPopup(Data::PopupType::GeneralShop);
}

} // namespace Brelto::Tidewake::Interfaces
