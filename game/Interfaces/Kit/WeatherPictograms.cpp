/*
 * Draws the weather and wind pictures from signed distance functions and polygons, and registers
 * them with the sprite library by name. A distance is negative inside a shape, zero on its edge
 * and positive outside, which lets shapes be joined, cut and grown by plain arithmetic. Each
 * picture function makes a Canvas of the asked pixel size, fills shapes from back to front and
 * returns the bitmap. Coordinates stay in unit space until Canvas turns them into pixels.
 */
#include "game/Interfaces/Kit/WeatherPictograms.h"

#include "engine/UI/BitmapPainter.h"
#include "engine/UI/SpriteLibrary.h"
#include "game/Interfaces/Kit/Style.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using Engine::Color;
using Engine::UI::Bitmap;
using Engine::UI::BitmapPainter;
using Distance = std::function<float(glm::vec2)>;

// The position in this list is the number of barbs on the arrow, from none for the first name to
// four for the last, so reordering the names changes their pictures.
constexpr const char* WIND_NAMES[] = {"Wind-Calm", "Wind-Breeze", "Wind-Fresh", "Wind-Strong", "Wind-Gale"};

// Shapes in unit coordinates (0..1 across the picture, y down), measured in pixels by the painter.
struct Canvas
{
    Bitmap m_Bitmap;
    float m_Size = 0.0f;

    explicit Canvas(int size) : m_Size(static_cast<float>(size)) { m_Bitmap.Resize(size, size); }

    // Scales each pixel position down to unit space, and the distance back up to pixels. A
    // positive grow moves the edge outwards: 0.025 at size 200 widens the shape by 5 pixels on
    // every side.
    void Fill(const Distance& unitDistance, const Color& color, float grow = 0.0f)
    {
        BitmapPainter painter(m_Bitmap);
        const float size = m_Size;
        painter.FillDistance([&](glm::vec2 p) { return (unitDistance(p / size) - grow) * size; }, color);
    }
    // Takes the points by value, since they are scaled to pixels in place.
    void Polygon(std::vector<glm::vec2> points, const Color& color)
    {
        for (auto& point : points)
        {
            point *= m_Size;
        }
        BitmapPainter(m_Bitmap).Polygon(points, color);
    }
};

float Circle(glm::vec2 p, glm::vec2 center, float radius)
{
    return glm::length(p - center) - radius;
}

// Distance to the segment from a to b, less the radius, which gives a stroke with round ends. The
// points a and b must differ, or the division is zero by zero.
float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius)
{
    const glm::vec2 ab = b - a;
    // The position of the nearest point along the segment, clamped so that points beyond an end
    // measure to that end. For a = (0.14, 0.5), b = (0.66, 0.5) and p = (0.40, 0.53), h is 0.5 and
    // the distance 0.03.
    const float h = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - a - ab * h) - radius;
}

// A cloud of three puffs on a flat base, `scale` of the picture, its middle at `center`.
Distance Cloud(glm::vec2 center, float scale)
{
    return [=](glm::vec2 p)
    {
        const glm::vec2 q = (p - center) / scale;
        // The smallest distance joins the shapes into one. The capsule and the two outer puffs all
        // reach down to 0.19, which makes the base flat.
        const float d =
            std::min({Circle(q, {-0.20f, 0.02f}, 0.17f), Circle(q, {0.02f, -0.09f}, 0.22f),
                      Circle(q, {0.20f, 0.04f}, 0.15f), Capsule(q, {-0.26f, 0.10f}, {0.26f, 0.10f}, 0.09f)});
        // Back to picture units, so that a grow given to Fill is equally wide at every cloud
        // scale. The scale must be above zero.
        return d * scale;
    };
}

void DrawCloud(Canvas& canvas, glm::vec2 center, float scale, const Color& face)
{
    // The rim is the same cloud grown by 0.025 and must be filled before the face, which covers
    // all but its edge.
    canvas.Fill(Cloud(center, scale), Style::WEATHER_CLOUD_RIM, 0.025f);
    canvas.Fill(Cloud(center, scale), face);
}

