/*
 * Plays the press feedback, then raises the shared click event with itself.
 */
#include "game/Interfaces/Voyage/StructureButton.h"

namespace Brelto::Tidewake::Interfaces
{

void StructureButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(this);
}

} // namespace Brelto::Tidewake::Interfaces
