/*
 * Accumulates surfaces, polygons, prisms and transformed meshes into common arrays of positions,
 * normals, colours and indices, which Build turns into one Mesh. A part's indices count on from
 * the vertices already stored; its vertices are appended first and its index triples then go
 * through AddTriangle. That helper decides the winding from the vertex normals, so corners and
 * normals must be in the arrays before it is called.
 */
#include "engine/Render/MeshCombiner.h"

#include "engine/Render/Mesh.h"
#include "engine/Render/MeshBuilder.h"

#include <algorithm>

namespace Engine
{

namespace
{
glm::vec3 SafeNormalize(glm::vec3 v, glm::vec3 fallback)
{
    const float length = glm::length(v);
    return length > 1e-9f ? v / length : fallback;
}
} // namespace

void MeshCombiner::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    const glm::vec3 face = glm::cross(m_Positions[b] - m_Positions[a], m_Positions[c] - m_Positions[a]);
    if (glm::dot(face, face) < 1e-16f)
    {
        // Collapsed corners (a pointed bow, the head of a sail) would only cost a draw slot.
        return;
    }
    const glm::vec3 wanted = m_Normals[a] + m_Normals[b] + m_Normals[c];
    // Corners (0, 0, 0), (1, 0, 0) and (0, 0, 1) with up normals give face (0, -1, 0); its dot
    // product with (0, 3, 0) is -3, so b and c are swapped.
    if (glm::dot(face, wanted) >= 0.0f)
    {
        m_Indices.insert(m_Indices.end(), {a, b, c});
    }
    else
    {
        m_Indices.insert(m_Indices.end(), {a, c, b});
    }
}

void MeshCombiner::AddSurface(int segmentsU, int segmentsV,
                              const std::function<glm::vec3(float, float)>& point,
                              const std::function<Color(float, float)>& color, float normalSign)
{
    segmentsU = std::max(segmentsU, 1);
    segmentsV = std::max(segmentsV, 1);
    const auto base = static_cast<std::uint32_t>(m_Positions.size());
    // Slopes are taken a little inside the patch, where pointed ends (a bow, a sail's head) still have a
    // width and so a direction.
    constexpr float STEP = 1e-3f;
    for (int j = 0; j <= segmentsV; ++j)
    {
        for (int i = 0; i <= segmentsU; ++i)
        {
            const float u = static_cast<float>(i) / static_cast<float>(segmentsU);
            const float v = static_cast<float>(j) / static_cast<float>(segmentsV);
            // The slope point is held within 0.004..0.996, so a step of 0.001 either way stays
            // inside the patch; the position itself still uses the exact u and v.
            const float su = std::clamp(u, 4.0f * STEP, 1.0f - 4.0f * STEP);
            const float sv = std::clamp(v, 4.0f * STEP, 1.0f - 4.0f * STEP);
            const glm::vec3 du = point(su + STEP, sv) - point(su - STEP, sv);
            const glm::vec3 dv = point(su, sv + STEP) - point(su, sv - STEP);
            m_Positions.push_back(point(u, v));
            m_Normals.push_back(SafeNormalize(glm::cross(du, dv) * normalSign, glm::vec3(0.0f, 1.0f, 0.0f)));
            m_Colors.push_back(color(u, v));
        }
    }
    const auto row = static_cast<std::uint32_t>(segmentsU + 1);
    for (int j = 0; j < segmentsV; ++j)
    {
        for (int i = 0; i < segmentsU; ++i)
        {
            const std::uint32_t v00 =
                base + static_cast<std::uint32_t>(j) * row + static_cast<std::uint32_t>(i);
            AddTriangle(v00, v00 + 1, v00 + row);
            AddTriangle(v00 + 1, v00 + row + 1, v00 + row);
        }
    }
}

void MeshCombiner::AddPolygon(const std::vector<glm::vec3>& corners, glm::vec3 normal, Color color)
{
    if (corners.size() < 3)
    {
        return;
    }
    const auto base = static_cast<std::uint32_t>(m_Positions.size());
    normal = SafeNormalize(normal, glm::vec3(0.0f, 1.0f, 0.0f));
    for (const glm::vec3& corner : corners)
    {
        m_Positions.push_back(corner);
        m_Normals.push_back(normal);
        m_Colors.push_back(color);
    }
    // A fan from the first corner: five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4), which
    // fits the outline only if it is convex.
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i)
    {
        AddTriangle(base, base + i, base + i + 1);
    }
}

void MeshCombiner::AddPrism(const std::array<glm::vec3, 8>& corners, Color sideColor, Color topColor)
{
    glm::vec3 centre(0.0f);
    for (const glm::vec3& corner : corners)
    {
        centre += corner / 8.0f;
    }
    const auto face = [&](std::vector<glm::vec3> quad, Color color)
    {
        glm::vec3 middle(0.0f);
        for (const glm::vec3& corner : quad)
        {
            middle += corner * 0.25f;
        }
        // The cross product's sign depends on the corner order, so it is turned to point from the
        // solid's centre towards the middle of the face.
        glm::vec3 normal = glm::cross(quad[1] - quad[0], quad[2] - quad[0]);
        if (glm::dot(normal, middle - centre) < 0.0f)
        {
            normal = -normal;
        }
        AddPolygon(quad, normal, color);
    };
    face({corners[0], corners[1], corners[2], corners[3]}, sideColor);
    face({corners[4], corners[5], corners[6], corners[7]}, topColor);
    for (int i = 0; i < 4; ++i)
    {
        // The last side wraps round: i = 3 joins corners 3, 0, 4 and 7.
        const int next = (i + 1) % 4;
        face({corners[i], corners[next], corners[next + 4], corners[i + 4]}, sideColor);
    }
}

void MeshCombiner::AddMesh(const Mesh& mesh, const glm::mat4& transform, Color color)
{
    const auto base = static_cast<std::uint32_t>(m_Positions.size());
    // The inverse transpose keeps normals at right angles to a stretched surface: a scale of (2,
    // 1, 1) turns (1, 1, 0) into (0.5, 1, 0), still perpendicular to the stretched edge (2, -1,
    // 0). The transform must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    const auto& positions = mesh.GetVertices();
    const auto& normals = mesh.GetNormals();
    for (std::size_t i = 0; i < positions.size(); ++i)
    {
        m_Positions.push_back(glm::vec3(transform * glm::vec4(positions[i], 1.0f)));
        const glm::vec3 normal = i < normals.size() ? normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
        m_Normals.push_back(SafeNormalize(normalMatrix * normal, glm::vec3(0.0f, 1.0f, 0.0f)));
        m_Colors.push_back(color);
    }
    const auto& indices = mesh.GetTriangles();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        // A mirroring transform reverses the winding; AddTriangle sets it right from the
        // transformed normals.
        AddTriangle(base + indices[i], base + indices[i + 1], base + indices[i + 2]);
    }
}

// The arrays are copied, so more parts can be added and Build called again. No texture coordinates
// are passed, so they draw as (0, 0).
std::shared_ptr<Mesh> MeshCombiner::Build() const
{
    return MeshBuilder::Create(m_Positions, m_Normals, m_Colors, {}, m_Indices);
}

} // namespace Engine
