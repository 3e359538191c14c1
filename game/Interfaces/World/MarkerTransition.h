#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseTransition.h"
#include "game/Tools/AnimationController.h"

namespace Brelto::Tidewake::Interfaces
{

// A transition driven by the marker animation `Marker` of its animation group. Every transition of one
// kind hears the same static marker events, so each one reacts only once its own marker has passed the
// point the event reports: two popups appearing together never end each other's transitions.
template <typename Marker> class MarkerTransition : public BaseTransition
{
public:
    void OnMiddleAnimation() override
    {
        m_MiddleSubscription.Reset();
        BaseTransition::OnMiddleAnimation();
    }

    void OnEndAnimation() override
    {
        m_EndSubscription.Reset();
        BaseTransition::OnEndAnimation();
    }

protected:
    void Subscribe() override
    {
        m_MiddleSubscription = Marker::OnMiddleAnimation.Subscribe(
            [this]
            {
                if (OwnMarkerPassed(true))
                {
                    OnMiddleAnimation();
                }
            },
            this);
        m_EndSubscription = Marker::OnEndAnimation.Subscribe(
            [this]
            {
                if (OwnMarkerPassed(false))
                {
                    OnEndAnimation();
                }
            },
            this);
    }

    void Unsubscribe() override
    {
        m_MiddleSubscription.Reset();
        m_EndSubscription.Reset();
    }

private:
    // True when this transition's own marker has sent that event (or when it has no marker of its kind).
    bool OwnMarkerPassed(bool middle) const
    {
        const Tools::AnimationController* controller = m_AnimationController.Get();
        if (controller == nullptr)
        {
            return true;
        }
        bool hasMarker = false;
        for (const auto& reference : controller->m_BaseAnimations)
        {
            if (const auto* marker = dynamic_cast<const Marker*>(reference.Get()))
            {
                hasMarker = true;
                if (!(middle ? marker->m_CanSendMiddleEvent : marker->m_CanSendEndEvent))
                {
                    return true;
                }
            }
        }
        return !hasMarker;
    }

    Engine::Subscription m_MiddleSubscription;
    Engine::Subscription m_EndSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
