/*
 * Remembers the lit state, shows one of two objects and hides the other to match, skipping
 * whichever is not set.
 */
#include "game/Interfaces/Voyage/ActiveElementIndicator.h"

#include "engine/Core/GameObject.h"

namespace Brelto::Tidewake::Interfaces
{

void ActiveElementIndicator::ManageVisual(bool isActive)
{
    m_IsLit = isActive;
    if (auto* active = m_ActiveVisual.Get())
    {
        active->SetActive(isActive);
    }
    if (auto* idle = m_NoActiveVisual.Get())
    {
        idle->SetActive(!isActive);
    }
}

} // namespace Brelto::Tidewake::Interfaces
