#pragma once

#include "engine/Core/Ref.h"
#include "engine/Math/Mathf.h"
#include "game/Earth/CoastDetail.h"
#include "game/Patterns/SingletonComponent.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace Engine
{
class GameObject;
class Material;
class Scene;
} // namespace Engine

namespace Brelto::Tidewake::Gameplay
{

// The coast in sight of the voyage: where the route runs within sight of land, the land of the coast data
// (the Natural Earth 10 m rings the satellite view paints) stands on the horizon at its bearing, the nearer
// the higher, hazed into the sky the farther it lies. Built by VoyageSceneBuilder; the satellite view's
// route says where the boat is (ManualUpdate with the voyage's progress).
class VoyageCoast : public Patterns::SingletonComponent<VoyageCoast>
{
public:
    // Bearings looked along, all round, and how far land shows (km).
    static constexpr int BEARINGS = 120;
    static constexpr float SIGHT_KM = 36.0f;
    // Land nearer than this is the harbour's own model.
    static constexpr float NEAREST_KM = 2.5f;
    static constexpr float RING_DISTANCE = 330.0f;
    // The boat moves this far before the land round it is looked for again.
    static constexpr float REFRESH_KM = 1.0f;
    // Shares of the voyage at its start (and twice that at its end) where the harbours' models show instead.
    static constexpr float HARBOUR_SHARE = 0.08f;

    static VoyageCoast& Build(Engine::Scene& scene, Engine::GameObject& root, int layer);

    // For each bearing i (clockwise from north, 360 / BEARINGS degrees apart) the distance in km to the first
    // land seen from `latLon` (degrees) within SIGHT_KM and beyond NEAREST_KM, or -1.
    static std::vector<float> LandAround(const std::vector<Earth::CoastDetail::Ring>& rings,
                                         glm::vec2 latLon);

    // The voyage at `progress` along the satellite view's route.
    void ManualUpdate(float progress);
    // The land round `latLon` with the boat heading `course` (degrees clockwise from north).
    void Show(glm::vec2 latLon, float course);

    // Bearings at which land shows.
    int LandBearings() const;
    // The side on which the land in sight lies ahead of the beam, where a chase view from the other quarter
    // looks: -1 to port, +1 to starboard, 0 when there is none or as much on each side. `distances` as
    // LandAround gives them, `course` in degrees clockwise from north.
    static int LandSideAhead(const std::vector<float>& distances, float course);
    // The same for the land shown now: 0 while the harbours' own models stand there instead.
    int LandSideAhead() const;
    // Leaving or arriving, the harbours' models are in view and the coast is not drawn.
    bool HarboursInView() const { return m_HarboursInView; }
    const std::vector<float>& Distances() const { return m_Distances; }

private:
    void Paint();

    int m_Layer = 0;
    std::shared_ptr<Engine::Material> m_Material;
    Engine::Ref<Engine::GameObject> m_Ring;
    std::vector<float> m_Distances;
    glm::vec2 m_LookedFrom{1000.0f};
    float m_Course = 0.0f;
    bool m_HarboursInView = true;
    Engine::Color m_PaintedHaze{-1.0f, -1.0f, -1.0f, 1.0f};
    float m_PaintedFog = -1.0f;
    float m_PaintedCourse = -1000.0f;
};

} // namespace Brelto::Tidewake::Gameplay
