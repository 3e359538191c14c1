/*
 * Plays the press feedback, then raises this one button's own event.
 */
#include "game/Interfaces/Shops/GeneralShopButton.h"

namespace Brelto::Tidewake::Interfaces
{

void GeneralShopButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
