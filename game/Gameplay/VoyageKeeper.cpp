/*
 * Writes the running voyage to the preference store as one record and brings it back at the next
 * start. Save gathers the snapshot from the level's clock, fuel, boat and destination;
 * PrepareResume reads it through Load, which drops a record that cannot be sailed on, sets up
 * journey, mission and boat from it and holds it in s_Pending until TakePending hands it over. An
 * empty record counts as no voyage, which is how Forget and Load clear one.
 */
#include "game/Gameplay/VoyageKeeper.h"

#include "engine/Calendar/DateTime.h"
#include "engine/Core/Scene.h"
#include "engine/Prefs/PreferenceStore.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SaveMissionManager.h"
#include "game/Data/SavePreferencesManager.h"
#include "game/Elements/ElementManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelBoat.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/LevelFuel.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/LevelMission.h"
#include "game/Gameplay/LevelTime.h"
#include "game/Interfaces/Voyage/MainActionController.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Brelto::Tidewake::Gameplay
{

namespace
{
// The voyage's controls only while they are active in the scene; otherwise Save goes ahead without
// their settings and conditions.
Interfaces::MainActionController* Controls(const LevelGameplayData& voyage)
{
    auto* controls = voyage.GetScene().FindObjectOfType<Interfaces::MainActionController>();
    return controls != nullptr && controls->GetGameObject().IsActiveInHierarchy() ? controls : nullptr;
}

// Why a kept voyage cannot be sailed on, or nothing when it can.
std::string Unusable(const VoyageSnapshot& snapshot)
{
    const auto* library = Game::LibraryManager::Instance();
    if (library == nullptr ||
        LevelDestination::FindJourney(library->m_JourneyScriptableObjects, snapshot.m_DepartureID,
                                      snapshot.m_DestinationID) == nullptr)
    {
        return "no journey joins its harbours";
    }
    const auto* save = Data::SaveManager::Instance();
    const auto* boats = save != nullptr ? save->_SaveBoatManager() : nullptr;
    const auto* missions = save != nullptr ? save->_SaveMissionManager() : nullptr;
    // A negative index means a voyage without a mission; the test also makes the cast to an
    // unsigned index below valid.
    if (snapshot.m_MissionIndex >= 0)
    {
        // A mission sails the mission's own boat.
        if (missions == nullptr ||
            static_cast<std::size_t>(snapshot.m_MissionIndex) >= missions->_ElementMissions().size() ||
            missions->_ElementMissions()[static_cast<std::size_t>(snapshot.m_MissionIndex)]
                .m_MissionValidated)
        {
            return "its mission is no longer open";
        }
    }
    else if (boats == nullptr || !boats->IsBoatUnlocked(snapshot.m_BoatID))
    {
        return "its boat is not in the fleet";
    }
    // The finite checks are needed because NaN passes the range tests: each comparison with it is
    // false. 120 miles left of 300 is accepted, while 0 left or 301 of 300 is refused.
    if (!std::isfinite(snapshot.m_MilesLeft) || !std::isfinite(snapshot.m_InitialMiles) ||
        snapshot.m_MilesLeft <= 0.0f || snapshot.m_MilesLeft > snapshot.m_InitialMiles ||
        !std::isfinite(snapshot.m_ClockSeconds) || snapshot.m_ClockSeconds < 0.0f ||
        snapshot.m_ClockDays < 0 || !std::isfinite(snapshot.m_Fuel) || snapshot.m_Fuel < 0.0f)
    {
        return "its distance, clock or fuel is out of range";
    }
    return {};
}
} // namespace

void VoyageKeeper::Save(const LevelGameplayData& voyage)
{
    const auto* time = LevelTime::Instance();
    const auto* fuel = LevelFuel::Instance();
    const auto* boat = LevelBoat::Instance();
    // Leaving here writes nothing, so a record saved earlier stays as it was.
    if (voyage.IsTutorial() || voyage.IsLocked() || voyage.IsFinished() || time == nullptr ||
        fuel == nullptr || boat == nullptr)
    {
        return;
    }
    VoyageSnapshot snapshot;
    snapshot.m_DepartureID = LevelDestination::DepartureID();
    snapshot.m_DestinationID = LevelDestination::DestinationID();
    snapshot.m_MissionIndex = LevelMission::m_MissionIndex;
    snapshot.m_BoatID = boat->BoatID();
    snapshot.m_InitialMiles = voyage.InitialeMilesValue();
    snapshot.m_MilesLeft = voyage.MilesValue();
    snapshot.m_ClockSeconds = time->CurrentTimeSecondValue();
    snapshot.m_ClockDays = time->FinishDayCount();
    snapshot.m_Fuel = fuel->CurrentFuelValue();
    snapshot.m_SavedAt = Engine::DateTime::Now().Ticks();
    auto* controls = Controls(voyage);
    // Has to come before the write below, since the controls add their settings to the snapshot
    // itself.
    if (controls != nullptr)
    {
        controls->CaptureSettings(snapshot);
    }
    // The snapshot and the conditions it was taken with are one commit.
    Engine::PreferenceBatch batch;
    Data::SavePreferencesManager::SetClassValue(KEY, snapshot);
    if (controls != nullptr)
    {
        controls->SaveConditions();
    }
}

float VoyageKeeper::SecondsAway(const VoyageSnapshot& snapshot)
{
    // A snapshot that does not say when it was taken counts no time away.
    if (snapshot.m_SavedAt <= 0)
    {
        return 0.0f;
    }
    // Ticks are ten millionths of a second: 900,000,000 of them make 90 seconds. A negative span
    // becomes 0, and ten hours are cut to the 21,600 seconds of AWAY_MAX_SECONDS.
    const double seconds =
        static_cast<double>(Engine::DateTime::Now().Ticks() - snapshot.m_SavedAt) / 10'000'000.0;
    return static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(AWAY_MAX_SECONDS)));
}

