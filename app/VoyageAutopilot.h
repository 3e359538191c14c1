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
// sails give less than they would.
class VoyageAutopilot
{
public:
    struct Result
    {
        bool m_Won = false;
        int m_Days = 0;
        // Why a voyage that did not arrive ended: "sos", "fuel" (still at sea after the days allowed, the
        // tank empty) or "days" (still at sea, fuel left).
        std::string m_Reason;
        nlohmann::ordered_json m_Rewards;
    };

    // Frame time of the autopilot's game, in seconds.
    static constexpr float FRAME_SECONDS = 0.2f;

    explicit VoyageAutopilot(GameApp& app) : m_App(app) {}

    // Sails from the hangar state of the started game to the result screen; each time section's line goes
    // to `onSection`. A voyage still at sea after `dayLimit` days is given up with a distress call.
    Result Sail(int dayLimit, const std::function<void(const nlohmann::ordered_json&)>& onSection);

private:
    GameApp& m_App;
};

} // namespace Tidewake::App
