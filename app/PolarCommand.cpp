/*
 * Samples NauticalController::GetKnotSpeedRatio over wind directions and sail angles and gives the
 * result as a CSV table on standard output, as a 1600 by 1000 PNG, or as both. RunPolarCommand
 * checks the options and builds one controller, which the table loop and WritePicture both read.
 * For the picture, BestSail searches the sail angles for each wind, the polar plot and the heat
 * map draw its answers as curves, and RatioColor keeps their colours in step with the scale below.
 * The drawing code counts wind in degrees off the bow and converts it before a query; the table
 * uses the controller's own angle.
 */
#include "app/PolarCommand.h"

#include "app/CommandLine.h"
#include "engine/Image/PixelCanvas.h"
#include "game/Gameplay/NauticalController.h"
#include "game/Interfaces/Kit/Style.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>

namespace Tidewake::App
{

namespace
{
using Brelto::Tidewake::Gameplay::NauticalController;
using Engine::Color;
using Engine::PixelCanvas;
namespace Style = Brelto::Tidewake::Interfaces::Style;

constexpr const char* DEGREE = "\u00B0";

constexpr const char* USAGE = "usage: tidewake polar [--out FILE.png] [--csv]\n";
// The sail range in whole degrees, shared by the search, the heat map and the table. The heat map
// divides by SAIL_MAX - SAIL_MIN, so the two must differ.
constexpr int SAIL_MIN = -180;
constexpr int SAIL_MAX = 0;

std::string Shortest(float value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text), value);
    // to_chars writes no terminating zero, so the string's end has to come from result.ptr.
    return std::string(text, result.ptr);
}

// Where the wind comes from, in degrees counter-clockwise from the bow (0 head wind, 90 on the port beam,
// 180 from astern), turned into the boat frame's "blows towards" angle.
float WindAngleFromOffBow(float offBow)
{
    // A head wind (0) becomes -90, blowing towards the stern, and a wind on the port beam (90)
    // becomes 0, blowing towards starboard. The result is not wrapped: 359 gives 269.
    return offBow - 90.0f;
}

struct Best
{
    // Stays exactly 0 when no sail angle gives speed; the drawing code tests for that to find the
    // no-go zone.
    float m_Ratio = 0.0f;
    // Only a placeholder while the ratio is 0, so check m_Ratio before using it.
    int m_Sail = -90;
};

// Tries each whole degree of the sail range, 181 queries a call, so the result is exact to one
// degree only.
Best BestSail(const NauticalController& nautical, float windAngle)
{
    Best best;
    for (int sail = SAIL_MIN; sail <= SAIL_MAX; ++sail)
    {
        const float ratio = nautical.GetKnotSpeedRatio(static_cast<float>(sail), windAngle);
        // Strictly greater, so of equal ratios the sail angle nearest SAIL_MIN wins, and a ratio
        // of 0 or less never replaces the default.
        if (ratio > best.m_Ratio)
        {
            best = {ratio, sail};
        }
    }
    return best;
}

// Sea-blue to lagoon to sand to coral: calm colours for a slow sail, warm ones for a fast one.
Color RatioColor(float ratio)
{
    const auto& stops = Style::CHART_SCALE;
    // Five stops make four equal bands. A ratio of 0.6 gives x = 2.4, so the colour lies 0.4 of
    // the way from stop 2 to stop 3.
    const float x = Engine::Mathf::Clamp01(ratio) * 4.0f;
    // A ratio of 1 gives x = 4. Held at band 3, it blends fully into stop 4 instead of reading a
    // stop 5.
    const int i = std::min(static_cast<int>(x), 3);
    return Color::Lerp(stops[i], stops[i + 1], x - static_cast<float>(i));
}

const Color INK = Style::INK;
const Color PAPER = Style::PANEL;
const Color FACE = Style::SURFACE;
const Color MARK = Style::WARNING;
// Ink at a quarter of its opacity, so that the inner rings and spokes stay fainter than the rim.
const Color GRID = Style::INK.WithAlpha(0.25f);

