#include "game/Gameplay/LevelWater.h"

#include "engine/Math/PerlinNoise.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Gameplay/VoyageClock.h"

#include <cmath>

namespace Brelto::Tidewake::Gameplay
{

void LevelWater::WakeUp()
{
    m_Mesh = Engine::MeshBuilder::Grid(m_Extent, m_Extent, GRID_SIZE - 1, GRID_SIZE - 1);
    m_Mesh->MarkDynamic();
    m_OriginalVertices = m_Mesh->GetVertices();
    m_ModifiedVertices = m_OriginalVertices;
    if (auto* renderer = GetGameObject().GetComponent<Engine::MeshRenderer>())
    {
        renderer->SetMesh(m_Mesh);
    }
}

void LevelWater::ManualUpdate()
{
    m_WaveTime += VoyageClock::Step();
    ApplyWaves(m_WaveTime);
}

void LevelWater::ApplyWaves(float seconds)
{
    if (!m_Mesh)
    {
        return;
    }
    const float drift = seconds * m_WaveSpeed;
    for (std::size_t i = 0; i < m_OriginalVertices.size(); ++i)
    {
        const glm::vec3& rest = m_OriginalVertices[i];
        const float n =
            Engine::PerlinNoise::Sample(m_NoiseScale * (rest.x + drift), m_NoiseScale * (rest.z + drift));
        m_ModifiedVertices[i] =
            glm::vec3(rest.x, rest.y + m_WaveHeight * std::sin(n * m_WaveFrequency), rest.z);
    }
    m_Mesh->SetVertices(m_ModifiedVertices);
    m_Mesh->RecalculateNormals();
}

void LevelWater::Stop()
{
    if (!m_Mesh)
    {
        return;
    }
    for (std::size_t i = 0; i < m_OriginalVertices.size(); ++i)
    {
        m_ModifiedVertices[i] = glm::vec3(m_OriginalVertices[i].x, 0.0f, m_OriginalVertices[i].z);
    }
    m_Mesh->SetVertices(m_ModifiedVertices);
    m_Mesh->RecalculateNormals();
}

} // namespace Brelto::Tidewake::Gameplay
