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
// stay above and to frame by its size, and the harbour model (wherever it is attached) to stay out of.
class VoyageCameraSurroundings : public Cameras::LevelCameraSurroundings
{
public:
    Engine::Ref<Engine::GameObject> m_HarborNode;

    glm::vec3 FollowPoint() const override;
    float SurfaceHeight(glm::vec2 xz, float radius) const override;
    float ClearShare(glm::vec3 from, glm::vec3 to, float margin) const override;
    // The boat's length against that of a 40-foot boat, which the camera's rig is set for.
    float FramingScale() const override;
};

} // namespace Brelto::Tidewake::Gameplay
