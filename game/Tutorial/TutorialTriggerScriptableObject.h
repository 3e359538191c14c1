#pragma once

#include "engine/Core/Event.h"

#include <string>

namespace Brelto::Tidewake::Tutorial
{

// A named event a tutorial step waits for: a button pressed, a screen shown, the next-message arrow. It is
// locked except while the tutorial listens to it, so firing it at other times has no effect.
class TutorialTriggerScriptableObject
{
public:
    explicit TutorialTriggerScriptableObject(std::string name) : m_Name(std::move(name)) {}

    Engine::Event<> OnEventTriggered;

    // Raises OnEventTriggered unless locked.
    void EventTrigger();
    void ManageLock(bool isLock) { m_IsLock = isLock; }

    const std::string& Name() const { return m_Name; }
    bool IsLock() const { return m_IsLock; }

private:
    std::string m_Name;
    bool m_IsLock = true;
};

} // namespace Brelto::Tidewake::Tutorial
