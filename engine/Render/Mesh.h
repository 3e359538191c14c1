#pragma once

#include "engine/Math/Mathf.h"

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

// A named shape of a deformable mesh: per-vertex offsets that a weight of 100 adds in full.
struct BlendShape
{
    std::string m_Name;
    std::vector<glm::vec3> m_DeltaPositions;
    std::vector<glm::vec3> m_DeltaNormals;
};

// Triangles with per-vertex positions, normals, colours and texture coordinates, kept on the CPU (readable
// and writable at any time) and uploaded to the GPU when drawn after a change. A dynamic mesh is one
// rewritten every frame (the sea, particles); its buffers are updated in place. Triangles face the viewer
// when their corners run clockwise as seen from the front.
class Mesh
{
public:
    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    ~Mesh();

    void SetVertices(std::vector<glm::vec3> vertices);
    const std::vector<glm::vec3>& GetVertices() const { return m_Vertices; }
    std::size_t GetVertexCount() const { return m_Vertices.size(); }
    // Empty, or one per vertex; a missing attribute draws as up-facing normals, white, and (0, 0).
    void SetNormals(std::vector<glm::vec3> normals);
    const std::vector<glm::vec3>& GetNormals() const { return m_Normals; }
    void SetColors(std::vector<Color> colors);
    const std::vector<Color>& GetColors() const { return m_Colors; }
    void SetUVs(std::vector<glm::vec2> uvs);
    const std::vector<glm::vec2>& GetUVs() const { return m_UVs; }
    // Three indices per triangle. Throws std::out_of_range when an index names no vertex.
    void SetTriangles(std::vector<std::uint32_t> indices);
    const std::vector<std::uint32_t>& GetTriangles() const { return m_Indices; }
    void Clear();

    // Smooth normals: per vertex, the normalised sum of the face normals of its triangles.
    void RecalculateNormals();
    glm::vec3 GetBoundsMin() const;
    glm::vec3 GetBoundsMax() const;

    void MarkDynamic() { m_Dynamic = true; }
    bool IsDynamic() const { return m_Dynamic; }

    // Returns the shape's index. Offsets must be one per vertex (normals may be empty).
    int AddBlendShape(BlendShape shape);
    int GetBlendShapeCount() const { return static_cast<int>(m_BlendShapes.size()); }
    // -1 when there is no shape of that name.
    int GetBlendShapeIndex(const std::string& name) const;
    const BlendShape& GetBlendShape(int index) const
    {
        return m_BlendShapes.at(static_cast<std::size_t>(index));
    }
    // Positions and normals with each shape added at weight / 100 (weights 0 to 100, one per shape; missing
    // weights count as 0).
    void ApplyBlendShapes(const std::vector<float>& weights, std::vector<glm::vec3>& positions,
                          std::vector<glm::vec3>& normals) const;

    // Increases with every change of the vertex data.
    std::uint64_t GetVersion() const { return m_Version; }

    // A mesh whose vertices follow a simulation can be rewritten only when a frame draws it: the renderer
    // calls the refresher (when there is one) on every mesh it is about to draw, so a simulation run without
    // drawing never pays for the rewrite. A copy of the mesh has no refresher.
    void SetRefresher(std::function<void(Mesh&)> refresher) { m_Refresher = std::move(refresher); }
    void RefreshForDraw()
    {
        if (m_Refresher)
        {
            m_Refresher(*this);
        }
    }

    // GPU side, for the renderer.
    struct Gpu;
    Gpu& GetGpu() const;

private:
    void Touch() { ++m_Version; }

    std::vector<glm::vec3> m_Vertices;
    std::vector<glm::vec3> m_Normals;
    std::vector<Color> m_Colors;
    std::vector<glm::vec2> m_UVs;
    std::vector<std::uint32_t> m_Indices;
    std::vector<BlendShape> m_BlendShapes;
    bool m_Dynamic = false;
    std::uint64_t m_Version = 1;
    std::function<void(Mesh&)> m_Refresher;
    mutable std::unique_ptr<Gpu> m_Gpu;
};

} // namespace Engine
