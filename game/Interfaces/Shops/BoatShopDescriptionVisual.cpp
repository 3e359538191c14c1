/*
 * Shows one of two panels and tints their icons to match. A single flag decides both, so the roots
 * are set to opposite states. Initialization subscribes to the button's static event and paints
 * the current flag; each press flips it and repaints, until Stop drops the subscription.
 */
#include "game/Interfaces/Shops/BoatShopDescriptionVisual.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Graphic.h"
#include "game/Interfaces/Shops/DescriptionButton.h"

namespace Brelto::Tidewake::Interfaces
{

void BoatShopDescriptionVisual::Initialization()
{
    m_DescriptionSubscription =
        DescriptionButton::OnButtonClicked.Subscribe([this] { DescriptionButton_OnButtonClicked(); }, this);
    ManageVisual();
}

void BoatShopDescriptionVisual::Stop()
{
    m_DescriptionSubscription.Reset();
}

void BoatShopDescriptionVisual::DescriptionButton_OnButtonClicked()
{
    m_IsDetailActivated = !m_IsDetailActivated;
    ManageVisual();
}

// Each reference is checked on its own, so a missing root or icon doesn't keep the others from
// updating.
void BoatShopDescriptionVisual::ManageVisual()
{
    if (Engine::GameObject* detail = m_DetailRoot.Get())
    {
        detail->SetActive(m_IsDetailActivated);
    }
    if (Engine::GameObject* description = m_DescriptionRoot.Get())
    {
        description->SetActive(!m_IsDetailActivated);
    }
    if (Engine::UI::Graphic* icon = m_DetailIcon.Get())
    {
        icon->m_Color = m_IsDetailActivated ? m_SelectColor : m_NoSelectColor;
    }
    if (Engine::UI::Graphic* icon = m_DescriptionIcon.Get())
    {
        icon->m_Color = m_IsDetailActivated ? m_NoSelectColor : m_SelectColor;
    }
}

} // namespace Brelto::Tidewake::Interfaces
