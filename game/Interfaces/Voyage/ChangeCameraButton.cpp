/*
 * Gives the press feedback, then raises a static event without arguments.
 */
#include "game/Interfaces/Voyage/ChangeCameraButton.h"

namespace Brelto::Tidewake::Interfaces
{

void ChangeCameraButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
