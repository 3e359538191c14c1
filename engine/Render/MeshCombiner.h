#pragma once

#include "engine/Math/Mathf.h"

#include <array>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace Engine
{

class Mesh;

// Gathers many small coloured parts into one mesh, so that a model built in code is one draw call. Every
// part brings its own vertices (hard edges between parts); triangles are turned to face along the normals
// of their corners, so callers give outward normals and need not care for the winding.
class MeshCombiner
{
public:
    // A (segmentsU + 1) x (segmentsV + 1) grid of point(u, v), u and v in 0..1, one colour per vertex.
    // Normals come from the surface's slopes: cross(dP/du, dP/dv) x normalSign (-1 turns them over).
    void AddSurface(int segmentsU, int segmentsV, const std::function<glm::vec3(float, float)>& point,
                    const std::function<Color(float, float)>& color, float normalSign = 1.0f);
    // A flat convex polygon facing `normal` (corners in any rotational order).
    void AddPolygon(const std::vector<glm::vec3>& corners, glm::vec3 normal, Color color);
    // A closed solid of two quads: corners 0-3 the bottom outline, 4-7 the top outline above them in the
    // same order. Faces point away from the solid's centre; the top face takes `topColor`.
    void AddPrism(const std::array<glm::vec3, 8>& corners, Color sideColor, Color topColor);
    // Another mesh moved by `transform` (its normals by the inverse transpose); `color` replaces the
    // mesh's vertex colours.
    void AddMesh(const Mesh& mesh, const glm::mat4& transform, Color color);

    std::size_t GetVertexCount() const { return m_Positions.size(); }
    std::size_t GetTriangleCount() const { return m_Indices.size() / 3; }
    std::shared_ptr<Mesh> Build() const;

private:
    // Appends a triangle whose front faces along the mean of its corners' normals.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    std::vector<glm::vec3> m_Positions;
    std::vector<glm::vec3> m_Normals;
    std::vector<Color> m_Colors;
    std::vector<std::uint32_t> m_Indices;
};

} // namespace Engine
