#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Game/BaseGameplayData.h"

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Cameras
{
class WorldCameraData;
}

namespace Brelto::Tidewake::Gameplay
{
class CountryWorldPoint;
}

namespace Brelto::Tidewake::Game
{

// The world map: a badge on every harbour the player has reached (the home port in gold), each counting
// the player's boats moored there, turned to the screen and sized by the zoom while the globe shows; the
// badge of the harbour the world screen selects is ringed and the globe turns to it. A tap on a badge
// selects its harbour on the world screen and opens it.
class WorldGameplayData : public BaseGameplayData
{
public:
    WorldGameplayData() : BaseGameplayData(Data::StateType::World) {}

    // The selected harbour's ring, in units of the unit sphere: wider than the home port's badge (0.16).
    static constexpr float SELECTION_SIZE = 0.21f;

    Engine::Ref<Engine::GameObject> m_CountryPointParent;
    Engine::Ref<Cameras::WorldCameraData> m_BaseCameraData;

    void Initialization() override;
    void Stop() override;
    void UpdateGameplay() override;
    void WorldCanvas_OnIndexSelected(int index);

    // The badge a tap at `screen` (reference pixels, origin at the bottom left) lands on: the nearest one
    // on the globe's near side within TAP_RADIUS of it; -1 for none.
    int PointAt(glm::vec2 screen) const;
    static constexpr float TAP_RADIUS = 72.0f;
    // A press that moves further than this before it lifts is a drag of the globe, not a tap.
    static constexpr float TAP_SLOP = 24.0f;

    const std::vector<Engine::Ref<Gameplay::CountryWorldPoint>>& CountryPoints() const
    {
        return m_CountryPoints;
    }
    Gameplay::CountryWorldPoint* CurrentSelectedPoint() const { return m_CurrentSelectedPoint.Get(); }
    // At its closest zooms the globe is shown over the sharp coasts, as the satellite view is, once the view
    // has been still this many frames (painting them takes longer than a frame).
    static constexpr float COAST_ZOOM = 2.4f;
    static constexpr int STILL_FRAMES = 12;
    bool CoastsShown() const { return m_CoastsShown; }

private:
    void FollowCoasts(const Cameras::WorldCameraData& camera);
    void FollowTaps();
    std::optional<glm::vec2> m_PressStart;
    bool m_PressMoved = false;
    bool m_CoastsShown = false;
    glm::vec3 m_LastView{0.0f};
    glm::vec3 m_PaintedView{1000.0f};
    int m_StillFrames = 0;
    std::vector<Engine::Ref<Gameplay::CountryWorldPoint>> m_CountryPoints;
    // The harbour (row of the places table) of each badge.
    std::vector<int> m_PointCountryIDs;
    Engine::Ref<Gameplay::CountryWorldPoint> m_CurrentSelectedPoint;
    // The world screen's selection, heard while the globe shows.
    Engine::Subscription m_IndexSubscription;
};

} // namespace Brelto::Tidewake::Game