// The picture's type looks, in pixels.
constexpr Style::TextLook TITLE = Style::TITLE.Sized(56.0f);
constexpr Style::TextLook HEADING = Style::HEADING.Sized(32.0f);
constexpr Style::TextLook LABEL = Style::CAPTION.Sized(22.0f);

enum class Align
{
    Left,
    Center,
    Right,
};

// A line of text in a look of the style sheet, `x` its left end, middle or right end, `middleY` the middle
// of its line.
void Write(PixelCanvas& canvas, int x, int middleY, const std::string& text, Style::TextLook look,
           const Color& color, Align align = Align::Center)
{
    const std::string material(look.m_Material);
    const int size = static_cast<int>(look.m_Size);
    const int width = PixelCanvas::TextWidth(text, material, size);
    // Center and Right need the measured width: text 101 pixels wide, centred on x = 420, starts
    // at 370 because the half is cut to 50.
    const int left = align == Align::Left ? x : align == Align::Center ? x - width / 2 : x - width;
    canvas.DrawText(left, middleY - PixelCanvas::TextHeight(material, size) / 2, text, material, size, color);
}

// Draws from back to front: face, no-go zone, grid and labels, curve, boat. A ratio is a distance
// from the centre, with 1 on the rim, so at radius 280 a ratio of 0.5 lies 140 pixels out.
void DrawPolarPlot(PixelCanvas& canvas, const NauticalController& nautical, float cx, float cy, float radius)
{
    constexpr float TO_RADIANS = 0.017453292f;
    // Screen position of a direction given off the bow, counter-clockwise, bow up.
    const auto at = [&](float offBow, float r)
    {
        // The bow is at 90 degrees on the screen. Port, 90 off the bow, comes to 180 and so lands
        // left of the centre; the sine is subtracted because y grows downwards.
        const float screen = (90.0f + offBow) * TO_RADIANS;
        return std::pair{cx + std::cos(screen) * r, cy - std::sin(screen) * r};
    };

    canvas.FillCircle(cx, cy, radius, FACE);
    // The no-go zone: no sail angle gives any speed there.
    for (float offBow = -180.0f; offBow < 180.0f; offBow += 0.25f)
    {
        // The exact comparison holds because BestSail returns its untouched 0 when nothing beats
        // it.
        if (BestSail(nautical, WindAngleFromOffBow(offBow)).m_Ratio == 0.0f)
        {
            const auto [x, y] = at(offBow, radius - 2.0f);
            // At a radius of 280 neighbouring spokes end about 1.2 pixels apart and are 2 wide, so
            // they leave no gaps. Their low alpha keeps the zone a tint.
            canvas.DrawLine(cx, cy, x, y, 2.0f, Color{MARK.r, MARK.g, MARK.b, 0.05f});
        }
    }
    for (int ring = 1; ring <= 5; ++ring)
    {
        canvas.DrawCircle(cx, cy, radius * static_cast<float>(ring) / 5.0f, ring == 5 ? 3.0f : 1.5f,
                          ring == 5 ? INK : GRID);
    }
    for (int offBow = 0; offBow < 360; offBow += 30)
    {
        const auto [x, y] = at(static_cast<float>(offBow), radius);
        canvas.DrawLine(cx, cy, x, y, 1.5f, GRID);
        const auto [lx, ly] = at(static_cast<float>(offBow), radius + 30.0f);
        // Both sides are labelled from 0 to 180: 270 counter-clockwise is shown as 90, on the
        // starboard beam.
        const int shown = offBow <= 180 ? offBow : 360 - offBow;
        Write(canvas, static_cast<int>(lx), static_cast<int>(ly), std::to_string(shown) + DEGREE, LABEL, INK);
    }
    for (int ring = 1; ring <= 5; ++ring)
    {
        // The labels sit just right of the vertical spoke and 11 pixels below their ring, clear of
        // both lines. With radius 280, ring 1 is 56 pixels above the centre and reads 0.2.
        Write(canvas, static_cast<int>(cx) + 6,
              static_cast<int>(cy - radius * static_cast<float>(ring) / 5.0f) + 11,
              Shortest(static_cast<float>(ring) / 5.0f), LABEL, INK, Align::Left);
    }

    // The best speed ratio for every wind direction, coloured by its value.
    float previousX = 0.0f;
    float previousY = 0.0f;
    float previousRatio = 0.0f;
    // Quarter degrees, as in the no-go loop, so the curve and the tint share their edges. Step
    // 1440 is the bow again, which closes a curve that runs across it.
    for (int step = 0; step <= 1440; ++step)
    {
        const float offBow = static_cast<float>(step) * 0.25f;
        const float ratio = BestSail(nautical, WindAngleFromOffBow(offBow)).m_Ratio;
        const auto [x, y] = at(offBow, ratio * radius);
        // No stroke across the edge of the no-go zone, where the speed drops at once to nothing.
        if (step > 0 && ratio > 0.0f && previousRatio > 0.0f)
        {
            canvas.DrawLine(previousX, previousY, x, y, 5.0f, RatioColor(ratio));
        }
        // Updated even when no stroke was drawn, so that the first point after the no-go zone has
        // a ratio of 0 behind it and starts a new stroke.
        previousX = x;
        previousY = y;
        previousRatio = ratio;
    }

    // The boat, bow up.
    canvas.DrawLine(cx, cy - 34.0f, cx - 14.0f, cy + 26.0f, 4.0f, INK);
    canvas.DrawLine(cx, cy - 34.0f, cx + 14.0f, cy + 26.0f, 4.0f, INK);
    canvas.DrawLine(cx - 14.0f, cy + 26.0f, cx + 14.0f, cy + 26.0f, 4.0f, INK);
    Write(canvas, static_cast<int>(cx), static_cast<int>(cy - radius) - 67, "Bow", LABEL, INK);
    Write(canvas, static_cast<int>(cx - radius) - 8, static_cast<int>(cy) + 24, "Port", LABEL, INK,
          Align::Right);
    Write(canvas, static_cast<int>(cx + radius) + 8, static_cast<int>(cy) + 24, "Starboard", LABEL, INK,
          Align::Left);
    Write(canvas, static_cast<int>(cx), static_cast<int>(cy + radius) + 65, "Stern", LABEL, INK);
    // This place, 28 degrees to port and three quarters out, is fixed and not worked out from the
    // zone, so it needs moving if the zone changes shape.
    const auto [nx, ny] = at(28.0f, radius * 0.75f);
    Write(canvas, static_cast<int>(nx), static_cast<int>(ny) + 7, "No-go", LABEL, MARK);
}

