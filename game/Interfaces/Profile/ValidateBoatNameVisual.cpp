/*
 * Remembers whether the button is enabled and shows one of two nodes to match; a node that is not
 * set is skipped.
 */
#include "game/Interfaces/Profile/ValidateBoatNameVisual.h"

#include "engine/Core/GameObject.h"

namespace Brelto::Tidewake::Interfaces
{

void ValidateBoatNameVisual::ManageVisual(bool isEnabled)
{
    m_IsEnabled = isEnabled;
    if (Engine::GameObject* on = m_EnableVisual.Get())
    {
        on->SetActive(isEnabled);
    }
    if (Engine::GameObject* off = m_DisableVisual.Get())
    {
        off->SetActive(!isEnabled);
    }
}

} // namespace Brelto::Tidewake::Interfaces
