#pragma once

#include "game/Data/Enumerations.h"
#include "game/Tutorial/TutorialIndicator.h"
#include "game/Tutorial/TutorialMessage.h"

#include <string>
#include <vector>

namespace Brelto::Tidewake::Tutorial
{

// One step of a tutorial: a message and/or a pointer, the screens it takes over, whether the touch
// controls are locked, the trigger that ends it and, when set, the trigger it waits for before it shows.
struct TutorialType
{
    bool m_HasMessage = false;
    TutorialMessage m_Message;
    bool m_HasIndicator = false;
    TutorialIndicator m_Indicator;
    std::string m_TutorialTrigger;
    // Actions run when the step starts and when it ends ("ResetWeatherToken", "ValidateHasFinishedTutorial").
    std::vector<std::string> m_StartTutorial;
    std::vector<std::string> m_EndTutorial;
    std::vector<Data::CanvasType> m_Interfaces;
    bool m_LockControls = false;
    // While the step shows, only the button it points at, its area and the message's arrow answer a press.
    // By default a step that points at a button, names an area or shows the arrow takes over; one that
    // waits for the player to work the game area (a drag, a pinch) leaves the screen free.
    bool m_TakeOver = false;
    // The name of the object whose controls the player works during the step (a sail's panel): they
    // answer too while the step takes over. Such a step takes over by default.
    std::string m_Area;
    std::string m_WaitTransitionTrigger;
    bool m_HasShowAnimation = true;
    bool m_HasHideAnimation = true;
};

} // namespace Brelto::Tidewake::Tutorial
