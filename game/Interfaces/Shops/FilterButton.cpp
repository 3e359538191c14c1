/*
 * Plays the press feedback, then notifies subscribers through its own event.
 */
#include "game/Interfaces/Shops/FilterButton.h"

namespace Brelto::Tidewake::Interfaces
{

void FilterButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
