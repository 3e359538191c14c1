/*
 * Both the drawn mesh and the height queries take the sea from VertexHeight, so the boat rides the
 * surface that is seen. ManualUpdate and Stop change the wave state and raise a stale flag; the
 * refresher that WakeUp installs turns that state into vertices later. WakeUp must come first,
 * because the rest vertices it copies are what the heights are computed from.
 */
#include "game/Gameplay/LevelWater.h"

#include "engine/Math/PerlinNoise.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Gameplay/VoyageClock.h"

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Gameplay
{

void LevelWater::WakeUp()
{
    // 64 cells a side give 65 vertices a side, 4225 in all, the count HighestSurface expects.
    m_Mesh = Engine::MeshBuilder::Grid(m_Extent, m_Extent, GRID_SIZE - 1, GRID_SIZE - 1);
    m_Mesh->MarkDynamic();
    m_OriginalVertices = m_Mesh->GetVertices();
    m_ModifiedVertices = m_OriginalVertices;
    m_Mesh->SetRefresher([this](Engine::Mesh& mesh) { Rewrite(mesh); });
    if (auto* renderer = GetGameObject().GetComponent<Engine::MeshRenderer>())
    {
        renderer->SetMesh(m_Mesh);
    }
}

void LevelWater::TearDown()
{
    // The renderer may hold the mesh a little longer than the sea lives.
    if (m_Mesh)
    {
        // The refresher captures this, so a mesh drawn after the sea is gone would otherwise call
        // into a dead object.
        m_Mesh->SetRefresher(nullptr);
    }
}

void LevelWater::ManualUpdate()
{
    m_WaveTime += VoyageClock::Step();
    m_Flat = false;
    m_Stale = true;
}

float LevelWater::VertexHeight(int index) const
{
    const glm::vec3& rest = m_OriginalVertices[static_cast<std::size_t>(index)];
    if (m_Flat)
    {
        return 0.0f;
    }
    const float drift = m_WaveTime * m_WaveSpeed;
    const float n =
        Engine::PerlinNoise::Sample(m_NoiseScale * (rest.x + drift), m_NoiseScale * (rest.z + drift));
    // The sine keeps the offset within the wave height either way, which is the bound
    // HighestSurface falls back on.
    return rest.y + m_WaveHeight * std::sin(n * m_WaveFrequency);
}

void LevelWater::Rewrite(Engine::Mesh& mesh)
{
    // Further draws within one voyage step reuse the vertices already written.
    if (!m_Stale)
    {
        return;
    }
    m_Stale = false;
    for (std::size_t i = 0; i < m_OriginalVertices.size(); ++i)
    {
        m_ModifiedVertices[i].y = VertexHeight(static_cast<int>(i));
    }
    mesh.SetVertices(m_ModifiedVertices);
    mesh.RecalculateNormals();
}

float LevelWater::HighestSurface(float x, float z, float radius) const
{
    const int last = GRID_SIZE - 1;
    const float cell = m_Extent / static_cast<float>(last);
    const auto column = [&](float at, bool upper)
    {
        // With the default extent a cell is 2 units: for x = 3 and radius 2, the edges 1 and 5
        // give 32.5 and 34.5, widened to columns 32 and 35.
        const float index = (at + m_Extent * 0.5f) / cell;
        return static_cast<int>(upper ? std::ceil(index) : std::floor(index));
    };
    const int i0 = column(x - radius, false);
    const int i1 = column(x + radius, true);
    const int j0 = column(z - radius, false);
    const int j1 = column(z + radius, true);
    if (m_OriginalVertices.size() != static_cast<std::size_t>(GRID_SIZE * GRID_SIZE) || i1 < 0 || j1 < 0 ||
        i0 > last || j0 > last)
    {
        return std::abs(m_WaveHeight);
    }
    // The sea between vertices is flat triangles, so no point of a cell is higher than its corners.
    float highest = -std::abs(m_WaveHeight);
    // The range is cut to the grid, so a circle partly outside it is judged by the vertices
    // inside.
    for (int j = std::max(j0, 0); j <= std::min(j1, last); ++j)
    {
        for (int i = std::max(i0, 0); i <= std::min(i1, last); ++i)
        {
            highest = std::max(highest, VertexHeight(j * GRID_SIZE + i));
        }
    }
    return highest;
}

void LevelWater::Stop()
{
    m_Flat = true;
    m_Stale = true;
}

} // namespace Brelto::Tidewake::Gameplay
