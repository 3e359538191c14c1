/*
 * Passes a fired trigger on to its subscribers, unless the trigger is locked.
 */
#include "game/Tutorial/TutorialTriggerScriptableObject.h"

namespace Brelto::Tidewake::Tutorial
{

void TutorialTriggerScriptableObject::EventTrigger()
{
    if (!m_IsLock)
    {
        OnEventTriggered.Invoke();
    }
}

} // namespace Brelto::Tidewake::Tutorial
