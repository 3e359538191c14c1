#pragma once

#include "engine/Core/Component.h"

#include <vector>

namespace Brelto::Tidewake::Data
{

// The countries reached by winning a voyage there (the home port from the start) and the voyages finished.
class SaveJourneyManager : public Engine::Component
{
public:
    static constexpr const char* JOURNEY_REACHED_IDS_KEY = "ReachedIDs";
    static constexpr const char* JOURNEY_COUNT = "JourneyCount";
    static constexpr int FIRST_REACHED_ID = 1;

    void InitializePreferences();
    void Initialization() { InitializePreferences(); }

    void AddReachedID(int reachedID);
    void AddJourneyCount();

    const std::vector<int>& ReachedIDs() const { return m_ReachedIDs; }
    float JourneyCount() const { return m_JourneyCount; }

private:
    void SaveReachedIDs() const;

    std::vector<int> m_ReachedIDs;
    float m_JourneyCount = 0.0f;
};

} // namespace Brelto::Tidewake::Data
