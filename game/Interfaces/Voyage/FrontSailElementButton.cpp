/*
 * Plays the button's feedback, then tells the subscribers which front-sail button was pressed.
 */
#include "game/Interfaces/Voyage/FrontSailElementButton.h"

namespace Brelto::Tidewake::Interfaces
{

void FrontSailElementButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(this);
}

} // namespace Brelto::Tidewake::Interfaces
