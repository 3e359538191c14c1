#include "game/Interfaces/Voyage/Outcome/Lose.h"

#include "engine/UI/Text.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Journeys/JourneyScriptableObject.h"

namespace Brelto::Tidewake::Interfaces
{

void Lose::SetValue(float travelledDistance, float fuelUsed)
{
    const auto* journey = Gameplay::LevelDestination::GetJourney();
    m_SOSPriceValue = journey != nullptr ? journey->m_JourneySOSPrice : 0;
    Condition::SetValue(travelledDistance, fuelUsed);
    SendEndLevel(false, fuelUsed);
}

void Lose::ComputeTotalCoinsValue()
{
    m_TotalCoinsValue = m_TravelledDistanceCoinsValue - m_FuelUsedCoinsValue - m_SOSPriceValue;
}

void Lose::ManageTexts()
{
    if (auto* price = m_SOSPrice.Get())
    {
        price->m_Text = Signed(m_SOSPriceValue, true) + TOTAL_SOFT_PREFIX;
    }
    Condition::ManageTexts();
}

} // namespace Brelto::Tidewake::Interfaces
