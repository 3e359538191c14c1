/*
 * Switches the customization screen between the choice of kind and one kind's catalogue, driven by
 * two static button events. Both subscriptions last from Show to Hide, so clicks are not handled
 * while the screen is hidden. The category object does the catalogue's work and is told when to
 * start, resume, listen or stop.
 */
#include "game/Interfaces/Customization/CustomizationCanvas.h"

#include "engine/Core/GameObject.h"
#include "game/Interfaces/Customization/CloseCustomizationButton.h"
#include "game/Interfaces/Customization/CustomizationButton.h"
#include "game/Interfaces/Customization/CustomizationCategory.h"
#include "game/Interfaces/Kit/PurchaseNotice.h"

namespace Brelto::Tidewake::Interfaces
{

void CustomizationCanvas::Show()
{
    // A repeated Show must not resume the category or subscribe a second time.
    if (m_IsActive)
    {
        return;
    }
    BaseInterface::Show();
    if (CustomizationCategory* category = m_CustomizationCategory.Get())
    {
        // Back on the kind and page last shown, the prices against the balances of now.
        category->Resume();
    }
    m_KindSubscription = CustomizationButton::OnButtonClicked.Subscribe(
        [this](Data::CustomizationType type) { CustomizationButton_OnButtonClicked(type); }, this);
    m_CloseSubscription = CloseCustomizationButton::OnButtonClicked.Subscribe(
        [this] { CloseCustomizationButton_OnButtonClicked(); }, this);
}

void CustomizationCanvas::Hide()
{
    if (!m_IsActive)
    {
        return;
    }
    BaseInterface::Hide();
    m_KindSubscription.Reset();
    m_CloseSubscription.Reset();
    if (CustomizationCategory* category = m_CustomizationCategory.Get())
    {
        // Only the listening ends here, not the category itself as in the close handler, so the
        // next Show can resume it.
        category->Listen(false);
    }
    if (PurchaseNotice* notice = m_Notice.Get())
    {
        notice->Hide();
    }
}

// Exactly one of the two parts is made active, provided both exist.
void CustomizationCanvas::ShowSelection(bool selection)
{
    if (Engine::GameObject* part = m_SelectionPart.Get())
    {
        part->SetActive(selection);
    }
    if (Engine::GameObject* part = m_CategoryPart.Get())
    {
        part->SetActive(!selection);
    }
}

void CustomizationCanvas::CustomizationButton_OnButtonClicked(Data::CustomizationType type)
{
    if (CustomizationCategory* category = m_CustomizationCategory.Get())
    {
        category->Initialization(type);
        // Follows the screen's state, so a call made while it is hidden does not start the
        // category listening.
        category->Listen(m_IsActive);
    }
    ShowSelection(false);
}

void CustomizationCanvas::CloseCustomizationButton_OnButtonClicked()
{
    if (CustomizationCategory* category = m_CustomizationCategory.Get())
    {
        category->Stop();
    }
    ShowSelection(true);
}

} // namespace Brelto::Tidewake::Interfaces
