/*
 * Plays the press feedback, then tells subscribers which engine button was pressed.
 */
#include "game/Interfaces/Voyage/EngineElementButton.h"

namespace Brelto::Tidewake::Interfaces
{

void EngineElementButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(this);
}

} // namespace Brelto::Tidewake::Interfaces
