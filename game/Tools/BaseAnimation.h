#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"
#include "engine/Math/AnimationCurve.h"

namespace Brelto::Tidewake::Tools
{

// A small timed animation of an interface element. One play waits m_Delay (only when launched), then
// runs for m_Duration seconds, feeding ManageAnimation with the linear progress and the eased value of
// m_AnimationCurve, and ends on the end value. A reversed play is the forward play run backwards in time.
class BaseAnimation : public Engine::Component
{
public:
    float m_Delay = 0.0f;
    float m_Duration = 1.0f;
    bool m_IsLoop = false;
    Engine::AnimationCurve m_AnimationCurve;
    bool m_WithAnimation = true;
    bool m_IsReverse = false;

    // Forgets the current play; a play still running is stopped where it is (no end value), so that a
    // new play never runs beside an old one.
    virtual void ResetValue();
    // Stops the running play, if any, and applies the end value.
    virtual void Stop();
    // Applies the animation at linear progress `lerpValue` and eased value `value`.
    virtual void ManageAnimation(float lerpValue, float value) = 0;

    void Initialization(bool withAnimation, bool isReverse);
    // Starts a play unless one has been started since the last reset.
    void PlayAnimation();
    // 1 - v when reversed, else v.
    float ManageValueAnimation(float v) const { return m_IsReverse ? 1.0f - v : v; }

    bool IsPlaying() const { return IsRoutineRunning(m_CurrentRoutine); }

protected:
    void ApplyStartValue();
    void ApplyEndValue();
    // Applies the play at progress p of its duration (0 to 1, whatever the direction).
    void ApplyProgress(float p);
    Engine::Routine CO_PlayAnimation(bool isLaunch);

    Engine::RoutineHandle m_CurrentRoutine;
};

} // namespace Brelto::Tidewake::Tools
