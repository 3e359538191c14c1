/*
 * Only reports the press after its feedback; the subscriber decides what is deleted.
 */
#include "game/Interfaces/Profile/DeleteAnalyticsButton.h"

namespace Brelto::Tidewake::Interfaces
{

void DeleteAnalyticsButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