// Wind runs from 0 to 360 degrees off the bow across the map, and the sail angle from SAIL_MAX at
// the top to SAIL_MIN at the bottom. The ticks and captions are drawn outside the given rectangle,
// so the caller must leave room around it.
void DrawHeatMap(PixelCanvas& canvas, const NauticalController& nautical, int left, int top, int width,
                 int height)
{
    for (int px = 0; px < width; ++px)
    {
        // The half pixel samples the middle of a column: with 620 columns the first stands for
        // about 0.29 degrees and the last for 359.71.
        const float offBow = 360.0f * (static_cast<float>(px) + 0.5f) / static_cast<float>(width);
        for (int py = 0; py < height; ++py)
        {
            // Rows are sampled at their middle as well: with 520 rows the top one is about -0.17
            // degrees and the bottom one about -179.83.
            const float sail = static_cast<float>(SAIL_MAX) - static_cast<float>(SAIL_MAX - SAIL_MIN) *
                                                                  (static_cast<float>(py) + 0.5f) /
                                                                  static_cast<float>(height);
            const float ratio = nautical.GetKnotSpeedRatio(sail, WindAngleFromOffBow(offBow));
            canvas.BlendPixel(left + px, top + py, RatioColor(ratio));
        }
    }
    // The best sail angle for each wind, drawn over the map.
    float previousX = 0.0f;
    float previousY = 0.0f;
    bool previousValid = false;
    for (int px = 0; px < width; ++px)
    {
        const float offBow = 360.0f * (static_cast<float>(px) + 0.5f) / static_cast<float>(width);
        const Best best = BestSail(nautical, WindAngleFromOffBow(offBow));
        const bool valid = best.m_Ratio > 0.0f;
        const float x = static_cast<float>(left + px);
        // The inverse of the row formula above: a best sail of -90 lies halfway down, 260 pixels
        // below the top of a 520 pixel map.
        const float y = static_cast<float>(top) + static_cast<float>(SAIL_MAX - best.m_Sail) /
                                                      static_cast<float>(SAIL_MAX - SAIL_MIN) *
                                                      static_cast<float>(height);
        // Where the best angle jumps, a stroke would cut across the map. At 520 pixels for 180
        // degrees a degree is about 2.9 pixels, so a step of 6 degrees (17.3) is joined and one of
        // 7 (20.2) is not.
        if (valid && previousValid && std::fabs(y - previousY) < 20.0f)
        {
            canvas.DrawLine(previousX, previousY, x, y, 3.0f, FACE);
        }
        previousX = x;
        previousY = y;
        previousValid = valid;
    }
    canvas.DrawLine(static_cast<float>(left), static_cast<float>(top), static_cast<float>(left + width),
                    static_cast<float>(top), 2.0f, INK);
    canvas.DrawLine(static_cast<float>(left), static_cast<float>(top + height),
                    static_cast<float>(left + width), static_cast<float>(top + height), 2.0f, INK);
    canvas.DrawLine(static_cast<float>(left), static_cast<float>(top), static_cast<float>(left),
                    static_cast<float>(top + height), 2.0f, INK);
    canvas.DrawLine(static_cast<float>(left + width), static_cast<float>(top),
                    static_cast<float>(left + width), static_cast<float>(top + height), 2.0f, INK);
    for (int offBow = 0; offBow <= 360; offBow += 45)
    {
        // Multiplied before dividing, or the whole-number share would be 0 for every mark short of
        // 360. For 45 degrees and a width of 620 the offset is 77.
        const int x = left + offBow * width / 360;
        canvas.DrawLine(static_cast<float>(x), static_cast<float>(top + height), static_cast<float>(x),
                        static_cast<float>(top + height + 8), 2.0f, INK);
        Write(canvas, x, top + height + 21, std::to_string(offBow) + DEGREE, LABEL, INK);
    }
    const char* sides[] = {"Head", "Port", "Astern", "Starboard", "Head"};
    for (int i = 0; i < 5; ++i)
    {
        // Quarters of the width are 90 degrees each, so the names fall under the 0, 90, 180, 270
        // and 360 marks.
        Write(canvas, left + i * width / 4, top + height + 45, sides[i], LABEL, INK.WithAlpha(0.7f));
    }
    for (int sail = SAIL_MIN; sail <= SAIL_MAX; sail += 30)
    {
        const int y = top + (SAIL_MAX - sail) * height / (SAIL_MAX - SAIL_MIN);
        canvas.DrawLine(static_cast<float>(left - 8), static_cast<float>(y), static_cast<float>(left),
                        static_cast<float>(y), 2.0f, INK);
        Write(canvas, left - 14, y, std::to_string(sail) + DEGREE, LABEL, INK, Align::Right);
    }
    Write(canvas, left + width / 2, top + height + 73, "Wind from (degrees off the bow)", LABEL, INK);
    Write(canvas, left - 110, top - 23, "Sail angle (main sail dial)", LABEL, INK, Align::Left);
    Write(canvas, left + width, top - 23, "White: best sail angle", LABEL, INK, Align::Right);
}

