/*
 * Builds a flat ribbon mesh along a list of points. GenerateLine first derives a direction and a
 * sideways vector per point, then places two vertices per point, using Intersection to join the
 * edges at inner corners, and finally links neighbouring pairs with triangles. The working vectors
 * are static and overwritten by each call, so two calls must not overlap.
 */
#include "game/Tools/LineBuilder.h"

namespace Brelto::Tidewake::Tools
{

float LineBuilder::m_LineThickness = 0.1f;
std::vector<glm::vec3> LineBuilder::m_Points;
std::vector<glm::vec3> LineBuilder::m_LocalUps;
std::vector<glm::vec3> LineBuilder::m_Directions;
std::vector<glm::vec3> LineBuilder::m_DirectionsCross;

namespace
{
// Returns zero for a vector too short to have a usable direction, which avoids dividing by zero
// when two points coincide.
glm::vec3 NormalizedOrZero(const glm::vec3& vector)
{
    const float length = glm::length(vector);
    return length < 0.00001f ? glm::vec3(0.0f) : vector / length;
}

// Directions whose cross product is this small are treated as parallel: the mitre would fly off to a
// far-away point, so the corner takes the plain side offset instead.
constexpr float PARALLEL_TOLERANCE = 1e-6f;

glm::vec3 Intersection(const glm::vec3& q1, const glm::vec3& d1, const glm::vec3& q2, const glm::vec3& d2)
{
    const glm::vec3 cross = glm::cross(d1, d2);
    const float crossLengthSquared = glm::dot(cross, cross);
    // For unit directions this value is the squared sine of the angle between them, so the limit
    // is met below about 0.001 radians. The zero vector returned then stands for "no crossing".
    if (crossLengthSquared < PARALLEL_TOLERANCE)
    {
        return glm::vec3(0.0f);
    }
    // Distance along d1 to the crossing. With q1 (0,0,0), d1 (1,0,0), q2 (2,-1,0) and d2 (0,1,0),
    // s is 2 and the result is (2,0,0).
    const float s = glm::dot(glm::cross(q2 - q1, d2), cross) / crossLengthSquared;
    return q1 + d1 * s;
}
} // namespace

LineMeshData LineBuilder::GenerateLine(const std::vector<glm::vec3>& points,
                                       const std::vector<glm::vec3>& localUps, float lineThickness)
{
    m_Points = points;
    m_LocalUps = localUps;
    m_LineThickness = lineThickness;
    m_Directions.clear();
    m_DirectionsCross.clear();

    LineMeshData mesh;
    const std::size_t n = points.size();
    if (n < 2 || localUps.size() < n)
    {
        return mesh;
    }

    m_Directions.resize(n);
    for (std::size_t i = 0; i + 1 < n; ++i)
    {
        m_Directions[i] = NormalizedOrZero(points[i + 1] - points[i]);
    }
    // The last point starts no segment, so it takes the direction of the one before it.
    m_Directions[n - 1] = m_Directions[n - 2];

    m_DirectionsCross.resize(n);
    for (std::size_t i = 0; i < n; ++i)
    {
        m_DirectionsCross[i] = NormalizedOrZero(glm::cross(m_Directions[i], localUps[i]));
    }

    mesh.m_Vertices.resize(2 * n);
    mesh.m_Uvs.resize(2 * n);
    for (std::size_t i = 0; i < n; ++i)
    {
        for (int side = 0; side < 2; ++side)
        {
            const float offset = side == 0 ? lineThickness : -lineThickness;
            const glm::vec3 plain = points[i] + m_DirectionsCross[i] * offset;
            glm::vec3 vertex = plain;
            // Only inner points have a segment on both sides to join; the two ends keep the plain
            // offset.
            if (i > 0 && i + 1 < n)
            {
                const glm::vec3 previous = points[i - 1] + m_DirectionsCross[i - 1] * offset;
                vertex = Intersection(previous, m_Directions[i - 1], plain, m_Directions[i]);
                // Catches the zero vector that Intersection gives for parallel edges, as on a
                // straight stretch, and keeps the plain offset there.
                if (glm::dot(vertex, vertex) < 1e-10f)
                {
                    vertex = plain;
                }
            }
            mesh.m_Vertices[2 * i + static_cast<std::size_t>(side)] = vertex;
            // Both sides share u = i / n, so four points get 0, 0.25, 0.5 and 0.75; u stays below
            // 1.
            mesh.m_Uvs[2 * i + static_cast<std::size_t>(side)] =
                glm::vec2(static_cast<float>(2 * i) / static_cast<float>(2 * n), 0.0f);
        }
    }

    mesh.m_Triangles.reserve(6 * (n - 1));
    for (std::uint32_t i = 0; i + 1 < n; ++i)
    {
        // Even indices lie on the positive side and odd ones on the negative. The first segment
        // gives triangles 0,3,1 and 0,2,3, which share the diagonal 0-3 and have the same winding.
        const std::uint32_t base = 2 * i;
        mesh.m_Triangles.insert(mesh.m_Triangles.end(), {base, base + 3, base + 1, base, base + 2, base + 3});
    }
    return mesh;
}

} // namespace Brelto::Tidewake::Tools