void DrawSun(Canvas& canvas, glm::vec2 center, float scale)
{
    for (int ray = 0; ray < 8; ++ray)
    {
        // Steps of an eighth of a turn, in radians, so eight rays close the circle.
        const float angle = static_cast<float>(ray) * 0.785398f;
        const glm::vec2 direction(std::cos(angle), std::sin(angle));
        canvas.Fill(
            [=](glm::vec2 p)
            {
                // With its round end a ray begins at 0.275 of the scale, just clear of the rim at
                // 0.25, and ends at 0.475, which still fits the picture at scale 1 from the
                // middle.
                return Capsule(p, center + direction * (0.31f * scale), center + direction * (0.44f * scale),
                               0.035f * scale);
            },
            Style::WEATHER_SUN);
    }
    canvas.Fill([=](glm::vec2 p) { return Circle(p, center, 0.25f * scale); }, Style::WEATHER_SUN_RIM);
    canvas.Fill([=](glm::vec2 p) { return Circle(p, center, 0.22f * scale); }, Style::WEATHER_SUN);
}

void DrawMoon(Canvas& canvas, glm::vec2 center, float scale)
{
    canvas.Fill(
        [=](glm::vec2 p)
        {
            // The larger of one distance and the negated other cuts the second circle out of the
            // first. The cut lies up and to the right, as y points down, and leaves a crescent
            // thickest at the lower left.
            return std::max(Circle(p, center, 0.30f * scale),
                            -Circle(p, center + glm::vec2(0.16f, -0.10f) * scale, 0.25f * scale));
        },
        Style::WEATHER_MOON);
}

// Slanted strokes under a cloud: rain drops, or a storm's driven rain.
void DrawStreaks(Canvas& canvas, int count, float length, float width, const Color& color)
{
    for (int k = 0; k < count; ++k)
    {
        // Spreads the strokes evenly from 0.30 to 0.72: three of them stand at 0.30, 0.51 and
        // 0.72. The max keeps a single stroke from dividing by zero.
        const float x = 0.30f + static_cast<float>(k) * (0.42f / static_cast<float>(std::max(count - 1, 1)));
        canvas.Fill(
            [=](glm::vec2 p) {
                return Capsule(p, {x + 0.04f, 0.66f}, {x - 0.04f, 0.66f + length}, width);
            },
            color);
    }
}

Bitmap Sunny(int size)
{
    Canvas canvas(size);
    DrawSun(canvas, {0.5f, 0.5f}, 1.0f);
    return canvas.m_Bitmap;
}

Bitmap ClearNight(int size)
{
    Canvas canvas(size);
    DrawMoon(canvas, {0.48f, 0.52f}, 1.1f);
    return canvas.m_Bitmap;
}

Bitmap FewClouds(int size)
{
    Canvas canvas(size);
    // The sun comes first so that the cloud covers its lower right part.
    DrawSun(canvas, {0.38f, 0.38f}, 0.78f);
    DrawCloud(canvas, {0.58f, 0.62f}, 0.80f, Style::WEATHER_CLOUD);
    return canvas.m_Bitmap;
}

Bitmap FewCloudsNight(int size)
{
    Canvas canvas(size);
    DrawMoon(canvas, {0.38f, 0.38f}, 0.85f);
    DrawCloud(canvas, {0.58f, 0.62f}, 0.80f, Style::WEATHER_CLOUD);
    return canvas.m_Bitmap;
}

Bitmap Cloudy(int size)
{
    Canvas canvas(size);
    // The grey cloud lies behind; the front cloud's rim separates the two where they overlap.
    DrawCloud(canvas, {0.62f, 0.40f}, 0.75f, Style::WEATHER_CLOUD_GREY);
    DrawCloud(canvas, {0.45f, 0.60f}, 0.95f, Style::WEATHER_CLOUD);
    return canvas.m_Bitmap;
}

Bitmap Rain(int size)
{
    Canvas canvas(size);
    DrawCloud(canvas, {0.5f, 0.42f}, 1.0f, Style::WEATHER_CLOUD_GREY);
    DrawStreaks(canvas, 3, 0.14f, 0.035f, Style::WEATHER_RAIN);
    return canvas.m_Bitmap;
}

Bitmap Fog(int size)
{
    Canvas canvas(size);
    DrawCloud(canvas, {0.5f, 0.36f}, 0.85f, Style::WEATHER_CLOUD_GREY);
    // Each row holds a band's left end, right end and height. The round ends add 0.04 on either
    // side, so the first band runs from 0.12 to 0.76.
    const float bands[][3] = {{0.16f, 0.72f, 0.60f}, {0.26f, 0.86f, 0.72f}, {0.12f, 0.66f, 0.84f}};
    for (const auto& band : bands)
    {
        canvas.Fill(
            [=](glm::vec2 p) {
                return Capsule(p, {band[0], band[2]}, {band[1], band[2]}, 0.04f);
            },
            Style::WEATHER_FOG);
    }
    return canvas.m_Bitmap;
}

