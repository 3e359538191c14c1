#pragma once

#include "engine/Core/Component.h"

#include <glm/glm.hpp>
#include <optional>

namespace Brelto::Tidewake::Cameras
{

// What the voyage camera follows and keeps clear of: the boat it chases, the sea it must stay above and
// the harbour it must stay out of. The voyage scene supplies it; without one the camera stays on its rig.
class LevelCameraSurroundings : public Engine::Component
{
public:
    // The world point the camera's pivot follows (the boat riding the waves).
    virtual glm::vec3 FollowPoint() const = 0;
    // The highest sea surface within `radius` of the world point (x, z).
    virtual float SurfaceHeight(glm::vec2 xz, float radius) const = 0;
    // The share (0 to 1) of the segment from `from` to `to` that stays at least `margin` from every solid
    // thing in the scene: 1 when the whole segment is clear.
    virtual float ClearShare(glm::vec3 from, glm::vec3 to, float margin) const = 0;
    // How much farther than its rig says the camera stands (and how much higher it looks), so a big boat
    // fits the view as a small one does.
    virtual float FramingScale() const { return 1.0f; }
    // The angle round the boat (LevelCameraData's x angle) that the chase view would rather stand at now,
    // or none when either quarter will do.
    virtual std::optional<float> ChaseAngle() const { return std::nullopt; }
    // The side the sails are sheeted out to: -1 to port, +1 to starboard, 0 amidships.
    virtual int SailsSide() const { return 0; }
};

} // namespace Brelto::Tidewake::Cameras
