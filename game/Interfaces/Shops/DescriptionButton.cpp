/*
 * Plays the press feedback, then raises the static event that BoatShopDescriptionVisual listens
 * to.
 */
#include "game/Interfaces/Shops/DescriptionButton.h"

namespace Brelto::Tidewake::Interfaces
{

void DescriptionButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
