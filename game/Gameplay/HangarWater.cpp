/*
 * Builds a grid once in Awake, then gives its vertices new heights on each Update from three sine
 * waves of position and time. The renderer is given the same mesh that Update rewrites, so Awake
 * must have run first.
 */
#include "game/Gameplay/HangarWater.h"

#include "engine/Core/GameObject.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Time/Time.h"
#include "game/Interfaces/Kit/Style.h"

#include <cmath>

namespace Brelto::Tidewake::Gameplay
{

void HangarWater::Awake()
{
    m_Mesh = Engine::MeshBuilder::Grid(m_Width, m_Depth, m_Segments, m_Segments);
    m_Mesh->MarkDynamic();
    auto material = Engine::Material::Create(Engine::ShaderType::Water);
    material->SetColor(Engine::Material::BASE_COLOR, Interfaces::Style::WATER);
    material->SetColor("_SecondColor", Interfaces::Style::WATER_DEEP);
    material->SetColor("_FoamColor", Interfaces::Style::WATER_FOAM);
    // The wave weights 0.55, 0.3 and 0.15 add up to 1, so heights stay within m_Amplitude either
    // side of zero: a span of 0.16 at the default 0.08.
    material->SetFloat("_HeightRange", m_Amplitude * 2.0f);
    material->SetVector("_FoamLimit", glm::vec4(0.88f, 1.0f, 0.0f, 0.0f));
    GetGameObject().AddComponent<Engine::MeshRenderer>(m_Mesh, material);
    Update();
}

float HangarWater::HeightAt(float x, float z, float time) const
{
    const float t = time * m_Speed;
    return m_Amplitude *
           (0.55f * std::sin(0.35f * x + 0.9f * t) + 0.3f * std::sin(0.5f * z - 1.3f * t + 0.7f) +
            0.15f * std::sin(0.9f * (x + z) + 2.1f * t));
}

void HangarWater::Update()
{
    std::vector<glm::vec3> vertices = m_Mesh->GetVertices();
    const float time = Engine::Time::TimeSinceStart();
    for (glm::vec3& vertex : vertices)
    {
        // Each height comes from x, z and the time, not from the last height, so no error builds
        // up.
        vertex.y = HeightAt(vertex.x, vertex.z, time);
    }
    m_Mesh->SetVertices(std::move(vertices));
    // Normals depend on the new positions, so this follows SetVertices.
    m_Mesh->RecalculateNormals();
}

} // namespace Brelto::Tidewake::Gameplay
