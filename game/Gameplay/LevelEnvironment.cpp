#include "game/Gameplay/LevelEnvironment.h"

#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/WeatherController.h"

namespace Brelto::Tidewake::Gameplay
{

void LevelEnvironment::Initialization()
{
    const WeatherController* weathers = WeatherController::Instance();
    m_InitialWeather = weathers != nullptr ? weathers->GetRandomWeather(0) : nullptr;
    m_FrameCount = 0;
    m_IsClosed = false;
    m_LevelClosedSubscription = LevelGameplayData::OnLevelClosed.Subscribe(
        [this](bool)
        {
            m_IsClosed = true;
            m_LevelClosedSubscription.Reset();
        },
        this);
}

} // namespace Brelto::Tidewake::Gameplay
