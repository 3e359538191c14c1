#include "game/Gameplay/LevelBoat.h"

#include "game/Gameplay/LevelGameplayData.h"

namespace Brelto::Tidewake::Gameplay
{

void LevelBoat::Initialization()
{
    m_TraveledDistance = 0.0f;
    m_SendValueSubscription = LevelGameplayData::OnSendValue.Subscribe(
        [this](bool, float miles, float)
        {
            m_TraveledDistance = miles;
            m_SendValueSubscription.Reset();
        },
        this);
    m_LevelClosedSubscription =
        LevelGameplayData::OnLevelClosed.Subscribe([this](bool) { m_LevelClosedSubscription.Reset(); }, this);
}

} // namespace Brelto::Tidewake::Gameplay
