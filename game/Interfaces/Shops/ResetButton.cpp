/*
 * A press plays its feedback first, then notifies the static event's subscribers.
 */
#include "game/Interfaces/Shops/ResetButton.h"

namespace Brelto::Tidewake::Interfaces
{

void ResetButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
