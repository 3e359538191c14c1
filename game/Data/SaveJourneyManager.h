#pragma once

#include "engine/Core/Component.h"

#include <vector>

namespace Brelto::Tidewake::Data
{

// The countries reached by winning a voyage there (the home port from the start) the voyages that arrived and
// the voyages that ended with a rescue.
class SaveJourneyManager : public Engine::Component
{
public:
    static constexpr const char* JOURNEY_REACHED_IDS_KEY = "ReachedIDs";
    static constexpr const char* JOURNEY_COUNT = "JourneyCount";
    static constexpr const char* RESCUE_COUNT = "RescueCount";
    static constexpr int FIRST_REACHED_ID = 1;

    void InitializePreferences();
    void Initialization() { InitializePreferences(); }

    void AddReachedID(int reachedID);
    // One more voyage that arrived (a rescued one counts as a rescue instead).
    void AddJourneyCount();
    void AddRescueCount();

    const std::vector<int>& ReachedIDs() const { return m_ReachedIDs; }
    float JourneyCount() const { return m_JourneyCount; }
    // Voyages ended by a distress call. Saved games from before rescues were counted apart hold theirs in
    // the journey count.
    float RescueCount() const { return m_RescueCount; }

private:
    void SaveReachedIDs() const;

    std::vector<int> m_ReachedIDs;
    float m_JourneyCount = 0.0f;
    float m_RescueCount = 0.0f;
};

} // namespace Brelto::Tidewake::Data
