#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace Brelto::Tidewake::Tools
{

// The ribbon mesh that draws a route: two vertices per point, mitred at the corners.
struct LineMeshData
{
    std::vector<glm::vec3> m_Vertices;
    std::vector<glm::vec2> m_Uvs;
    std::vector<std::uint32_t> m_Triangles;
};

class LineBuilder
{
public:
    // Builds the ribbon of half-width `lineThickness` through `points`, each side perpendicular to the
    // direction and to the point's local up. Needs at least two points (fewer give an empty mesh) and as
    // many ups as points.
    static LineMeshData GenerateLine(const std::vector<glm::vec3>& points,
                                     const std::vector<glm::vec3>& localUps, float lineThickness);

    // Working data of the last line built.
    static float m_LineThickness;
    static std::vector<glm::vec3> m_Points;
    static std::vector<glm::vec3> m_LocalUps;
    static std::vector<glm::vec3> m_Directions;
    static std::vector<glm::vec3> m_DirectionsCross;
};

} // namespace Brelto::Tidewake::Tools
