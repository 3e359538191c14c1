#pragma once

#include "engine/Json/JsonRecord.h"

#include <cstdint>

namespace Brelto::Tidewake::Gameplay
{

// The voyage in progress as it is kept in the saved game (key `VoyageInProgress`), so that a game closed or
// killed at sea resumes it. The parts' conditions are not repeated here: they are written to the boat's
// own record in the same commit as every snapshot.
struct VoyageSnapshot
{
    int m_DepartureID = -1;
    int m_DestinationID = -1;
    int m_MissionIndex = -1;
    int m_BoatID = -1;
    float m_InitialMiles = 0.0f;
    float m_MilesLeft = 0.0f;
    // The voyage clock: seconds into the current day and the days already ended.
    float m_ClockSeconds = 0.0f;
    int m_ClockDays = 0;
    float m_Fuel = 0.0f;
    int m_MainSailAngle = -90;
    int m_MainSailStep = 0;
    // The front sail chosen (its slot, -1 for none), its angle and how much of it is out.
    int m_FrontSailSlot = -1;
    float m_FrontSailAngle = 0.0f;
    float m_FrontSailRatio = 0.0f;
    bool m_FirstEngineOn = false;
    bool m_SecondEngineOn = false;
    // When it was taken (calendar ticks): the voyage sails on for the time the game was away.
    std::int64_t m_SavedAt = 0;

    ENGINE_JSON_RECORD(VoyageSnapshot, m_DepartureID, m_DestinationID, m_MissionIndex, m_BoatID,
                       m_InitialMiles, m_MilesLeft, m_ClockSeconds, m_ClockDays, m_Fuel, m_MainSailAngle,
                       m_MainSailStep, m_FrontSailSlot, m_FrontSailAngle, m_FrontSailRatio, m_FirstEngineOn,
                       m_SecondEngineOn, m_SavedAt)
};

} // namespace Brelto::Tidewake::Gameplay
