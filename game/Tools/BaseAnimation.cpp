#include "game/Tools/BaseAnimation.h"

#include "engine/Math/Mathf.h"
#include "engine/Time/Time.h"

namespace Brelto::Tidewake::Tools
{

void BaseAnimation::ResetValue()
{
    if (IsRoutineRunning(m_CurrentRoutine))
    {
        StopRoutine(m_CurrentRoutine);
    }
    m_CurrentRoutine.Clear();
}

void BaseAnimation::Stop()
{
    if (m_CurrentRoutine.IsSet())
    {
        StopRoutine(m_CurrentRoutine);
    }
    ApplyEndValue();
}

void BaseAnimation::Initialization(bool withAnimation, bool isReverse)
{
    m_WithAnimation = withAnimation;
    m_IsReverse = isReverse;
    ResetValue();
    PlayAnimation();
}

void BaseAnimation::PlayAnimation()
{
    if (m_CurrentRoutine.IsSet())
    {
        return;
    }
    m_CurrentRoutine = StartRoutine(CO_PlayAnimation(true));
}

void BaseAnimation::ApplyProgress(float p)
{
    // The last frame of a play usually overshoots its duration; the curve is never read past its end,
    // so no value beyond the end value is ever shown.
    const float progress = Engine::Mathf::Clamp01(p);
    const float time = ManageValueAnimation(progress);
    ManageAnimation(time, m_AnimationCurve.Evaluate(time));
}

void BaseAnimation::ApplyStartValue()
{
    ApplyProgress(0.0f);
}

void BaseAnimation::ApplyEndValue()
{
    ApplyProgress(1.0f);
}

Engine::Routine BaseAnimation::CO_PlayAnimation(bool isLaunch)
{
    if (!m_WithAnimation && !m_IsLoop)
    {
        ApplyEndValue();
        co_return;
    }
    do
    {
        ApplyStartValue();
        if (isLaunch && m_Delay > 0.0f)
        {
            co_await Engine::WaitSeconds{m_Delay};
        }
        isLaunch = false;
        if (m_Duration > 0.0f)
        {
            float elapsed = 0.0f;
            float p = 0.0f;
            do
            {
                elapsed += Engine::Time::DeltaTime();
                p = elapsed / m_Duration;
                ApplyProgress(p);
                co_await Engine::NextFrame{};
            } while (p < 1.0f);
        }
        ApplyEndValue();
        if (m_IsLoop && m_Duration <= 0.0f)
        {
            // A loop of zero length would otherwise spin forever inside one frame.
            co_await Engine::NextFrame{};
        }
    } while (m_IsLoop);
}

} // namespace Brelto::Tidewake::Tools
