#pragma once

#include "engine/Services/Analytics.h"
#include "game/Patterns/SingletonComponent.h"

#include <string>

namespace Brelto::Tidewake::Tools
{

// Records the game's analytics events with the analytics service, which keeps them only while the
// player's saved consent allows it.
class AnalyticsManager : public Patterns::SingletonComponent<AnalyticsManager>
{
public:
    static constexpr const char* ANALYTICS_HAS_REPAIRED_ELEMENT_EVENT_NAME = "hasRepairedElement";
    static constexpr const char* ANALYTICS_HAS_IMPROVED_ELEMENT_EVENT_NAME = "hasImprovedElement";
    static constexpr const char* ANALYTICS_HAS_ALL_ELEMENT_IMPROVED_EVENT_NAME = "hasAllElementImproved";
    static constexpr const char* ANALYTICS_HAS_BOAT_BOUGHT_EVENT_NAME = "hasBoatBought";
    static constexpr const char* ANALYTICS_HAS_SEEN_WORLD_EVENT_NAME = "hasSeenWorld";
    static constexpr const char* ANALYTICS_HAS_USED_SKIP_EVENT_NAME = "hasUsedSkip";
    static constexpr const char* ANALYTICS_END_LEVEL_EVENT_NAME = "endLevel";
    static constexpr const char* ANALYTICS_HAS_FINISHED_TUTORIAL_EVENT_NAME = "hasFinishedTutorial";
    static constexpr const char* ANALYTICS_HAS_SEEN_MISSION_EVENT_NAME = "hasSeenMission";
    static constexpr const char* ANALYTICS_HAS_RESET_MISSION_EVENT_NAME = "hasResetMission";
    static constexpr const char* ANALYTICS_HAS_SEEN_SATELLITE_EVENT_NAME = "hasSeenSatellite";
    static constexpr const char* ANALYTICS_SAILING_COUNT_PARAMETER_NAME = "SailingCount";
    static constexpr const char* ANALYTICS_BOAT_ID_PARAMETER_NAME = "BoatID";
    static constexpr const char* ANALYTICS_IS_WIN_PARAMETER_NAME = "IsWin";
    static constexpr const char* ANALYTICS_IS_MISSION_PARAMETER_NAME = "IsMission";
    static constexpr const char* ANALYTICS_ENGINE_ACTIVATED_PARAMETER_NAME = "EngineActivated";
    static constexpr const char* ANALYTICS_DESTINATION_ID_PARAMETER_NAME = "DestinationID";

    // Saves the consent when asked to, then starts or stops data collection.
    void ManageAnalytics(bool isActive, bool save);
    // Withdraws the consent (saved as 0), stops collection and erases what was collected.
    void DeleteAnalytics();
    void SendCustomEvent(const std::string& nameEvent, const Engine::AnalyticsParameters& parameters);
    void SendCustomEvent(const std::string& nameEvent) { SendCustomEvent(nameEvent, {}); }
    // The three one-time flags set by maintenance and improvement, each sent once and cleared.
    void ManageSpecificEventsWithParameters();
    void ValidateHasFinishedTutorial() { SendCustomEvent(ANALYTICS_HAS_FINISHED_TUTORIAL_EVENT_NAME); }

    bool IsCollecting() const { return Engine::Analytics::Backend().IsCollecting(); }
    // The saved journey count, as every "SailingCount" parameter carries it.
    static float SailingCount();
};

} // namespace Brelto::Tidewake::Tools
