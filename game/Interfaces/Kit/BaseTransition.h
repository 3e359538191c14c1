#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <functional>

namespace Engine
{
class GameObject;
}
namespace Brelto::Tidewake::Tools
{
class AnimationController;
}

namespace Brelto::Tidewake::Interfaces
{

// An animation that masks a change: its middle callback runs when the screen is covered, its end callback
// when the animation is over. Derived classes listen to the static marker events of their animation kind
// while they play.
class BaseTransition : public Engine::Component
{
public:
    Engine::Ref<Tools::AnimationController> m_AnimationController;
    Engine::Ref<Engine::GameObject> m_Root;
    // Fired when the transition ends (a tutorial waits for it).
    std::function<void()> m_WaitTransitionTrigger;

    virtual void Play(std::function<void()> onMiddleTransition, std::function<void()> onEndTransition);
    // Cuts the play short: the animation stops and the end step runs at once, exactly once.
    virtual void Stop();
    virtual void OnMiddleAnimation();
    virtual void OnEndAnimation();

    void ManageRoot(bool isActive);
    bool IsPlaying() const { return m_IsPlaying; }

protected:
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

    std::function<void()> OnMiddleTransition;
    std::function<void()> OnEndTransition;

private:
    bool m_IsPlaying = false;
};

} // namespace Brelto::Tidewake::Interfaces
