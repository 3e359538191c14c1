/*
 * Keeps the corner and size arithmetic used for interface rectangles. Intersect and Bounds work on
 * minimum and maximum corners and turn the result back into a position and size through
 * FromMinMax, which takes its corners as already ordered.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <initializer_list>

namespace Engine::UI
{

// Axis-aligned rectangle: x and y are its minimum corner (bottom-left, the y axis points up).
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside here, whereas Overlaps compares strictly, so rectangles that merely
    // touch do not overlap.
    bool Contains(glm::vec2 point) const
    {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    bool Overlaps(const Rect& other) const
    {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
    Rect Intersect(const Rect& other) const
    {
        const glm::vec2 low = glm::max(Min(), other.Min());
        const glm::vec2 high = glm::min(Max(), other.Max());
        // Raising `high` to `low` gives separate rectangles a zero size, not a negative one: spans
        // 0 to 10 and 20 to 30 give low 20, high 10, and so width 0.
        return FromMinMax(low, glm::max(low, high));
    }
    static Rect FromMinMax(glm::vec2 low, glm::vec2 high)
    {
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    // The smallest rectangle holding this one's corners moved by `matrix` (a 2D affine transform).
    Rect Bounds(const glm::mat3& matrix) const
    {
        // Starting inverted lets the first corner set both limits.
        glm::vec2 low(INFINITY);
        glm::vec2 high(-INFINITY);
        for (const glm::vec2 corner : {Min(), glm::vec2(x + width, y), Max(), glm::vec2(x, y + height)})
        {
            const glm::vec2 point = glm::vec2(matrix * glm::vec3(corner, 1.0f));
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        return FromMinMax(low, high);
    }
    bool operator==(const Rect&) const = default;
};

} // namespace Engine::UI
