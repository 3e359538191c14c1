/*
 * Eases a sail, its furled roll and its cloth shapes towards stored targets. The two Manage
 * methods only set targets; ManualFixedUpdate does the moving, and skips a part whose reference is
 * empty.
 */
#include "game/Gameplay/SailAnimator.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Gameplay
{

void SailAnimator::Initialization()
{
    ManageTargetScaleValue(0.0f);
    ManageTargetWindBlendShapesValue(0.0f, 0.0f);
    // One step long enough to land on the targets: at speed 4 it lasts 0.25 s, a fraction of 1.
    // The floor avoids dividing by zero.
    ManualFixedUpdate(1.0f / std::max(m_AnimationSpeed, 1e-3f));
}

void SailAnimator::ManageTargetScaleValue(float ratio)
{
    const float r = std::clamp(ratio, 0.0f, 1.0f);
    m_TargetSailScaleValue = m_SailScaleValue * r;
    // Only x and y thin out, so the roll keeps its z scale. At ratio 0.25 the sail has a quarter
    // of its size and the roll three quarters of its thickness.
    m_TargetBonusScaleValue =
        glm::vec3(m_BonusScaleValue.x * (1.0f - r), m_BonusScaleValue.y * (1.0f - r), m_BonusScaleValue.z);
}

void SailAnimator::ManageTargetWindBlendShapesValue(float leftRatio, float rightRatio)
{
    m_TargetLeftWindBlendShapesValue = std::clamp(leftRatio, 0.0f, 1.0f) * 100.0f;
    m_TargetRightWindBlendShapesValue = std::clamp(rightRatio, 0.0f, 1.0f) * 100.0f;
}

void SailAnimator::ManualFixedUpdate(float step)
{
    // The share of the remaining gap closed now: 0.02 s at speed 4 closes 8%. The upper clamp
    // stops a long step from overshooting.
    const float fraction = std::clamp(step * m_AnimationSpeed, 0.0f, 1.0f);
    if (Engine::GameObject* sail = m_SailNode.Get())
    {
        glm::vec3& scale = sail->GetTransform().m_LocalScale;
        scale += (m_TargetSailScaleValue - scale) * fraction;
    }
    if (Engine::GameObject* bonus = m_BonusNode.Get())
    {
        glm::vec3& scale = bonus->GetTransform().m_LocalScale;
        scale += (m_TargetBonusScaleValue - scale) * fraction;
        // A roll thinned to nothing is not drawn at all.
        bonus->SetActive(scale.x > 1e-3f && scale.y > 1e-3f);
    }
    if (Engine::MeshRenderer* cloth = m_SkinnedMeshRenderer.Get())
    {
        // Weights within a twentieth of their target land on it, so a settled cloth is not deformed again
        // every step.
        const auto ease = [&](int index, float target)
        {
            const float weight = cloth->GetBlendShapeWeight(index);
            // Exact comparison works because the snap below stores the target itself.
            if (weight == target)
            {
                return;
            }
            const float next = weight + (target - weight) * fraction;
            cloth->SetBlendShapeWeight(index, std::abs(target - next) < 0.05f ? target : next);
        };
        ease(0, m_TargetLeftWindBlendShapesValue);
        ease(1, m_TargetRightWindBlendShapesValue);
    }
}

} // namespace Brelto::Tidewake::Gameplay
