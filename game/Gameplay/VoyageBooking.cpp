/*
 * Finds the boat of the current voyage in the save and writes a finished voyage's results back to
 * it. Both methods turn on LevelMission::m_MissionIndex: zero or more moves the boat lookup to the
 * mission records and makes Book return before it writes anything.
 */
#include "game/Gameplay/VoyageBooking.h"

#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SaveMissionManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/LevelMission.h"

namespace Brelto::Tidewake::Gameplay
{

int VoyageBooking::VoyageBoatID()
{
    const auto* save = Data::SaveManager::Instance();
    if (save == nullptr)
    {
        return -1;
    }
    const int mission = LevelMission::m_MissionIndex;
    if (mission >= 0)
    {
        const auto* missions = save->_SaveMissionManager();
        if (missions != nullptr && static_cast<std::size_t>(mission) < missions->_ElementMissions().size())
        {
            return missions->_ElementMissions()[static_cast<std::size_t>(mission)].m_MissionBoatId;
        }
        // A mission index with no record gives -1; it does not fall back to the selected boat.
        return -1;
    }
    const auto* boats = save->_SaveBoatManager();
    return boats != nullptr ? boats->BoatID() : -1;
}

void VoyageBooking::Book(int boatID, bool win, float travelledMiles)
{
    const auto* save = Data::SaveManager::Instance();
    if (save == nullptr || LevelMission::m_MissionIndex >= 0)
    {
        return;
    }
    auto* boats = save->_SaveBoatManager();
    if (boats == nullptr || !boats->IsBoatUnlocked(boatID))
    {
        return;
    }
    // UpdateMilles is handed the sum, so the old figure is read first: 100 stored and 12.5 sailed
    // passes 112.5. This stands before the win check because a lost voyage counts its miles too.
    boats->UpdateMilles(boatID, boats->GetMilles(boatID) + travelledMiles);
    if (!win)
    {
        return;
    }
    const int destination = LevelDestination::m_DestinationID;
    boats->UpdateLocationBoat(boatID, destination);
    if (auto* journeys = save->_SaveJourneyManager())
    {
        journeys->AddReachedID(destination);
    }
    boats->AddBoatLocation(boatID, destination);
}

} // namespace Brelto::Tidewake::Gameplay
