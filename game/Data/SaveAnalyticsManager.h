/*
 * Holds the flags in memory as plain ints beside the preference keys they are stored under.
 * Callers load once through Initialization, read through the getters and change a flag only
 * through the setters, which also store it.
 */
#pragma once

#include "engine/Core/Component.h"

namespace Brelto::Tidewake::Data
{

// Which one-time analytics events have been sent: six flags, 0 or 1.
class SaveAnalyticsManager : public Engine::Component
{
public:
    // These strings are the stored names. Renaming one leaves the value saved under the old name
    // unread, so that flag would start again from its default.
    static constexpr const char* ANALYTICS_HAS_REPAIRED_ELEMENT = "HasRepairedElement";
    static constexpr const char* ANALYTICS_HAS_IMPROVED_ELEMENT = "HasImprovedElement";
    static constexpr const char* ANALYTICS_ALL_ELEMENT_IMPROVED = "AllElementImproved";
    static constexpr const char* ANALYTICS_HAS_SEEN_WORLD = "HasSeenWorld";
    static constexpr const char* ANALYTICS_HAS_SEEN_MISSION = "HasSeenMission";
    static constexpr const char* ANALYTICS_HAS_SEEN_SATELLITE = "HasSeenSatellite";

    void InitializePreferences();
    void Initialization() { InitializePreferences(); }

    void ManageHasRepairedElement(bool value);
    void ManageHasImprovedElement(bool value);
    void ManageAllElementImproved(bool value);
    void ValidateHasSeenWorld();
    void ValidateHasSeenMission();
    void ValidateHasSeenSatellite();

    // The getters return the int as stored, not a bool, and read memory only; they never go back
    // to the preferences.
    int _HasRepairedElement() const { return m_HasRepairedElement; }
    int _HasImprovedElement() const { return m_HasImprovedElement; }
    int _AllElementImproved() const { return m_AllElementImproved; }
    int _HasSeenWorld() const { return m_HasSeenWorld; }
    int _HasSeenMission() const { return m_HasSeenMission; }
    int _HasSeenSatellite() const { return m_HasSeenSatellite; }

private:
    // Static because it needs nothing but the field handed to it.
    static void Store(int& field, const char* key, int value);

    int m_HasRepairedElement = 0;
    int m_HasImprovedElement = 0;
    int m_AllElementImproved = 0;
    int m_HasSeenWorld = 0;
    int m_HasSeenMission = 0;
    int m_HasSeenSatellite = 0;
};

} // namespace Brelto::Tidewake::Data
