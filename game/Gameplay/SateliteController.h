#pragma once

#include "engine/Core/Ref.h"
#include "game/Journeys/JourneyScriptableObject.h"
#include "game/Patterns/SingletonComponent.h"

#include <vector>

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Cameras
{
class WorldCameraData;
}

namespace Brelto::Tidewake::Gameplay
{

class CountryJourneyPoint;
class CountryLine;

// The satellite view of the voyage: the route on the globe, its waypoints, and the boat's badge moving
// along it as the voyage goes on. The view opens over the middle of the route.
class SateliteController : public Patterns::SingletonComponent<SateliteController>
{
public:
    Engine::Ref<Engine::GameObject> m_CountryLineParent;
    Engine::Ref<Engine::GameObject> m_CountryPointParent;
    Engine::Ref<Cameras::WorldCameraData> m_BaseCameraData;

    void Initialization(const Journeys::JourneyScriptableObject* journey);
    void ManualUpdate(float progress);
    void Stop();

    const Journeys::JourneyScriptableObject* Journey() const { return m_Journey; }
    float Progress() const { return m_Progress; }
    CountryLine* _CountryLine() const { return m_CountryLine.Get(); }
    std::size_t CountryPointCount() const { return m_CountryPoints.size(); }

private:
    const Journeys::JourneyScriptableObject* m_Journey = nullptr;
    float m_Progress = 0.0f;
    Engine::Ref<CountryLine> m_CountryLine;
    std::vector<Engine::Ref<CountryJourneyPoint>> m_CountryPoints;
};

} // namespace Brelto::Tidewake::Gameplay
