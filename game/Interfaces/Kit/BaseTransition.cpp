#include "game/Interfaces/Kit/BaseTransition.h"

#include "engine/Core/GameObject.h"
#include "game/Tools/AnimationController.h"

namespace Brelto::Tidewake::Interfaces
{

void BaseTransition::Play(std::function<void()> onMiddleTransition, std::function<void()> onEndTransition)
{
    Subscribe();
    m_IsPlaying = true;
    ManageRoot(true);
    OnMiddleTransition = std::move(onMiddleTransition);
    OnEndTransition = std::move(onEndTransition);
    if (Tools::AnimationController* controller = m_AnimationController.Get())
    {
        controller->Initialization(true);
    }
    else
    {
        // Without an animation the change happens at once, in the same order.
        OnMiddleAnimation();
        OnEndAnimation();
    }
}

void BaseTransition::Stop()
{
    // Stopping the animation applies its end values, which would report the end through the marker a
    // second time; the transition stops listening first and ends itself once.
    Unsubscribe();
    if (Tools::AnimationController* controller = m_AnimationController.Get())
    {
        controller->Stop();
    }
    if (m_IsPlaying)
    {
        OnEndAnimation();
    }
}

void BaseTransition::OnMiddleAnimation()
{
    auto middle = std::move(OnMiddleTransition);
    OnMiddleTransition = nullptr;
    if (middle)
    {
        middle();
    }
}

void BaseTransition::OnEndAnimation()
{
    m_IsPlaying = false;
    if (m_WaitTransitionTrigger)
    {
        m_WaitTransitionTrigger();
    }
    // Kept, not cleared: a copy runs so that a callback which replays this transition stays safe.
    if (auto end = OnEndTransition)
    {
        end();
    }
    if (!m_IsPlaying)
    {
        ManageRoot(false);
    }
}

void BaseTransition::ManageRoot(bool isActive)
{
    if (Engine::GameObject* root = m_Root.Get())
    {
        root->SetActive(isActive);
    }
}

} // namespace Brelto::Tidewake::Interfaces
