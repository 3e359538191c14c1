#pragma once

#include <filesystem>
#include <memory>

namespace Engine
{
class Camera;
class GameObject;
class Mesh;
class Scene;
class Texture;
} // namespace Engine

namespace Brelto::Tidewake::Earth
{

// The globe of the world map and the satellite view: a sphere wrapped in the Earth picture that
// tools/earth paints from Natural Earth, its texture coordinates laid out so that every latitude and
// longitude sits where GeographicCoordinates puts it. It lies at the scene origin with RADIUS, on LAYER,
// which only the globe cameras see; its child "GlobePoints" is scaled to the radius, so markers and routes
// under it are placed by their unit-sphere points.
class GlobeBuilder
{
public:
    static constexpr int LAYER = 2;
    static constexpr float RADIUS = 4.5f;
    static constexpr const char* TEXTURE_FILE = "earth/earth.png";

    // Rows of latitude from the north pole down and columns of longitude from 180 W eastwards.
    static std::shared_ptr<Engine::Mesh> SphereMesh(int columns, int rows);
    // Builds "Globe" and returns its "GlobePoints" node. A missing picture leaves a plain sea-blue globe.
    static Engine::GameObject& Build(Engine::Scene& scene, const std::filesystem::path& assetsRoot);
    // The glow of the atmosphere round the globe, as seen by the globe camera whose rig turns about
    // `cameraRoot` (at the globe's centre): a disc facing that camera, lagoon at the limb fading out. The
    // disc lies on `haloLayer`, which `camera` alone is given to see: another globe camera would see it
    // from the side, its rim standing out of the globe as a pale band across the Earth.
    static void AddAtmosphere(Engine::GameObject& cameraRoot, Engine::Camera& camera, int haloLayer);
};

} // namespace Brelto::Tidewake::Earth
