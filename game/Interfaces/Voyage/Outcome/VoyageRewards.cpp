/*
 * Stateless arithmetic for a voyage's pay. JourneyRatio gives the share that WeatherTokens and
 * Diamonds count their milestones from.
 */
#include "game/Interfaces/Voyage/Outcome/VoyageRewards.h"

#include "engine/Math/Mathf.h"
#include "game/Tools/Distance.h"

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Interfaces
{

int VoyageRewards::Coins(float coinValue, float amount)
{
    return Engine::Mathf::RoundToIntHalfEven(coinValue * amount);
}

int VoyageRewards::WeatherTokens(int gain, float ratio)
{
    if (gain < 1)
    {
        return 0;
    }
    // With 3 tokens to win a step is 0.25: a ratio of 0.6 gives floor(2.4) = 2, and a full journey
    // gives 4, which the cap brings back to 3.
    const int reached = static_cast<int>(std::floor(ratio / (1.0f / static_cast<float>(gain + 1))));
    return std::min(reached, gain);
}

int VoyageRewards::Diamonds(int gain, float ratio)
{
    if (gain < 1)
    {
        return 0;
    }
    if (gain == 1)
    {
        return ratio >= 1.0f ? 1 : 0;
    }
    const int reached = static_cast<int>(std::floor(ratio / (1.0f / static_cast<float>(gain))));
    return std::min(reached, gain);
}

int VoyageRewards::Experience(float travelledDistance, float bonusValue, const float* weatherRatio)
{
    // Rounded before the weather weighs it: 10.4 becomes 10, and at a weight of 0.25 the 2.5
    // rounds to 2, where one rounding of 2.6 would give 3.
    const int base = Engine::Mathf::RoundToIntHalfEven(travelledDistance * bonusValue);
    return weatherRatio != nullptr
               ? Engine::Mathf::RoundToIntHalfEven(*weatherRatio * static_cast<float>(base))
               : base;
}

float VoyageRewards::JourneyMiles(float journeyKilometres)
{
    return Tools::Distance::KilometresToMiles(journeyKilometres);
}

float VoyageRewards::JourneyRatio(float travelledDistance, float journeyKilometres)
{
    const float miles = JourneyMiles(journeyKilometres);
    // A journey without length counts as fully sailed, which also avoids dividing by zero.
    if (miles <= 0.0f)
    {
        return 1.0f;
    }
    return Engine::Mathf::Clamp01(std::min(travelledDistance, miles) / miles);
}

} // namespace Brelto::Tidewake::Interfaces