void DrawColorScale(PixelCanvas& canvas, int left, int top, int width, int height)
{
    for (int px = 0; px < width; ++px)
    {
        // Divided by width - 1 so that the last column shows exactly 1; the width must therefore
        // be at least 2.
        canvas.FillRect(left + px, top, 1, height,
                        RatioColor(static_cast<float>(px) / static_cast<float>(width - 1)));
    }
    for (int tick = 0; tick <= 5; ++tick)
    {
        // Uses the same width - 1 as the colours, which puts the tick for 1 on the last column.
        const int x = left + tick * (width - 1) / 5;
        canvas.DrawLine(static_cast<float>(x), static_cast<float>(top + height), static_cast<float>(x),
                        static_cast<float>(top + height + 8), 2.0f, INK);
        Write(canvas, x, top + height + 21, Shortest(static_cast<float>(tick) / 5.0f), LABEL, INK);
    }
    Write(canvas, left, top - 17, "Speed ratio (share of full sail speed)", LABEL, INK, Align::Left);
}

// Lays out the whole page in fixed pixels. The parts do not know of each other, so moving or
// resizing one means checking the captions it draws beyond its own area. `error` is left to
// SavePng to fill.
bool WritePicture(const NauticalController& nautical, const std::string& path, std::string& error)
{
    PixelCanvas canvas(1600, 1000, PAPER);
    canvas.FillRect(0, 0, 1600, 96, INK);
    Write(canvas, 40, 48, "Sail polar", TITLE, FACE, Align::Left);
    Write(canvas, 420, 48, "Speed ratio of a sail for every wind direction and sail angle", LABEL, FACE,
          Align::Left);

    Write(canvas, 420, 134, "Best speed ratio by wind direction", HEADING, INK);
    DrawPolarPlot(canvas, nautical, 420.0f, 560.0f, 280.0f);

    Write(canvas, 1230, 134, "Speed ratio by wind and sail angle", HEADING, INK);
    DrawHeatMap(canvas, nautical, 920, 230, 620, 520);
    DrawColorScale(canvas, 920, 900, 620, 28);
    return canvas.SavePng(path, error);
}
} // namespace

