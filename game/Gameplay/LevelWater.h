#pragma once

#include "game/Patterns/SingletonComponent.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace Engine
{
class Mesh;
}

namespace Brelto::Tidewake::Gameplay
{

// The open sea around the boat: a square grid whose heights follow a drifting noise every frame. The boat
// reads the grid to ride it.
class LevelWater : public Patterns::SingletonComponent<LevelWater>
{
public:
    // Grid of GRID_SIZE x GRID_SIZE vertices over m_Extent world units, centred on the object.
    static constexpr int GRID_SIZE = 65;

    float m_Extent = 128.0f;
    float m_WaveSpeed = 1.0f;
    float m_WaveFrequency = 1.0f;
    float m_NoiseScale = 0.1f;
    float m_WaveHeight = 0.0f;

    const std::shared_ptr<Engine::Mesh>& Mesh() const { return m_Mesh; }
    // Seconds of wave motion so far (advanced by the voyage clock, so a long pause never jumps the sea).
    float WaveTime() const { return m_WaveTime; }

    // The highest point of the sea over the grid's cells within `radius` of the world point (x, z) (the sea
    // object sits at the scene's origin); the wave height off the grid.
    float HighestSurface(float x, float z, float radius) const;
    // Advances the waves by one voyage step and rewrites the grid.
    void ManualUpdate();
    // Rewrites the grid for the wave time `seconds`.
    void ApplyWaves(float seconds);
    // Lays the sea flat.
    void Stop();

protected:
    void WakeUp() override;

private:
    std::shared_ptr<Engine::Mesh> m_Mesh;
    std::vector<glm::vec3> m_OriginalVertices;
    std::vector<glm::vec3> m_ModifiedVertices;
    float m_WaveTime = 0.0f;
};

} // namespace Brelto::Tidewake::Gameplay
