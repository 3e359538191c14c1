#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace Tidewake::App
{

class GameApp;

// Sails one voyage of a started game through the real voyage loop and the real controls, setting them
// through their public operations as a player's touches would: at every time section the main sail and a
// front sail are turned to their best angle for the wind and set full, and the engines run whenever the
// sails give less than they would. Other pilots leave things out: `NoEngine` trims but never starts an
// engine, `Naive` sets the sails full where they stand and never trims or starts an engine.
class VoyageAutopilot
{
public:
    enum class Pilot
    {
        Trim,
        NoEngine,
        Naive
    };

    struct Result
    {
        bool m_Won = false;
        int m_Days = 0;
        // Why a voyage that did not arrive ended: "sos", "fuel" (still at sea after the days allowed, the
        // tank empty) or "days" (still at sea, fuel left).
        std::string m_Reason;
        nlohmann::ordered_json m_Rewards;
        // Seconds the voyage screen ran, from the departure to the result screen.
        float m_Seconds = 0.0f;
        // A sail or an engine was destroyed on the way; the lowest condition of the sails and engines at the
        // end.
        bool m_Broke = false;
        double m_LowestDrive = 1.0;
    };

    // Frame time of the autopilot's game, in seconds.
    static constexpr float FRAME_SECONDS = 0.2f;

    explicit VoyageAutopilot(GameApp& app, Pilot pilot = Pilot::Trim) : m_App(app), m_Pilot(pilot) {}

    // Sails from the hangar state of the started game to the result screen; each time section's line goes
    // to `onSection`. A voyage still at sea after `dayLimit` days is given up with a distress call.
    Result Sail(int dayLimit, const std::function<void(const nlohmann::ordered_json&)>& onSection);

private:
    GameApp& m_App;
    Pilot m_Pilot;
};

} // namespace Tidewake::App