int RunPolarCommand(const std::vector<std::string>& args)
{
    const OptionReader options(args);
    if (auto unknown = options.Problem({"--out"}, {"--csv"}))
    {
        std::cerr << "tidewake polar: " << *unknown << "\n" << USAGE;
        // Status 2 is for a command line that cannot be used, 1 for a picture that could not be
        // written.
        return 2;
    }
    const auto out = options.Value("--out");
    const bool csv = options.Flag("--csv");
    if (!out && !csv)
    {
        std::cerr << "tidewake polar: nothing to do, give --out FILE.png or --csv\n" << USAGE;
        return 2;
    }
    const NauticalController nautical;
    if (csv)
    {
        std::cout << "wind_angle,sail_angle,ratio\n";
        // This is the angle the wind blows towards, passed on unconverted: the rows for 0 are the
        // wind from 90 off the bow in the picture. 24 winds by 37 sail angles give 888 rows.
        for (int wind = 0; wind <= 345; wind += 15)
        {
            for (int sail = SAIL_MIN; sail <= SAIL_MAX; sail += 5)
            {
                std::cout << wind << "," << sail << ","
                          << Shortest(nautical.GetKnotSpeedRatio(static_cast<float>(sail),
                                                                 static_cast<float>(wind)))
                          << "\n";
            }
        }
    }
    // Comes after the table, so the rows are already printed if writing the picture fails.
    if (out)
    {
        std::string error;
        if (!WritePicture(nautical, *out, error))
        {
            std::cerr << "tidewake polar: " << error << "\n";
            return 1;
        }
    }
    return 0;
}

} // namespace Tidewake::App
