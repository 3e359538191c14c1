/*
 * Sets the toggle, then reports its hull type and new state through a shared static event.
 */
#include "game/Interfaces/Shops/BoatShopCheckBoxTypeElement.h"

namespace Brelto::Tidewake::Interfaces
{

void BoatShopCheckBoxTypeElement::ManageVisual(bool active)
{
    SetToggle(active);
    OnToggleValueChanged.Invoke(m_BoatType, active);
}

} // namespace Brelto::Tidewake::Interfaces
