#pragma once

#include "engine/Math/Mathf.h"
#include "engine/UI/Bitmap.h"

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Engine::UI
{

// Draws antialiased shapes onto an RGBA bitmap on the CPU, compositing straight-alpha "over": the tools
// for pictures drawn in code (a game's pictograms, say). Coordinates are pixels from the top-left.
class BitmapPainter
{
public:
    explicit BitmapPainter(Bitmap& bitmap) : m_Bitmap(bitmap) {}

    void Blend(int x, int y, const Color& color, float coverage);
    // Fills the shape given by its signed distance (in pixels, negative inside).
    void FillDistance(const std::function<float(glm::vec2)>& distance, const Color& color);
    void Circle(glm::vec2 center, float radius, const Color& color);
    void Ring(glm::vec2 center, float radius, float width, const Color& color);
    // Convex or concave polygon, by 4 x 4 supersampling.
    void Polygon(const std::vector<glm::vec2>& points, const Color& color);
    // Draws a white-on-transparent glyph bitmap tinted with `color`, centred on `center`.
    void Glyph(const Bitmap& glyph, glm::vec2 center, const Color& color);

    // The first of `names` the icon font has, as a white glyph about `pixelSize` tall; empty when none.
    static Bitmap IconGlyph(const std::vector<std::string>& names, int pixelSize);

private:
    static bool Contains(const std::vector<glm::vec2>& points, glm::vec2 p);

    Bitmap& m_Bitmap;
};

} // namespace Engine::UI
