#pragma once

#include "engine/Core/Component.h"

namespace Brelto::Tidewake::Gameplay
{

// Stand-in for the departure and arrival harbours until the voyage scene is built: it keeps the progress
// it is given.
class LevelHarborController : public Engine::Component
{
public:
    void Initialization()
    {
        m_Progress = 0.0f;
        m_IsStopped = false;
    }
    void ManualUpdate(float distanceTraveledRatio) { m_Progress = distanceTraveledRatio; }
    void Stop() { m_IsStopped = true; }

    float Progress() const { return m_Progress; }
    bool IsStopped() const { return m_IsStopped; }

private:
    float m_Progress = 0.0f;
    bool m_IsStopped = false;
};

} // namespace Brelto::Tidewake::Gameplay
