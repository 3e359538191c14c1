/*
 * Puts a boat on board by updating the saved-game managers and loading the boat's elements. Board
 * takes either the selected boat, which must pass HasSelectedBoat, or a given catalogue ID, and
 * returns an empty string on success or the reason for refusal.
 */
#include "app/Boarding.h"

#include "game/Boats/BoatGrant.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Elements/ElementManager.h"
#include "game/Game/LibraryManager.h"

#include <algorithm>

namespace Tidewake::App
{

// The sign test comes first, so a negative ID counts as no selection and is not looked up.
bool HasSelectedBoat()
{
    const auto* boats = Brelto::Tidewake::Data::SaveManager::Instance()->_SaveBoatManager();
    return boats->BoatID() >= 0 && boats->IsBoatUnlocked(boats->BoatID());
}

std::string Board(const std::optional<int>& boatID, bool save)
{
    auto* boats = Brelto::Tidewake::Data::SaveManager::Instance()->_SaveBoatManager();
    if (!boatID)
    {
        if (!HasSelectedBoat())
        {
            return "the saved game has no boat selected (give one with tidewake grant boat ID, or use "
                   "--boat)";
        }
        // The hangar loads the selected boat's elements; the autopilot leaves from the loading screen.
        Brelto::Tidewake::Elements::ElementManager::Initialization(boats->BoatID());
        return {};
    }
    const auto* boat = Brelto::Tidewake::Game::LibraryManager::Instance()->GetBoat(*boatID);
    if (boat == nullptr)
    {
        return "there is no boat " + std::to_string(*boatID) + " in the catalogue";
    }
    if (!boats->IsBoatUnlocked(*boatID))
    {
        // Refusing before Grant leaves the boats untouched when the run is to be saved.
        if (save)
        {
            return "boat " + std::to_string(*boatID) +
                   " is not owned: a catalogue boat is sailed as a trial, which --save cannot book";
        }
        Brelto::Tidewake::Boats::BoatGrant::Grant(*boat);
    }
    // Read after Grant, so that a boat just handed over is looked for in the up-to-date list.
    const auto owned = boats->GetUnlockedBoats();
    boats->SetBoatID(*boatID);
    Brelto::Tidewake::Elements::ElementManager::Initialization(*boatID);
    // Takes the position among the owned boats, not the catalogue ID: with owned boats 0, 4 and 7,
    // boat 4 gives 1.
    boats->SetCurrentBoatID(static_cast<int>(std::find(owned.begin(), owned.end(), *boatID) - owned.begin()));
    return {};
}

} // namespace Tidewake::App
