#include "game/Gameplay/LevelHarbor.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <algorithm>

namespace Brelto::Tidewake::Gameplay
{

void LevelHarbor::Move(float value)
{
    const float v = std::clamp(value, 0.0f, 1.0f);
    GetTransform().m_LocalPosition =
        glm::vec3(0.0f, 0.0f, 1.0f) * (m_InitialPositionZ + v * (m_TargetPositionZ - m_InitialPositionZ));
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
