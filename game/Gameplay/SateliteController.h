#pragma once

#include "game/Journeys/JourneyScriptableObject.h"
#include "game/Patterns/SingletonComponent.h"

namespace Brelto::Tidewake::Gameplay
{

// Stand-in for the satellite view of the route until the voyage scene is built: it keeps the journey and
// the progress it is given.
class SateliteController : public Patterns::SingletonComponent<SateliteController>
{
public:
    void Initialization(const Journeys::JourneyScriptableObject* journey)
    {
        m_Journey = journey;
        m_Progress = 0.0f;
    }
    void ManualUpdate(float progress) { m_Progress = progress; }
    void Stop() { m_Journey = nullptr; }

    const Journeys::JourneyScriptableObject* Journey() const { return m_Journey; }
    float Progress() const { return m_Progress; }

private:
    const Journeys::JourneyScriptableObject* m_Journey = nullptr;
    float m_Progress = 0.0f;
};

} // namespace Brelto::Tidewake::Gameplay
