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

// The open sea around the boat: a square grid whose heights follow a drifting noise. The waves advance every
// voyage step, but the grid's mesh is rewritten only when a frame draws it (its refresher); the boat and the
// camera read the heights they need straight from the noise, so a voyage simulated without drawing (the
// catch-up, `sail`, `balance`, `check-data --sail`) pays for no mesh.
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

    // The drawn grid: up to date once a frame has drawn it (or after `Mesh()->RefreshForDraw()`).
    const std::shared_ptr<Engine::Mesh>& Mesh() const { return m_Mesh; }
    // The grid's vertices (0 before the sea wakes) and the sea's height at one of them now.
    int VertexCount() const { return static_cast<int>(m_OriginalVertices.size()); }
    glm::vec3 RestVertex(int index) const { return m_OriginalVertices[static_cast<std::size_t>(index)]; }
    float VertexHeight(int index) const;
    // Seconds of wave motion so far (advanced by the voyage clock, so a long pause never jumps the sea).
    float WaveTime() const { return m_WaveTime; }

    // The highest point of the sea over the grid's cells within `radius` of the world point (x, z) (the sea
    // object sits at the scene's origin); the wave height off the grid.
    float HighestSurface(float x, float z, float radius) const;
    // Advances the waves by one voyage step.
    void ManualUpdate();
    // Lays the sea flat until the next step.
    void Stop();

protected:
    void WakeUp() override;
    void TearDown() override;

private:
    // Rewrites the mesh when the waves moved since it was last written.
    void Rewrite(Engine::Mesh& mesh);

    std::shared_ptr<Engine::Mesh> m_Mesh;
    std::vector<glm::vec3> m_OriginalVertices;
    std::vector<glm::vec3> m_ModifiedVertices;
    float m_WaveTime = 0.0f;
    bool m_Flat = false;
    bool m_Stale = true;
};

} // namespace Brelto::Tidewake::Gameplay
