#include "game/Gameplay/LevelHarbor.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <algorithm>

namespace Brelto::Tidewake::Gameplay
{

void LevelHarbor::Move(float value)
{
    const float v = std::clamp(value, 0.0f, 1.0f);
    Place(m_InitialPositionZ + v * (m_TargetPositionZ - m_InitialPositionZ), m_Bearing);
}

void LevelHarbor::Place(float positionZ, float bearing)
{
    const glm::quat turn(glm::radians(glm::vec3(0.0f, bearing, 0.0f)));
    GetTransform().m_LocalPosition = turn * glm::vec3(0.0f, 0.0f, positionZ);
    GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, m_FacingYaw + bearing, 0.0f));
}

float LevelHarbor::MoveValue(float progress) const
{
    if (m_DistanceRatio <= 0.0f)
    {
        return progress >= m_InitialRatio ? 1.0f : 0.0f;
    }
    return std::clamp((progress - m_InitialRatio) / m_DistanceRatio, 0.0f, 1.0f);
}

} // namespace Brelto::Tidewake::Gameplay
