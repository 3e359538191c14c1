#pragma once

namespace Engine
{
class Scene;
}

namespace Brelto::Tidewake::Cameras
{
class LevelCameraData;
}

namespace Brelto::Tidewake::Gameplay
{

class LevelEnvironment;
class LevelGameplayData;

// Builds the voyage scene in code: its own sky, fog and sun, the open sea, rain and lightning, the two
// harbours with their shared model, the ambient sounds and the camera moves of departure and arrival, and
// wires them to the voyage. Everything is drawn on LAYER, which only the voyage camera sees, under one
// root that the environment shows for the voyage.
class VoyageSceneBuilder
{
public:
    static constexpr int LAYER = 1;
    // The camera's pose at sea (angles in degrees, field of view), reached by the departure's camera move:
    // from the starboard quarter, looking ahead to port.
    static constexpr float CHASE_ANGLE_X = 145.0f;
    static constexpr float CHASE_ANGLE_Y = 15.0f;
    static constexpr float CHASE_ZOOM = 35.0f;
    // The arrival harbour's bearing off the bow, in degrees about the vertical: in the chase view, a little
    // to the side of the sails.
    static constexpr float ARRIVAL_BEARING = -38.0f;

    static void Build(Engine::Scene& scene, LevelGameplayData& level, LevelEnvironment& environment,
                      Cameras::LevelCameraData& camera);
};

} // namespace Brelto::Tidewake::Gameplay
