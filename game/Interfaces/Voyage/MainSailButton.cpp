/*
 * Plays its feedback, then hands itself to the OnButtonClicked listeners.
 */
#include "game/Interfaces/Voyage/MainSailButton.h"

namespace Brelto::Tidewake::Interfaces
{

void MainSailButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(this);
}

} // namespace Brelto::Tidewake::Interfaces
