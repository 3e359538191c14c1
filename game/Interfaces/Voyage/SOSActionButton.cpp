/*
 * Plays the feedback, then passes itself to the subscribers of OnButtonClicked.
 */
#include "game/Interfaces/Voyage/SOSActionButton.h"

namespace Brelto::Tidewake::Interfaces
{

void SOSActionButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(this);
}

} // namespace Brelto::Tidewake::Interfaces
