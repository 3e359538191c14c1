/*
 * Turns a press into feedback and a request to the engine to quit.
 */
#include "game/Interfaces/Leave/LeaveGameYesButton.h"

#include "engine/Platform/QuitRequest.h"

namespace Brelto::Tidewake::Interfaces
{

void LeaveGameYesButton::ButtonClicked()
{
    PlayFeedback();
    Engine::QuitRequest::Request();
}

} // namespace Brelto::Tidewake::Interfaces
