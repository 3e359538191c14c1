#pragma once

#include <optional>
#include <string>

namespace Tidewake::App
{

// Puts the boat to sail on board for the headless commands: the player's selected one (no ID), or a catalogue
// boat, handed over as new on the in-memory copy of the saved game when the player does not own it. `save`
// says the run will be written back, which a trial boat cannot be. Returns the reason when it cannot.
std::string Board(const std::optional<int>& boatID, bool save);

// True when the saved game has a selected boat that the player owns.
bool HasSelectedBoat();

} // namespace Tidewake::App
