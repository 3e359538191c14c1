/*
 * Plays the click feedback, then raises an event carrying the button's customization type.
 */
#include "game/Interfaces/Customization/CustomizationButton.h"

namespace Brelto::Tidewake::Interfaces
{

void CustomizationButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(m_CustomuzationType);
}

} // namespace Brelto::Tidewake::Interfaces
