#pragma once

namespace Brelto::Tidewake::Gameplay
{

// Books a finished voyage on the boat that sailed it: the miles always, and on arrival the boat's new
// harbour, the harbour among the reached ones and one more voyage to it. A mission's boat books nothing.
class VoyageBooking
{
public:
    // The boat a voyage sails: the mission's boat in a mission, else the boat selected in the hangar.
    static int VoyageBoatID();
    static void Book(int boatID, bool win, float travelledMiles);
};

} // namespace Brelto::Tidewake::Gameplay