void VoyageKeeper::Forget()
{
    auto& store = Engine::Preferences::Store();
    // Nothing is written when the record is already missing or blank. A voyage held in s_Pending
    // is not touched.
    if (!store.HasKey(KEY) || store.GetString(KEY).value_or(std::string()).empty())
    {
        return;
    }
    store.SetString(KEY, std::string());
}

std::optional<VoyageSnapshot> VoyageKeeper::Load()
{
    auto& store = Engine::Preferences::Store();
    const std::string text = store.HasKey(KEY) ? store.GetString(KEY).value_or(std::string()) : std::string();
    if (text.empty())
    {
        return std::nullopt;
    }
    std::string error;
    auto snapshot = Engine::Json::FromText<VoyageSnapshot>(text, &error);
    // Checked only after a clean read, so a reading error is not overwritten. Any error refuses
    // the record, even when a snapshot came out of it.
    if (snapshot && error.empty())
    {
        error = Unusable(*snapshot);
    }
    if (!snapshot || !error.empty())
    {
        // The original text is handed over before the key is blanked, and blanking it keeps the
        // next start from meeting the same record again.
        Data::SavePreferencesManager::SetAside(KEY, text, error);
        store.SetString(KEY, std::string());
        return std::nullopt;
    }
    return snapshot;
}

bool VoyageKeeper::PrepareResume()
{
    // Replaces whatever was held, so a failed load also leaves nothing pending.
    s_Pending = Load();
    if (!s_Pending)
    {
        return false;
    }
    // Both harbours must be set before GetJourney, which takes no IDs of its own; the same goes
    // for the mission index and SetBoatElements below.
    LevelDestination::SetDepartureID(s_Pending->m_DepartureID);
    LevelDestination::SetDestinationID(s_Pending->m_DestinationID);
    if (const auto* journey = LevelDestination::GetJourney())
    {
        LevelDestination::SetRealDistance(LevelDestination::ToRealDistance(journey->m_JourneyDistance));
    }
    LevelMission::SetMissionIndex(s_Pending->m_MissionIndex);
    // The parts on board come from the boat as the hangar or the mission card sets them up.
    if (s_Pending->m_MissionIndex >= 0)
    {
        LevelMission::SetBoatElements();
    }
    else
    {
        // The manager is used unchecked because Load refuses a voyage without a mission when no
        // save or boat manager exists.
        if (auto* boats = Data::SaveManager::Instance()->_SaveBoatManager())
        {
            boats->SetBoatID(s_Pending->m_BoatID);
        }
        Elements::ElementManager::Initialization(s_Pending->m_BoatID);
    }
    return true;
}

std::optional<VoyageSnapshot> VoyageKeeper::TakePending()
{
    auto pending = std::move(s_Pending);
    // Moving from an optional leaves it engaged, so without this HasPending would still be true
    // and the voyage could be taken twice.
    s_Pending.reset();
    return pending;
}

} // namespace Brelto::Tidewake::Gameplay
