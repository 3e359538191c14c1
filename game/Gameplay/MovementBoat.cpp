/*
 * Samples the sea at five neighbouring grid vertices and turns their heights into a heave, a pitch
 * and a roll for the hull. Initialization caches the water and the vertex indices, and must run
 * once the sea has its vertices; otherwise the indices stay at -1 and ManualFixedUpdate leaves the
 * hull alone. The first step after it takes the sea's pose at once, later ones ease towards it.
 */
#include "game/Gameplay/MovementBoat.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Time/Time.h"
#include "game/Gameplay/LevelWater.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Brelto::Tidewake::Gameplay
{

MovementBoat::Indices MovementBoat::ComputeIndices(int vertexCount)
{
    Indices indices;
    if (vertexCount <= 0)
    {
        return indices;
    }
    // The root is the row length, so adding or taking n moves one row. For 4225 vertices n is 65
    // and the centre 2112, with front 2047, back 2177, left 2113 and right 2111.
    const int n = Engine::Mathf::RoundToIntHalfEven(std::sqrt(static_cast<float>(vertexCount)));
    indices.m_Center = (vertexCount - 1) / 2;
    indices.m_Front = indices.m_Center - n;
    indices.m_Back = indices.m_Center + n;
    indices.m_Left = indices.m_Center + 1;
    indices.m_Right = indices.m_Center - 1;
    return indices;
}

void MovementBoat::Initialization()
{
    LevelWater* water = LevelWater::Instance();
    m_Water = water != nullptr ? water->SelfRef<LevelWater>() : Engine::Ref<LevelWater>();
    const Indices indices = ComputeIndices(water != nullptr ? water->VertexCount() : 0);
    m_WaterVertexCenterIndex = indices.m_Center;
    m_WaterVertexFrontIndex = indices.m_Front;
    m_WaterVertexBackIndex = indices.m_Back;
    m_WaterVertexLeftIndex = indices.m_Left;
    m_WaterVertexRightIndex = indices.m_Right;
    m_Settled = false;
}

void MovementBoat::ManualFixedUpdate()
{
    const LevelWater* water = m_Water.Get();
    // Front and back are the outermost of the five indices, so checking these two covers the
    // others.
    if (water == nullptr || m_WaterVertexFrontIndex < 0 || m_WaterVertexBackIndex >= water->VertexCount())
    {
        return;
    }
    const auto height = [&](int index)
    {
        return water->VertexHeight(index);
    };
    Engine::Transform& transform = GetTransform();
    const float heave =
        (height(m_WaterVertexCenterIndex) + height(m_WaterVertexFrontIndex) + height(m_WaterVertexBackIndex) +
         height(m_WaterVertexLeftIndex) + height(m_WaterVertexRightIndex)) /
        5.0f;
    // A higher bow (towards -Z) turns the bow up about +X; a higher +X side lifts that side about +Z.
    const float pitch =
        std::clamp((height(m_WaterVertexFrontIndex) - height(m_WaterVertexBackIndex)) * m_TargetTiltZRatio,
                   -m_MaxPitch, m_MaxPitch);
    // The wind's heel is added before the clamp, so it shares the limit: a sea roll of 5 with a
    // heel of 10 gives 12 degrees by default, not 15.
    const float roll = std::clamp(
        (height(m_WaterVertexLeftIndex) - height(m_WaterVertexRightIndex)) * m_TargetTiltXRatio + m_WindHeel,
        -m_MaxRoll, m_MaxRoll);
    // A long frame counts as a tenth of a second at most, and a negative one as none.
    const float step = std::clamp(Engine::Time::FixedDeltaTime(), 0.0f, 0.1f);
    // The exponential makes the easing independent of the step length: two steps of 0.01 s cover
    // as much of a fixed gap as one of 0.02 s, about 9.5% at sharpness 5.
    const float heaveEase = m_Settled ? 1.0f - std::exp(-m_HeaveSharpness * step) : 1.0f;
    const float tiltEase = m_Settled ? 1.0f - std::exp(-m_TiltSharpness * step) : 1.0f;
    m_Settled = true;
    m_Heave += (heave - m_Heave) * heaveEase;
    m_Pitch += (pitch - m_Pitch) * tiltEase;
    m_Roll += (roll - m_Roll) * tiltEase;
    const glm::vec3 centre = water->RestVertex(m_WaterVertexCenterIndex);
    transform.m_LocalPosition = glm::vec3(centre.x, m_Heave + m_PositionYOffset, centre.z);
    // The hull keeps its heading and tilts about the scene's axes.
    transform.m_LocalRotation = glm::angleAxis(glm::radians(m_Pitch), glm::vec3(1.0f, 0.0f, 0.0f)) *
                                glm::angleAxis(glm::radians(m_Roll), glm::vec3(0.0f, 0.0f, 1.0f)) *
                                glm::angleAxis(glm::radians(m_Heading), glm::vec3(0.0f, 1.0f, 0.0f));
}

} // namespace Brelto::Tidewake::Gameplay
