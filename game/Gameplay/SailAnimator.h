#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

#include <glm/glm.hpp>

namespace Engine
{
class GameObject;
class MeshRenderer;
} // namespace Engine

namespace Brelto::Tidewake::Gameplay
{

// Sets and furls one sail and bellies its cloth: the cloth grows with the sail setting while its furled
// roll thins away, and the two belly shapes ease towards the side the wind pushes.
class SailAnimator : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_SailNode;
    glm::vec3 m_SailScaleValue{0.0f};
    Engine::Ref<Engine::MeshRenderer> m_SkinnedMeshRenderer;
    Engine::Ref<Engine::GameObject> m_BonusNode;
    glm::vec3 m_BonusScaleValue{0.0f};
    float m_AnimationSpeed = 4.0f;

    virtual void Initialization();
    virtual void Stop() {}

    void ManageTargetScaleValue(float ratio);
    void ManageTargetWindBlendShapesValue(float leftRatio, float rightRatio);
    // One smoothing step of `step` seconds towards the targets.
    void ManualFixedUpdate(float step);

    glm::vec3 TargetSailScaleValue() const { return m_TargetSailScaleValue; }
    glm::vec3 TargetBonusScaleValue() const { return m_TargetBonusScaleValue; }
    float TargetLeftWindBlendShapesValue() const { return m_TargetLeftWindBlendShapesValue; }
    float TargetRightWindBlendShapesValue() const { return m_TargetRightWindBlendShapesValue; }

protected:
    Engine::Subscription m_SliderSubscription;

private:
    glm::vec3 m_TargetSailScaleValue{0.0f};
    glm::vec3 m_TargetBonusScaleValue{0.0f};
    float m_TargetLeftWindBlendShapesValue = 0.0f;
    float m_TargetRightWindBlendShapesValue = 0.0f;
};

} // namespace Brelto::Tidewake::Gameplay
