/*
 * Plays the press feedback, then raises the event shared by the class.
 */
#include "game/Interfaces/Shops/GeneralShopBuyButton.h"

namespace Brelto::Tidewake::Interfaces
{

void GeneralShopBuyButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
