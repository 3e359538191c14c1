/*
 * Plays the press feedback, then raises the static event that TutorialManager turns into a
 * trigger.
 */
#include "game/Tutorial/NextMessageButton.h"

namespace Brelto::Tidewake::Tutorial
{

void NextMessageButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Tutorial