Bitmap Storm(int size)
{
    Canvas canvas(size);
    DrawCloud(canvas, {0.5f, 0.40f}, 1.0f, Style::WEATHER_CLOUD_DARK);
    DrawStreaks(canvas, 4, 0.22f, 0.03f, Style::WEATHER_RAIN);
    return canvas.m_Bitmap;
}

Bitmap Thunderstorm(int size)
{
    Canvas canvas(size);
    DrawCloud(canvas, {0.5f, 0.38f}, 1.0f, Style::WEATHER_CLOUD_DARK);
    // The bolt starts at 0.52, above the cloud's base at 0.57, so it has to be drawn after the
    // cloud to appear in front of it.
    canvas.Polygon({{0.52f, 0.52f},
                    {0.38f, 0.74f},
                    {0.49f, 0.74f},
                    {0.42f, 0.94f},
                    {0.64f, 0.66f},
                    {0.53f, 0.66f},
                    {0.61f, 0.52f}},
                   Style::WEATHER_BOLT);
    return canvas.m_Bitmap;
}

// The wind arrow with `barbs` barbs at its tail.
Engine::UI::SpriteLibrary::Pictogram Wind(int barbs)
{
    return [barbs](int size)
    {
        Canvas canvas(size);
        canvas.Fill(
            [](glm::vec2 p) {
                return Capsule(p, {0.14f, 0.5f}, {0.66f, 0.5f}, 0.045f);
            },
            Style::WIND_ARROW);
        // The head starts at 0.58, before the shaft's end at 0.66, so the two overlap without a
        // gap.
        canvas.Polygon({{0.58f, 0.30f}, {0.90f, 0.5f}, {0.58f, 0.70f}}, Style::WIND_ARROW);
        for (int k = 0; k < barbs; ++k)
        {
            // Barbs step from the tail towards the head. The fourth stands at 0.46, still clear of
            // the head; a sixth, at 0.66, would run into it.
            const float x = 0.16f + static_cast<float>(k) * 0.10f;
            canvas.Fill(
                [=](glm::vec2 p) {
                    return Capsule(p, {x, 0.5f}, {x - 0.08f, 0.24f}, 0.035f);
                },
                Style::WIND_ARROW);
        }
        return canvas.m_Bitmap;
    };
}
} // namespace

const std::vector<std::string>& WeatherPictograms::Names()
{
    // Built on the first call and kept, so the returned reference stays valid. The weather names
    // are written out here and again in Install, so a new picture must be added to both.
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> all = {
            "Weather-Sunny",       "Weather-ClearNight", "Weather-FewClouds", "Weather-FewCloudsNight",
            "Weather-Cloudy",      "Weather-Rain",       "Weather-Fog",       "Weather-Storm",
            "Weather-Thunderstorm"};
        all.insert(all.end(), std::begin(WIND_NAMES), std::end(WIND_NAMES));
        return all;
    }();
    return names;
}

void WeatherPictograms::Install()
{
    auto& sprites = Engine::UI::SpriteLibrary::Instance();
    sprites.RegisterPictogram("Weather-Sunny", Sunny);
    sprites.RegisterPictogram("Weather-ClearNight", ClearNight);
    sprites.RegisterPictogram("Weather-FewClouds", FewClouds);
    sprites.RegisterPictogram("Weather-FewCloudsNight", FewCloudsNight);
    sprites.RegisterPictogram("Weather-Cloudy", Cloudy);
    sprites.RegisterPictogram("Weather-Rain", Rain);
    sprites.RegisterPictogram("Weather-Fog", Fog);
    sprites.RegisterPictogram("Weather-Storm", Storm);
    sprites.RegisterPictogram("Weather-Thunderstorm", Thunderstorm);
    for (int k = 0; k < static_cast<int>(std::size(WIND_NAMES)); ++k)
    {
        // The index serves as the barb count, and Wind returns a separate drawing function for
        // each name.
        sprites.RegisterPictogram(WIND_NAMES[k], Wind(k));
    }
}

} // namespace Brelto::Tidewake::Interfaces
