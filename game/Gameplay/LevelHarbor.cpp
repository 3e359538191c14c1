/*
 * Turns voyage progress into a harbour's place, heading and height. MoveValue maps progress to a 0
 * to 1 move, Move turns that into a distance and a smoothed rise, and Place writes the transform.
 */
#include "game/Gameplay/LevelHarbor.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <algorithm>

namespace Brelto::Tidewake::Gameplay
{

void LevelHarbor::Move(float value)
{
    const float v = std::clamp(value, 0.0f, 1.0f);
    // With a rise share of 0.5, a move of 0.125 gives 0.25, which the smoothing below eases to
    // about 0.16.
    const float height = m_RiseShare > 0.0f ? std::clamp(v / m_RiseShare, 0.0f, 1.0f) : 1.0f;
    Place(m_InitialPositionZ + v * (m_TargetPositionZ - m_InitialPositionZ), m_Bearing,
          height * height * (3.0f - 2.0f * height));
}

void LevelHarbor::Place(float positionZ, float bearing, float height)
{
    // Never quite flat: the camera keeps out of the harbour's solids through the inverse of its placement.
    constexpr float FLATTEST = 0.01f;
    const glm::quat turn(glm::radians(glm::vec3(0.0f, bearing, 0.0f)));
    GetTransform().m_LocalPosition = turn * glm::vec3(0.0f, 0.0f, positionZ);
    GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, m_FacingYaw + bearing, 0.0f));
    GetTransform().m_LocalScale = glm::vec3(1.0f, std::clamp(height, FLATTEST, 1.0f), 1.0f);
}

float LevelHarbor::MoveValue(float progress) const
{
    // Without a length the move is a jump at the initial ratio, which also avoids dividing by
    // zero.
    if (m_DistanceRatio <= 0.0f)
    {
        return progress >= m_InitialRatio ? 1.0f : 0.0f;
    }
    return std::clamp((progress - m_InitialRatio) / m_DistanceRatio, 0.0f, 1.0f);
}

} // namespace Brelto::Tidewake::Gameplay
