/*
 * Plays the click feedback, then raises an event without arguments.
 */
#include "game/Interfaces/FilterButton.h"

namespace Brelto::Tidewake::Interfaces
{

void FilterButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
