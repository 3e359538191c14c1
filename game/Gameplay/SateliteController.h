#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Render/Image.h"
#include "game/Journeys/JourneyScriptableObject.h"
#include "game/Patterns/SingletonComponent.h"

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

class CountryJourneyPoint;
class CountryLine;

// The satellite view of the voyage: the route on the globe, its waypoints, and the boat's badge moving
// along it as the voyage goes on. The view opens over the route, framed with room for the harbour badges,
// which stand beside their harbours on the side away from the route.
class SateliteController : public Patterns::SingletonComponent<SateliteController>
{
public:
    // Share of the view's half-height that the route may span either side of the view's centre, across
    // (a portrait screen's half-width is about 0.56 of it, less room for a badge beyond each harbour) and
    // along (the voyage's panels stand at the top and the bottom).
    static constexpr float ACROSS_SHARE = 0.38f;
    static constexpr float ALONG_SHARE = 0.55f;
    // The smallest size of the badges, against their usual size, round a route short on screen.
    static constexpr float MIN_BADGE_SHARE = 0.5f;
    // The closest zoom at which the Earth picture alone reads (about 4 km a pixel on a phone). A route
    // framed closer (a short journey) is shown over sharp coasts, and the view may not come closer than
    // that framing, nor than CLOSEST_ZOOM (about 150 m a pixel).
    static constexpr float PICTURE_ZOOM = 1.4f;
    static constexpr float CLOSEST_ZOOM = 0.05f;

    struct Framing
    {
        glm::vec2 m_Coordinates{0.0f}; // latitude, longitude (degrees) of the view's centre
        float m_Zoom = 0.0f;           // the view's half-height in world units, before the camera's limits
    };
    // Where to look and how close for the route `positions` (points of the unit sphere); none for an empty
    // route or one that wraps round the globe.
    static std::optional<Framing> FrameRoute(const std::vector<glm::vec3>& positions);
    // The direction on screen in which a harbour's badge stands clear of the route: away from where the
    // route runs within `reach` of `harbour` (points on screen), or across it where it passes through.
    // The diagonal of the box round points on screen.
    static float RouteSpan(const std::vector<glm::vec2>& route);
    // How far to move the boat's badge, at `fromDeparture` on screen from the departure's dot, against the
    // departure badge's side `away` (unit), so that it stands `clearance` from the dot on the route's side:
    // nothing once the boat is that far along, nor anywhere farther than twice that from the dot.
    static float BoatClearance(glm::vec2 fromDeparture, glm::vec2 away, float clearance);
    // The boat's badge beside the departure's, in badges.
    static constexpr float BOAT_BESIDE_SHARE = 0.75f;
    static glm::vec2 AwayFromRoute(glm::vec2 harbour, const std::vector<glm::vec2>& route, float reach);

    Engine::Ref<Engine::GameObject> m_CountryLineParent;
    Engine::Ref<Engine::GameObject> m_CountryPointParent;
    Engine::Ref<Cameras::WorldCameraData> m_BaseCameraData;

    // Height over the unit sphere of the weather laid over the view: over the coasts, under the route.
    static constexpr float WEATHER_LIFT = 1.0015f;

    void Initialization(const Journeys::JourneyScriptableObject* journey);
    // The weather of the day over the route: its clouds (cover 0 to 1) and the night's shade (0 to 1).
    void ShowWeather(float cover, float night);
    float ShownCover() const { return m_ShownCover; }
    float ShownNight() const { return m_ShownNight; }
    // The clouds' picture for a cover: white where they are, clear elsewhere, fading at the rim; for a cover
    // below 0, white all over, fading at the rim (the night's shade).
    static Engine::Image SatelliteClouds(float cover);
    void ManualUpdate(float progress);
    void Stop();

    const Journeys::JourneyScriptableObject* Journey() const { return m_Journey; }
    float Progress() const { return m_Progress; }
    CountryLine* _CountryLine() const { return m_CountryLine.Get(); }
    std::size_t CountryPointCount() const { return m_CountryPoints.size(); }

private:
    void PlaceBadges(const Cameras::WorldCameraData& camera);
    void ShowCoasts(Engine::GameObject& parent, glm::vec2 centre, float zoom);
    void LayWeather(Engine::GameObject& parent, glm::vec2 centre, float zoom);
    // Paints the pictures of the weather shown, before a frame is drawn.
    void PaintWeather();

    const Journeys::JourneyScriptableObject* m_Journey = nullptr;
    float m_Progress = 0.0f;
    Engine::Ref<CountryLine> m_CountryLine;
    std::vector<Engine::Ref<CountryJourneyPoint>> m_CountryPoints;
    Engine::Ref<Engine::GameObject> m_Clouds;
    Engine::Ref<Engine::GameObject> m_Shade;
    float m_ShownCover = -1.0f;
    float m_ShownNight = -1.0f;
    float m_PaintedCover = -1.0f;
    Engine::Subscription m_DrawSubscription;
};

} // namespace Brelto::Tidewake::Gameplay
