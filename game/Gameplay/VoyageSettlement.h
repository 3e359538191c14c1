#pragma once

#include <memory>

namespace Brelto::Tidewake::Gameplay
{

class WeatherScriptableObject;

// Everything a finished voyage earned and cost, as it was paid: the result screens show it and nothing
// else pays.
struct VoyageStatement
{
    bool m_Win = false;
    bool m_IsMission = false;
    // Miles sailed as the voyage counted them, and the same capped at the journey's length for the card.
    float m_TravelledMiles = 0.0f;
    float m_ShownMiles = 0.0f;
    float m_JourneyRatio = 0.0f;
    float m_FuelUsed = 0.0f;
    int m_DistanceCoins = 0;
    int m_FuelCoins = 0;
    int m_RescuePrice = 0;
    // Distance coins less the fuel and the rescue; the balance itself never goes below 0.
    int m_TotalCoins = 0;
    int m_Experience = 0;
    int m_WeatherTokens = 0;
    int m_Diamonds = 0;
    int m_MissionCoins = 0;
    int m_MissionDiamonds = 0;
    int m_MissionWeatherTokens = 0;
};

// The one step that pays a finished voyage and books it: the voyage's coins (the miles at the library's coins
// a mile times the boat's pay ratio), experience and milestones,
// the mission's rewards once, the voyage count, and the boat's miles and harbour. An arrival pays the miles
// sailed; a distress call pays no miles, no experience and no milestones, counts as a rescue instead of a
// voyage and costs the journey's rescue price (never taking the balance below 0).
class VoyageSettlement
{
public:
    // What the voyage earns, worked out from the saved game and the content without changing anything.
    static VoyageStatement Compute(bool win, float travelledMiles, float fuelUsed,
                                   const std::shared_ptr<const WeatherScriptableObject>& weather);
    // Computes, then writes everything in one place: the balances, the player's experience and level, the
    // mission's mark, the counts and the boat `boatID`'s booking.
    static VoyageStatement Settle(bool win, float travelledMiles, float fuelUsed, int boatID);
};

} // namespace Brelto::Tidewake::Gameplay
