/*
 * Switches the stop button and the filter image's colour together from one flag.
 */
#include "game/Interfaces/Shops/BoatShopFilterVisual.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Graphic.h"

namespace Brelto::Tidewake::Interfaces
{

void BoatShopFilterVisual::ManageFilterVisual(bool active)
{
    // Stored before the references are checked, so IsActive is right even when both are missing.
    m_IsActive = active;
    if (Engine::GameObject* stop = m_StopFilterButton.Get())
    {
        stop->SetActive(active);
    }
    if (Engine::UI::Graphic* image = m_FilterImage.Get())
    {
        image->m_Color = active ? m_FilterActiveColor : m_FilterNoActiveColor;
    }
}

} // namespace Brelto::Tidewake::Interfaces
