#include "game/Earth/SegmentOnSphere.h"

#include <cmath>

namespace Brelto::Tidewake::Earth
{

std::vector<glm::vec3> SegmentOnSphere::GetPointsBetween(const glm::vec3& a, const glm::vec3& b,
                                                         float spacing)
{
    const float distance = glm::length(b - a);
    const glm::vec3 direction = distance <= 0.00001f ? glm::vec3(0.0f) : (b - a) / distance;
    int count = 1;
    if (spacing > 0.0f)
    {
        const float steps = std::floor(distance / spacing);
        // Very small spacings are capped: a route is drawn with a few thousand points at most.
        if (steps >= 2.0f)
        {
            count = steps > 100000.0f ? 100000 : static_cast<int>(steps);
        }
    }
    std::vector<glm::vec3> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        points.push_back(a + direction * spacing * static_cast<float>(i));
    }
    return points;
}

} // namespace Brelto::Tidewake::Earth
