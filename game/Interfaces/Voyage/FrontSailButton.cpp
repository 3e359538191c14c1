/*
 * Plays the press feedback, then tells subscribers which button was pressed.
 */
#include "game/Interfaces/Voyage/FrontSailButton.h"

namespace Brelto::Tidewake::Interfaces
{

void FrontSailButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(this);
}

} // namespace Brelto::Tidewake::Interfaces
