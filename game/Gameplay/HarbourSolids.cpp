/*
 * Tests world points and segments against a list of boxes that stay fixed in the model's space.
 * Both queries first bring their points into that space with the inverse of the current world
 * matrix, so the boxes need no update when the object moves. The margin grows each box on all
 * sides and is measured in the model's units.
 */
#include "game/Gameplay/HarbourSolids.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Gameplay
{

namespace
{
// Strict comparisons: a point exactly on a grown face counts as outside.
bool Inside(glm::vec3 point, const HarbourSolids::Box& box, float margin)
{
    return glm::all(glm::greaterThan(point, box.m_Min - margin)) &&
           glm::all(glm::lessThan(point, box.m_Max + margin));
}
} // namespace

float HarbourSolids::ClearShare(glm::vec3 from, glm::vec3 to, float margin) const
{
    const glm::mat4 toLocal = glm::inverse(GetTransform().WorldMatrix());
    const glm::vec3 start = glm::vec3(toLocal * glm::vec4(from, 1.0f));
    // Left unnormalised, so distances along it come out directly as shares of the segment.
    const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(to, 1.0f)) - start;
    float share = 1.0f;
    for (const Box& box : m_Boxes)
    {
        if (Inside(start, box, margin))
        {
            continue;
        }
        // The segment's entry into the grown box, by the three pairs of faces.
        float enter = 0.0f;
        // Starting from the best share so far rules out boxes that are entered later than one
        // already found.
        float leave = share;
        for (int axis = 0; axis < 3 && enter <= leave; ++axis)
        {
            const float low = box.m_Min[axis] - margin;
            const float high = box.m_Max[axis] + margin;
            // A segment parallel to these faces never crosses them, so it either stays between
            // them or misses the box; leave = -1 marks the miss and ends the loop.
            if (std::abs(direction[axis]) < 1e-6f)
            {
                if (start[axis] <= low || start[axis] >= high)
                {
                    leave = -1.0f;
                }
                continue;
            }
            // With faces at 3 and 7, a start at 0 and a direction of 12, the segment is inside
            // from 0.25 to 0.58.
            float a = (low - start[axis]) / direction[axis];
            float b = (high - start[axis]) / direction[axis];
            if (a > b)
            {
                std::swap(a, b);
            }
            enter = std::max(enter, a);
            leave = std::min(leave, b);
        }
        if (enter <= leave)
        {
            share = std::min(share, enter);
        }
    }
    return std::clamp(share, 0.0f, 1.0f);
}

bool HarbourSolids::Contains(glm::vec3 point, float margin) const
{
    const glm::vec3 local = glm::vec3(glm::inverse(GetTransform().WorldMatrix()) * glm::vec4(point, 1.0f));
    return std::any_of(m_Boxes.begin(), m_Boxes.end(),
                       [&](const Box& box) { return Inside(local, box, margin); });
}

} // namespace Brelto::Tidewake::Gameplay
