#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace Brelto::Tidewake::Earth
{

class SegmentOnSphere
{
public:
    // Points on the chord from a towards b, `spacing` apart, starting at a; b itself only when it falls on a
    // step. Callers project them onto the sphere.
    static std::vector<glm::vec3> GetPointsBetween(const glm::vec3& a, const glm::vec3& b, float spacing);
};

} // namespace Brelto::Tidewake::Earth
