#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace Engine
{
class GameObject;
class MeshRenderer;
class Texture;
} // namespace Engine

namespace Brelto::Tidewake::Cameras
{
class WorldCameraData;
}

namespace Brelto::Tidewake::Gameplay
{

class CountryJourneyPoint;

// The voyage's route on the globe: a ribbon through the waypoints and their bonus points, sampled along
// each leg and laid on the sphere, with the boat's badge sliding along it as the voyage goes on.
class CountryLine : public Engine::Component
{
public:
    static constexpr const char* FILL_RATE = "_FillRate";
    // Height of the ribbon above the unit sphere: under the badges, above the land.
    static constexpr float SURFACE_LIFT = 1.004f;
    // The boat's badge rides above the waypoints' badges.
    static constexpr float BOAT_LIFT = 1.05f;

    float m_Spacing = 0.004f;
    // The ribbon's half-width per unit of zoom (the view's half-height): about 4 pixels wide on a phone at
    // every zoom. The ribbon is built again when a pinch changes the zoom by a fifth.
    float m_ThicknessPerZoom = 0.0009f;
    int m_CheckDistanceDivision = 2;
    float m_AngleLimitMin = 0.0f;
    float m_AngleLimitMax = 0.0f;
    Engine::Ref<Engine::MeshRenderer> m_MeshRenderer;
    Engine::Ref<Engine::GameObject> m_BoatLocation;

    void Initialization(const std::vector<CountryJourneyPoint*>& points);
    void ManualUpdate(const Cameras::WorldCameraData& camera, float ratio);
    void ChangeFillRate(float ratio);
    // (Re)builds the ribbon at the width that suits a view of `zoom`.
    void BuildRibbon(float zoom);

    const std::vector<glm::vec3>& Positions() const { return m_Positions; }
    // The boat badge's place for a progress (0 to 1) of the distance along `positions`.
    static glm::vec3 PositionAt(const std::vector<glm::vec3>& positions, float ratio);
    // The samples of a route through `all`: each leg's chord samples from its start, then the last point;
    // each sample pushed out onto the sphere, so long legs do not sink under the globe's surface.
    static std::vector<glm::vec3> SampleRoute(const std::vector<glm::vec3>& all, float spacing);

    // The route object with its ribbon and the boat badge, under `parent`.
    static CountryLine& Create(Engine::GameObject& parent);

private:
    std::vector<CountryJourneyPoint*> m_CountryPoints;
    std::vector<glm::vec3> m_Positions;
    float m_RibbonZoom = 0.0f;
};

} // namespace Brelto::Tidewake::Gameplay
