#pragma once

#include "engine/Math/Mathf.h"

namespace Brelto::Tidewake::Tools
{

// The one conversion between kilometres and nautical miles (and between knots and km/h) of the game.
// Worked in double and rounded once to float, so the same distance gives the same figure on every screen
// and in every reward, whatever the order of the operations would have given in float.
class Distance
{
public:
    static constexpr double KILOMETRES_PER_MILE = 1.852;

    static float KilometresToMiles(float kilometres)
    {
        return static_cast<float>(static_cast<double>(kilometres) / KILOMETRES_PER_MILE);
    }
    static float MilesToKilometres(float miles)
    {
        return static_cast<float>(static_cast<double>(miles) * KILOMETRES_PER_MILE);
    }
    // Whole figures, halves to even.
    static int WholeMiles(float kilometres)
    {
        return Engine::Mathf::RoundToIntHalfEven(KilometresToMiles(kilometres));
    }
    static int WholeKilometres(float miles)
    {
        return Engine::Mathf::RoundToIntHalfEven(MilesToKilometres(miles));
    }
    // A speed in knots as km/h (a knot is a nautical mile an hour).
    static float KnotsToKilometresPerHour(float knots) { return MilesToKilometres(knots); }
};

} // namespace Brelto::Tidewake::Tools
