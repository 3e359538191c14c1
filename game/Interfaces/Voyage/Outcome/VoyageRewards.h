#pragma once

namespace Brelto::Tidewake::Interfaces
{

// What a finished voyage pays, as plain arithmetic: coins for the miles less the fuel (and less the rescue),
// experience weighted by the weather, and weather tokens and diamonds at milestones of the journey.
class VoyageRewards
{
public:
    // value x amount in single precision, nearest whole coin (halves to even).
    static int Coins(float coinValue, float amount);
    // Weather tokens for the share r of the journey sailed with G milestones: one at each 1/(G + 1).
    static int WeatherTokens(int gain, float ratio);
    // Diamonds for the share r with D to earn: one at each 1/D, the last at the harbour.
    static int Diamonds(int gain, float ratio);
    // Experience for the miles sailed: miles x bonus, then weighted by the weather's ratio (when known).
    static int Experience(float travelledDistance, float bonusValue, const float* weatherRatio);
    // Share of the journey sailed, 0 to 1, from the miles sailed and the journey's kilometres.
    static float JourneyRatio(float travelledDistance, float journeyKilometres);
    // The journey's length in nautical miles, in single precision.
    static float JourneyMiles(float journeyKilometres);
};

} // namespace Brelto::Tidewake::Interfaces
