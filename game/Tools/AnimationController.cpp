#include "game/Tools/AnimationController.h"

namespace Brelto::Tidewake::Tools
{

void AnimationController::Initialization(bool withAnimation)
{
    // A copy: a marker's event may stop or rebuild the group while it starts.
    const auto animations = m_BaseAnimations;
    for (const auto& reference : animations)
    {
        if (BaseAnimation* animation = reference.Get())
        {
            animation->m_WithAnimation = withAnimation;
            animation->m_IsReverse = false;
            animation->ResetValue();
            animation->PlayAnimation();
        }
    }
}

void AnimationController::Stop()
{
    const auto animations = m_BaseAnimations;
    for (const auto& reference : animations)
    {
        if (BaseAnimation* animation = reference.Get())
        {
            animation->Stop();
        }
    }
}

} // namespace Brelto::Tidewake::Tools
