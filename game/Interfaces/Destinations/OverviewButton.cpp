/*
 * Plays the button's feedback, then raises the static event without arguments.
 */
#include "game/Interfaces/Destinations/OverviewButton.h"

namespace Brelto::Tidewake::Interfaces
{

void OverviewButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
