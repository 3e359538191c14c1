/*
 * Drives a coroutine frame by frame: Begin runs it to its first wait, and Step checks the current
 * wait and resumes it once that is over.
 */
#include "engine/Core/Routine.h"

namespace Engine
{

bool Routine::ResumeNow()
{
    auto& promise = m_Handle.promise();
    // Cleared before resuming, because the body records its next wait while it runs.
    promise.m_WaitKind = WaitKind::None;
    m_Handle.resume();
    if (promise.m_Exception)
    {
        std::rethrow_exception(std::exchange(promise.m_Exception, nullptr));
    }
    return !m_Handle.done();
}

bool Routine::Begin()
{
    if (!m_Handle || m_Handle.done())
    {
        return false;
    }
    return ResumeNow();
}

bool Routine::Step(float deltaTime)
{
    if (!m_Handle || m_Handle.done())
    {
        return false;
    }
    auto& promise = m_Handle.promise();
    switch (promise.m_WaitKind)
    {
    case WaitKind::None:
        return ResumeNow();
    case WaitKind::Frames:
        // WaitFrames{3} counts 3 to 2 to 1 over two steps and resumes on the third.
        if (--promise.m_FramesLeft > 0)
        {
            return true;
        }
        return ResumeNow();
    case WaitKind::Seconds:
        promise.m_SecondsLeft -= deltaTime;
        if (promise.m_SecondsLeft > 0.0f)
        {
            return true;
        }
        return ResumeNow();
    case WaitKind::Condition:
        if (promise.m_Condition && !promise.m_Condition())
        {
            return true;
        }
        promise.m_Condition = nullptr;
        return ResumeNow();
    case WaitKind::Child:
        // A child that ends in this step lets its parent resume in the same step.
        if (promise.m_Child && !promise.m_Child->IsDone() && promise.m_Child->Step(deltaTime))
        {
            return true;
        }
        promise.m_Child.reset();
        return ResumeNow();
    }
    return false;
}

} // namespace Engine
