#include "game/Interfaces/Voyage/AccessoryButton.h"

namespace Brelto::Tidewake::Interfaces
{

void AccessoryButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(this);
}

} // namespace Brelto::Tidewake::Interfaces
