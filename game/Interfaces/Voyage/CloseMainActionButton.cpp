/*
 * Gives the press feedback first, then tells listeners of the click.
 */
#include "game/Interfaces/Voyage/CloseMainActionButton.h"

namespace Brelto::Tidewake::Interfaces
{

void CloseMainActionButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
