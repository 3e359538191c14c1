#pragma once

#include <string>

namespace Brelto::Tidewake::Boats
{

class BoatScriptableObject;

// Hands a catalogue boat to the player the way a shop grant does: the boat joins the owned boats with its
// content version, its name in the current language and a new boat's element state.
class BoatGrant
{
public:
    // False, changing nothing, when the boat is already owned or no saved game is loaded.
    static bool Grant(const BoatScriptableObject& boat);
    // The boat's name in the current language (its catalogue key when the key has no text).
    static std::string LocalizedName(const BoatScriptableObject& boat);
};

} // namespace Brelto::Tidewake::Boats
