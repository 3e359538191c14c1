#pragma once

#include <memory>
#include <string>

namespace Brelto::Tidewake::Gameplay
{
class WeatherScriptableObject;
}
namespace Brelto::Tidewake::Journeys
{
class JourneyScriptableObject;
}

namespace Tidewake::App
{

class GameApp;

// A voyage held still for a picture or a measurement: the game enters the voyage screen on a journey,
// the departure's camera move is stopped (so the clock never runs and no section change replaces the
// look), and the scene shows a chosen weather at an hour of the day with the harbours at a progress.
class VoyageStage
{
public:
    explicit VoyageStage(GameApp& app) : m_App(app) {}

    // The preset named `name` or "Weather_<name>"; none, with the known names in `names`, otherwise.
    static std::shared_ptr<const Brelto::Tidewake::Gameplay::WeatherScriptableObject>
    FindWeather(const std::string& name, std::string& names);

    // The journey whose asset name or ID is `name`; none otherwise.
    static std::shared_ptr<const Brelto::Tidewake::Journeys::JourneyScriptableObject>
    FindJourney(const std::string& name);

    // Sails from the first journey's first harbour (the longest journey with `longest`).
    void Enter(bool longest);
    // Sails from the first harbour of `journey`.
    // From its destination when `backwards`.
    void Enter(const std::shared_ptr<const Brelto::Tidewake::Journeys::JourneyScriptableObject>& journey,
               bool backwards = false);
    // The look of `weather` at `hour` with the sea of `windKnots` (below 0: the weather's middle wind),
    // the harbours at `progress`, the sails set on a reach, then `seconds` of weather.
    void Show(const std::shared_ptr<const Brelto::Tidewake::Gameplay::WeatherScriptableObject>& weather,
              float hour, float windKnots, float progress, float seconds);
    // One frame of 1/60 s: the waves, the sails, the rain and the camera move on.
    void Step();
    // A lightning burst in the air (for a picture of a thunderstorm).
    void Strike();
    // Turns the voyage camera round the boat to `angle` (degrees of its orbit; the chase view is at
    // VoyageSceneBuilder::CHASE_ANGLE_X, from the starboard quarter, or its mirror from the port quarter),
    // where it then stays.
    void Look(float angle);
    // The satellite view at `progress` of the route.
    void OpenSatellite(float progress);

private:
    GameApp& m_App;
};

} // namespace Tidewake::App
