#pragma once

#include "game/Gameplay/VoyageSnapshot.h"

#include <optional>

namespace Brelto::Tidewake::Gameplay
{

class LevelGameplayData;

// Keeps the voyage in progress in the saved game so that a game closed or killed at sea takes it up again
// on the voyage screen at its next start. A snapshot and the parts' conditions are one commit; the
// settlement of the voyage forgets the snapshot in its own commit, so a voyage is paid once.
class VoyageKeeper
{
public:
    static constexpr const char* KEY = "VoyageInProgress";
    // Seconds of play between two snapshots: a kill loses at most this much of the voyage.
    static constexpr float SAVE_INTERVAL = 2.0f;
    // The longest time away that the voyage sails on for: longer than any crossing takes, short enough that
    // catching up stays a matter of seconds.
    static constexpr float AWAY_MAX_SECONDS = 6.0f * 3600.0f;

    // Seconds of the voyage's clock the game was away since `snapshot` was taken, within
    // [0, AWAY_MAX_SECONDS] (a calendar set back counts none).
    static float SecondsAway(const VoyageSnapshot& snapshot);

    // Writes the running voyage (nothing for the tutorial's, or before the departure's move ends).
    static void Save(const LevelGameplayData& voyage);
    // The voyage is over: no snapshot is kept (inside the settlement's batch).
    static void Forget();
    // The kept voyage, read through the checked path: a record that does not read, or names a journey or
    // a boat the game no longer has, is kept aside, announced and forgotten.
    static std::optional<VoyageSnapshot> Load();
    // At the start: when a voyage is kept, sets its journey, mission and boat for the voyage screen and
    // holds it until the voyage begins. True when the game should open on the voyage.
    static bool PrepareResume();
    // The voyage held by `PrepareResume`, taken once.
    static std::optional<VoyageSnapshot> TakePending();
    static bool HasPending() { return s_Pending.has_value(); }
    static void Reset() { s_Pending.reset(); }

private:
    static inline std::optional<VoyageSnapshot> s_Pending;
};

} // namespace Brelto::Tidewake::Gameplay
