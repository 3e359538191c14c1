#include "game/Gameplay/LevelBoat.h"

#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/VoyageBooking.h"

namespace Brelto::Tidewake::Gameplay
{

void LevelBoat::Initialization()
{
    m_BoatID = VoyageBooking::VoyageBoatID();
    m_TraveledDistance = 0.0f;
    m_SendValueSubscription = LevelGameplayData::OnSendValue.Subscribe(
        [this](bool win, float miles, float)
        {
            m_SendValueSubscription.Reset();
            m_TraveledDistance = miles;
            VoyageBooking::Book(m_BoatID, win, miles);
        },
        this);
    m_LevelClosedSubscription =
        LevelGameplayData::OnLevelClosed.Subscribe([this](bool) { m_LevelClosedSubscription.Reset(); }, this);
}

} // namespace Brelto::Tidewake::Gameplay
