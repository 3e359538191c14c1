/*
 * Sets the toggle, then reports its brand and new state through a shared static event.
 */
#include "game/Interfaces/Shops/BoatShopCheckBoxBrandElement.h"

namespace Brelto::Tidewake::Interfaces
{

void BoatShopCheckBoxBrandElement::ManageVisual(bool active)
{
    SetToggle(active);
    OnToggleValueChanged.Invoke(m_BoatBrand, active);
}

} // namespace Brelto::Tidewake::Interfaces
