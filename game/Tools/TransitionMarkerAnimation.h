#pragma once

#include "engine/Core/Event.h"
#include "game/Tools/BaseAnimation.h"

namespace Brelto::Tidewake::Tools
{

// Draws nothing: sits in a transition's animation group and tells, through the static events of its
// kind, when the transition reaches its middle (the screen is covered, time to swap) and its end. Each
// event is raised once per play, at half and at the full length of the play, in either direction.
template <typename Kind> class TransitionMarkerAnimation : public BaseAnimation
{
public:
    static inline Engine::Event<> OnMiddleAnimation;
    static inline Engine::Event<> OnEndAnimation;

    bool m_CanSendMiddleEvent = true;
    bool m_CanSendEndEvent = true;

    void ResetValue() override
    {
        BaseAnimation::ResetValue();
        m_CanSendMiddleEvent = true;
        m_CanSendEndEvent = true;
    }

    void ManageAnimation(float lerpValue, float /*value*/) override
    {
        const float progress = ManageValueAnimation(lerpValue);
        if (progress >= 0.5f && m_CanSendMiddleEvent)
        {
            m_CanSendMiddleEvent = false;
            OnMiddleAnimation.Invoke();
        }
        if (progress >= 1.0f && m_CanSendEndEvent)
        {
            m_CanSendEndEvent = false;
            OnEndAnimation.Invoke();
        }
    }
};

} // namespace Brelto::Tidewake::Tools
