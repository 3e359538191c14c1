/*
 * Pairs a mesh with a material and chooses what to draw: the given mesh as it stands, or a private
 * copy with its blend shapes applied. Setting a weight only records it; GetDrawnMesh makes or
 * refreshes the copy when a weight or the source mesh's version has changed.
 */
#include "engine/Render/MeshRenderer.h"

#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"

#include <algorithm>
#include <string>

namespace Engine
{

MeshRenderer::MeshRenderer() : m_Material(Material::Create(ShaderType::Lit)) {}

// A null material is replaced by a new Lit one; a null mesh is kept and draws as an empty mesh.
MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : m_Mesh(std::move(mesh)), m_Material(material ? std::move(material) : Material::Create(ShaderType::Lit))
{
}

MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh)
{
    m_Mesh = std::move(mesh);
    // Weights are stored by shape index, which has no meaning for another mesh, so they go
    // together with the old copy.
    m_Weights.clear();
    m_Deformed.reset();
    m_WeightsChanged = true;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight)
{
    if (!m_Mesh || index < 0 || index >= m_Mesh->GetBlendShapeCount())
    {
        return;
    }
    // The list grows only as far as the highest index set; ApplyBlendShapes counts missing weights
    // as 0.
    if (m_Weights.size() <= static_cast<std::size_t>(index))
    {
        m_Weights.resize(static_cast<std::size_t>(index) + 1, 0.0f);
    }
    if (m_Weights[static_cast<std::size_t>(index)] != weight)
    {
        m_Weights[static_cast<std::size_t>(index)] = weight;
        m_WeightsChanged = true;
    }
}

float MeshRenderer::GetBlendShapeWeight(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < m_Weights.size()
               ? m_Weights[static_cast<std::size_t>(index)]
               : 0.0f;
}

bool MeshRenderer::SetBlendShapeWeight(const std::string& name, float weight)
{
    const int index = m_Mesh ? m_Mesh->GetBlendShapeIndex(name) : -1;
    if (index < 0)
    {
        return false;
    }
    SetBlendShapeWeight(index, weight);
    return true;
}

const Mesh& MeshRenderer::GetDrawnMesh()
{
    if (!m_Mesh)
    {
        static const Mesh empty;
        return empty;
    }
    // With all weights at 0 the source mesh and its GPU buffers are used directly, and an existing
    // copy is kept for later.
    const bool deformed = std::any_of(m_Weights.begin(), m_Weights.end(), [](float w) { return w != 0.0f; });
    if (!deformed)
    {
        return *m_Mesh;
    }
    if (!m_Deformed)
    {
        m_Deformed = std::make_unique<Mesh>(*m_Mesh);
        m_Deformed->MarkDynamic();
        m_WeightsChanged = true;
    }
    if (m_WeightsChanged || m_DeformedFromVersion != m_Mesh->GetVersion())
    {
        // Assignment brings over changed triangles and colours but also the source's dynamic flag,
        // so the copy is marked again.
        if (m_DeformedFromVersion != m_Mesh->GetVersion())
        {
            *m_Deformed = *m_Mesh;
            m_Deformed->MarkDynamic();
        }
        std::vector<glm::vec3> positions;
        std::vector<glm::vec3> normals;
        m_Mesh->ApplyBlendShapes(m_Weights, positions, normals);
        m_Deformed->SetVertices(std::move(positions));
        m_Deformed->SetNormals(std::move(normals));
        m_DeformedFromVersion = m_Mesh->GetVersion();
        m_WeightsChanged = false;
    }
    return *m_Deformed;
}

} // namespace Engine
