#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Mathf.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class GameObject;
class Texture;
} // namespace Engine

namespace Brelto::Tidewake::Cameras
{
class WorldCameraData;
}

namespace Brelto::Tidewake::Gameplay
{

// A harbour on the globe: a round badge standing just off the surface at its country, facing the screen
// and shrinking as the view zooms in. An ordinary harbour shows the sea badge, the home port the gold one,
// a waypoint that the world map does not show a small white dot.
class BaseCountryPoint : public Engine::Component
{
public:
    // Height of the badges above the unit sphere, so the globe hides those on its far side.
    static constexpr float SURFACE_LIFT = 1.04f;
    // Sizes of the badge quads, in units of the unit sphere.
    static constexpr float GPS_POINT_SIZE = 0.14f;
    static constexpr float GPS_QG_SIZE = 0.16f;
    static constexpr float GPS_INTERMEDIATE_SIZE = 0.06f;

    Engine::Ref<Engine::GameObject> m_GPSPoint;
    Engine::Ref<Engine::GameObject> m_GPSQG;
    Engine::Ref<Engine::GameObject> m_GPSIntermediate;

    virtual void Initialization(const std::string& countryName, glm::vec3 position, bool show, bool isQG,
                                int boatCount, const std::vector<glm::vec3>& bonusPoints,
                                Cameras::WorldCameraData* camera);
    virtual void ChangeScale(const Cameras::WorldCameraData& camera) = 0;
    void Stop() {}
    void ManualUpdate(const Cameras::WorldCameraData& camera);
    void ChangeRotation(const Cameras::WorldCameraData& camera);

    const std::vector<glm::vec3>& AllPoints() const { return m_AllPoints; }
    bool IsShown() const { return m_Show; }

    // The marker's visuals: three badge quads under `marker`, wired to its three visual references.
    static void BuildVisuals(BaseCountryPoint& marker, int boatCount);
    // One badge quad of `size` showing `texture`, named `name` under `marker`, on the globe's layer.
    static Engine::Ref<Engine::GameObject> AddBadge(BaseCountryPoint& marker, const char* name,
                                                    const std::shared_ptr<Engine::Texture>& texture,
                                                    float size);
    // A badge picture: a disc in `fill` with a white ring and `label` in white.
    static std::shared_ptr<Engine::Texture> BadgeTexture(Engine::Color fill, const std::string& label);

    // Local scale for a zoom value: 1 at the lower zoom limit (`zoomMin`, the widest view), `scaleMin` at
    // the upper one.
    static float ScaleForZoom(float zoom, float zoomMin, float zoomMax, float scaleMin);
    // A rotation that turns a badge at `position` on the globe to face outwards, north up.
    static glm::quat FacingOutwards(glm::vec3 position);

protected:
    void ApplyScale(const Cameras::WorldCameraData& camera, float scaleMin);

    std::vector<glm::vec3> m_AllPoints;
    bool m_Show = false;
};

} // namespace Brelto::Tidewake::Gameplay
