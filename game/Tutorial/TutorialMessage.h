#pragma once

#include <string>

namespace Brelto::Tidewake::Tutorial
{

// What the guide says in a step: the text's key, on which side the guide stands, whether the "next" arrow
// shows, and whether the upper or the lower box holds it.
struct TutorialMessage
{
    std::string m_Message;
    bool m_CharacterIsOnTheRight = true;
    bool m_ShowMessageArrow = true;
    bool m_IsUp = false;
};

} // namespace Brelto::Tidewake::Tutorial
