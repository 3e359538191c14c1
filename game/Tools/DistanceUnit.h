#pragma once

#include "engine/Core/Event.h"

#include <string>

namespace Brelto::Tidewake::Tools
{

// The player's one choice of unit for every distance and speed the game shows: nautical miles and knots,
// or kilometres and km/h. It is saved, so it holds across restarts; a change reaches every shown screen.
class DistanceUnit
{
public:
    static inline Engine::Event<> OnChanged;

    // False without a saved game (miles, the sailor's unit).
    static bool UsesKilometres();
    static void SetUsesKilometres(bool kilometres);

    // A distance given in nautical miles, in whole units of the chosen one: "46 NM" or "85 km".
    static std::string Distance(float miles);
    // A speed given in knots, to a tenth with the language's decimal sign: "5.3 kn" or "9.8 km/h".
    static std::string Speed(float knots);
    // A wind given in knots, in whole units of the chosen one: "17 kn" or "31 km/h".
    static std::string Wind(float knots);
};

} // namespace Brelto::Tidewake::Tools
