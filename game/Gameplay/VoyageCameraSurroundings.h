#pragma once

#include "engine/Core/Ref.h"
#include "game/Cameras/LevelCameraSurroundings.h"

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Gameplay
{

class LevelWater;

// The voyage scene as the voyage camera sees it: the boat of LevelBoat to follow, the sea of LevelWater to
// stay above and to frame by its size, and the harbour model (wherever it is attached) to stay out of. Its
// chase quarter shows the coast in sight, or else the sails from windward.
class VoyageCameraSurroundings : public Cameras::LevelCameraSurroundings
{
public:
    Engine::Ref<Engine::GameObject> m_HarborNode;

    glm::vec3 FollowPoint() const override;
    float SurfaceHeight(glm::vec2 xz, float radius) const override;
    float ClearShare(glm::vec3 from, glm::vec3 to, float margin) const override;
    // The boat's length against that of a 40-foot boat, which the camera's rig is set for.
    float FramingScale() const override;
    std::optional<float> ChaseAngle() const override;
    // By the main sail's angle (negative: its boom out to starboard).
    int SailsSide() const override;

    // The chase quarter for the land in sight ahead (VoyageCoast::LandSideAhead), with the harbours' models
    // in view or not, and the main sail's angle (negative: its boom out to starboard): the departure's
    // quarter (starboard) by the harbours, the quarter that looks across the boat to the land, else the
    // windward quarter, from which the sails show their curve rather than their edge; none for a sail
    // amidships.
    static std::optional<float> ChaseAngleFor(int landSide, bool harboursInView, float mainSailAngle);
};

} // namespace Brelto::Tidewake::Gameplay
