#pragma once

#include "engine/Core/Event.h"
#include "game/Gameplay/WeatherScriptableObject.h"
#include "game/Patterns/SingletonComponent.h"

#include <memory>

namespace Brelto::Tidewake::Gameplay
{

// Stand-in for the sky, sea and light of the voyage until the voyage scene is built: it keeps the day's
// first weather, which the rewards read, and counts its frames.
class LevelEnvironment : public Patterns::SingletonComponent<LevelEnvironment>
{
public:
    void Initialization();
    void ManualUpdate() { ++m_FrameCount; }

    const std::shared_ptr<const WeatherScriptableObject>& InitialWeather() const { return m_InitialWeather; }
    int FrameCount() const { return m_FrameCount; }
    bool IsClosed() const { return m_IsClosed; }

private:
    std::shared_ptr<const WeatherScriptableObject> m_InitialWeather;
    int m_FrameCount = 0;
    bool m_IsClosed = false;
    Engine::Subscription m_LevelClosedSubscription;
};

} // namespace Brelto::Tidewake::Gameplay
