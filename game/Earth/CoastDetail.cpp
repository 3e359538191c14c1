/*
 * Turns land outlines into a textured patch of coast on the globe. Load decodes the rings and
 * passes them to SetRings, which also measures the region they cover. Show cuts the wanted bounds
 * to that region, has LandCoverage rasterise the rings and Paint colour the result from the Earth
 * picture, then builds a curved grid to carry the texture. The rings and m_Earth must therefore be
 * in place before Show for the coasts and the sampled colours to appear. One patch is tracked at a
 * time through m_Patch, which Hide destroys and clears.
 */
#include "game/Earth/CoastDetail.h"

#include "engine/Assets/BoundedFile.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/Texture.h"
#include "game/Earth/GeographicCoordinates.h"
#include "game/Earth/GlobeBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Brelto::Tidewake::Earth
{

namespace
{

// Channels run from 0 to 1 and are turned into bytes only when a pixel is written, so sums and
// mixes lose nothing to rounding in between.
struct Rgb
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

Rgb Mix(const Rgb& a, const Rgb& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Rounds to the nearest byte, so 0.5 gives 127.5 + 0.5 = 128. The clamp comes first because
// converting an out-of-range float to an integer type is undefined.
std::uint8_t Byte(float value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Cubic ease from 0 at `edge0` to 1 at `edge1`, flat at both ends: a quarter of the way gives
// 0.156, halfway 0.5. The edges must differ, as their distance is the divisor.
float Smooth(float edge0, float edge1, float x)
{
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// A box blur of `radius` pixels along rows, then along columns.
std::vector<float> Blur(const std::vector<float>& source, int width, int height, int radius)
{
    std::vector<float> across(source.size());
    std::vector<float> out(source.size());
    const float share = 1.0f / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height; ++y)
    {
        const float* row = &source[static_cast<std::size_t>(y) * width];
        // The window's sum is carried along the row, so the cost per pixel does not grow with the
        // radius. Positions beyond an end repeat the end pixel, which keeps the divisor the same
        // everywhere.
        float sum = 0.0f;
        for (int x = -radius; x <= radius; ++x)
        {
            sum += row[std::clamp(x, 0, width - 1)];
        }
        for (int x = 0; x < width; ++x)
        {
            across[static_cast<std::size_t>(y) * width + x] = sum * share;
            // Slides the window one pixel on. With radius 1 and the row 0 0 1 1, the sum at x = 0
            // is 0; adding row[2] and dropping row[0] makes it 1, so x = 1 gets 1/3.
            sum += row[std::min(x + radius + 1, width - 1)] - row[std::max(x - radius, 0)];
        }
    }
    // Down the columns a whole row at a time: a running sum of rows, kept in one row.
    const auto row = [&](int y)
    {
        return &across[static_cast<std::size_t>(std::clamp(y, 0, height - 1)) * width];
    };
    // One running sum per column. Working row by row reads memory in order, where walking down
    // each column would jump a whole row at every step.
    std::vector<float> sum(static_cast<std::size_t>(width), 0.0f);
    for (int y = -radius; y <= radius; ++y)
    {
        const float* add = row(y);
        for (int x = 0; x < width; ++x)
        {
            sum[x] += add[x];
        }
    }
    for (int y = 0; y < height; ++y)
    {
        float* target = &out[static_cast<std::size_t>(y) * width];
        const float* add = row(y + radius + 1);
        const float* remove = row(y - radius);
        for (int x = 0; x < width; ++x)
        {
            target[x] = sum[x] * share;
            sum[x] += add[x] - remove[x];
        }
    }
    return out;
}

// The land, deep sea and shallow sea colours of the Earth picture round `bounds`: each the default when the
// picture shows none of it there.
struct Palette
{
    Rgb m_Land{0x84 / 255.0f, 0xA5 / 255.0f, 0x5E / 255.0f};
    Rgb m_Deep{0x1D / 255.0f, 0x5F / 255.0f, 0x8A / 255.0f};
    Rgb m_Shallow{0x5F / 255.0f, 0xC3 / 255.0f, 0xE4 / 255.0f};
    // These flags tell a colour measured from the picture from a default one, so that BandColours
    // knows which to replace.
    bool m_HasLand = false;
    bool m_HasSea = false;

    // The flags of the result stay false; only its three colours are meant to be read.
    static Palette Mixed(const Palette& a, const Palette& b, float t)
    {
        Palette mixed;
        mixed.m_Land = Mix(a.m_Land, b.m_Land, t);
        mixed.m_Deep = Mix(a.m_Deep, b.m_Deep, t);
        mixed.m_Shallow = Mix(a.m_Shallow, b.m_Shallow, t);
        return mixed;
    }
};

// Sorts the picture's pixels inside `bounds` into land and sea and averages each group. Columns
// and rows are worked out on the full picture, then shifted by the part's corner, so a part gives
// the same colours as the whole picture.
Palette EarthColours(const CoastDetail::EarthPart& part, const CoastDetail::Bounds& bounds)
{
    Palette palette;
    const Engine::Image* earth = part.m_Pixels;
    if (earth == nullptr || earth->IsEmpty())
    {
        return palette;
    }
    const int width = part.m_FullWidth;
    const int height = part.m_FullHeight;
    const int x0 = static_cast<int>((bounds.m_West + 180.0f) / 360.0f * width);
    const int x1 = static_cast<int>((bounds.m_East + 180.0f) / 360.0f * width);
    const int y0 = static_cast<int>((90.0f - bounds.m_North) / 180.0f * height);
    const int y1 = static_cast<int>((90.0f - bounds.m_South) / 180.0f * height);
    Rgb landSum;
    int landCount = 0;
    std::vector<std::pair<float, Rgb>> sea;
    for (int y = y0; y <= y1; ++y)
    {
        for (int x = x0; x <= x1; ++x)
        {
            const auto pixel = earth->GetPixel(std::clamp(x, 0, width - 1) - part.m_X,
                                               std::clamp(y, 0, height - 1) - part.m_Y);
            const Rgb colour{pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f};
            // Land is told by green exceeding blue by more than 0.04; everything else, grey and
            // white included, counts as sea and is kept with its brightness for the sort below.
            if (colour.g > colour.b + 0.04f)
            {
                landSum = {landSum.r + colour.r, landSum.g + colour.g, landSum.b + colour.b};
                ++landCount;
            }
            else
            {
                sea.emplace_back(colour.r + colour.g + colour.b, colour);
            }
        }
    }
    if (landCount > 0)
    {
        palette.m_Land = {landSum.r / landCount, landSum.g / landCount, landSum.b / landCount};
        palette.m_HasLand = true;
    }
    // Fewer than ten sea pixels are too few to split into deep and shallow, so both keep their
    // defaults and m_HasSea stays false. The land colour found above is still returned.
    if (sea.size() < 10)
    {
        return palette;
    }
    std::sort(sea.begin(), sea.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto average = [&](std::size_t from, std::size_t to)
    {
        Rgb sum;
        for (std::size_t i = from; i < to; ++i)
        {
            sum = {sum.r + sea[i].second.r, sum.g + sea[i].second.g, sum.b + sea[i].second.b};
        }
        const float count = static_cast<float>(to - from);
        return Rgb{sum.r / count, sum.g / count, sum.b / count};
    };
    // The darker half stands for deep water and the brightest twentieth for shallow. Of 200 sea
    // pixels, the first 100 make the deep colour and the last 10 the shallow one; of 10, the split
    // is 5 and 1, as at least one pixel is needed to divide by.
    palette.m_Deep = average(0, sea.size() / 2);
    palette.m_Shallow = average(sea.size() - std::max<std::size_t>(1, sea.size() / 20), sea.size());
    palette.m_HasSea = true;
    return palette;
}

// The colours in bands of latitude (the picture's land dries towards the tropics and its sea deepens
// towards the poles), a band without land or sea taking the whole patch's.
std::vector<Palette> BandColours(const CoastDetail::EarthPart& earth, const CoastDetail::Bounds& bounds,
                                 int count)
{
    const Palette whole = EarthColours(earth, bounds);
    std::vector<Palette> bands;
    const float step = (bounds.m_North - bounds.m_South) / static_cast<float>(count);
    for (int i = 0; i < count; ++i)
    {
        CoastDetail::Bounds band = bounds;
        // Bands run from north to south, the order of the picture's rows. Bounds from 40 to 48
        // degrees in 8 bands give 48 to 47 for band 0 and 41 to 40 for band 7.
        band.m_North = bounds.m_North - step * static_cast<float>(i);
        band.m_South = band.m_North - step;
        Palette palette = EarthColours(earth, band);
        if (!palette.m_HasLand)
        {
            palette.m_Land = whole.m_Land;
        }
        if (!palette.m_HasSea)
        {
            palette.m_Deep = whole.m_Deep;
            palette.m_Shallow = whole.m_Shallow;
        }
        bands.push_back(palette);
    }
    return bands;
}

} // namespace

void CoastDetail::SetRings(std::vector<Ring> rings)
{
    m_Rings = std::move(rings);
    m_Region = Bounds{};
    bool first = true;
    for (const Ring& ring : m_Rings)
    {
        for (const glm::vec2& point : ring)
        {
            if (first)
            {
                // The box starts at the first point rather than at zero; otherwise latitude 0 and
                // longitude 0 would be part of every region. Without points it stays all zero,
                // which Show treats as too small.
                m_Region = {point.y, point.y, point.x, point.x};
                first = false;
            }
            m_Region.m_South = std::min(m_Region.m_South, point.y);
            m_Region.m_North = std::max(m_Region.m_North, point.y);
            m_Region.m_West = std::min(m_Region.m_West, point.x);
            m_Region.m_East = std::max(m_Region.m_East, point.x);
        }
    }
}

bool CoastDetail::Load(const std::filesystem::path& file, std::string& error)
{
    // Earlier rings are dropped before reading, so a failed load leaves no coast instead of a
    // stale one.
    SetRings({});
    std::string reason;
    const auto text = Engine::BoundedFile::Read(file, Engine::BoundedFile::CONTENT_LIMIT, reason);
    if (!text)
    {
        error = file.string() + ": " + reason;
        return false;
    }
    try
    {
        // Integer grid points, each ring's first absolute and the others as steps from the one before.
        const nlohmann::json document = nlohmann::json::parse(*text);
        const auto& scale = document.at("scale");
        const auto& translate = document.at("translate");
        const glm::dvec2 step(scale.at(0).get<double>(), scale.at(1).get<double>());
        const glm::dvec2 origin(translate.at(0).get<double>(), translate.at(1).get<double>());
        std::vector<Ring> rings;
        for (const auto& values : document.at("rings"))
        {
            // get_ref throws when the entry is not an array, as at() does for a missing key, and
            // the handler below turns both into an error text.
            const auto& numbers = values.get_ref<const nlohmann::json::array_t&>();
            if (numbers.size() % 2 != 0 || numbers.size() < 6)
            {
                throw std::runtime_error("a ring needs pairs of numbers, three points at least");
            }
            Ring ring;
            ring.reserve(numbers.size() / 2);
            glm::dvec2 point(0.0);
            for (std::size_t i = 0; i < numbers.size(); i += 2)
            {
                // Steps add up in grid units and double precision, and only the finished point
                // becomes float, so rounding does not build up along a long ring. With scale 0.001
                // and origin (-10, 40), the numbers 100, 200, 5, -3 give (-9.9, 40.2), then
                // (-9.895, 40.197).
                point += glm::dvec2(numbers[i].get<double>(), numbers[i + 1].get<double>());
                const glm::dvec2 degrees = origin + point * step;
                // Longitudes may go past 180, up to 540 either way, so a ring crossing that
                // meridian can run on without a jump.
                if (!std::isfinite(degrees.x) || !std::isfinite(degrees.y) || std::abs(degrees.y) > 90.0 ||
                    std::abs(degrees.x) > 540.0)
                {
                    throw std::runtime_error("a point lies off the globe");
                }
                ring.emplace_back(static_cast<float>(degrees.x), static_cast<float>(degrees.y));
            }
            rings.push_back(std::move(ring));
        }
        SetRings(std::move(rings));
    }
    catch (const std::exception& exception)
    {
        SetRings({});
        error = file.string() + ": " + exception.what();
        return false;
    }
    return true;
}

std::vector<float> CoastDetail::LandCoverage(const std::vector<Ring>& rings, const Bounds& bounds, int width,
                                             int height)
{
    // Sample rows within each pixel row. Coverage is exact along a row and sampled only down the
    // columns.
    constexpr int SAMPLES = 4;
    std::vector<float> coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0.0f);
    const int rows = height * SAMPLES;
    const float latitudeSpan = bounds.m_North - bounds.m_South;
    const float longitudeSpan = bounds.m_East - bounds.m_West;
    if (width <= 0 || height <= 0 || latitudeSpan <= 0.0f || longitudeSpan <= 0.0f)
    {
        return coverage;
    }
    // Where each edge crosses the sample rows (row r at the latitude of r + 0.5), as columns.
    std::vector<std::vector<float>> crossings(static_cast<std::size_t>(rows));
    for (const Ring& ring : rings)
    {
        for (std::size_t i = 0; i < ring.size(); ++i)
        {
            // The first point is joined to the last, so a ring is closed whether or not its file
            // repeats the starting point.
            const glm::vec2 p = ring[i == 0 ? ring.size() - 1 : i - 1];
            const glm::vec2 q = ring[i];
            const float y0 = (bounds.m_North - p.y) / latitudeSpan * rows - 0.5f;
            const float y1 = (bounds.m_North - q.y) / latitudeSpan * rows - 0.5f;
            if (y0 == y1)
            {
                continue;
            }
            // An edge takes the rows from its upper end up to, but not including, its lower end.
            // One from 2.0 to 5.0 takes rows 2, 3 and 4, and the next from 5.0 to 7.0 takes 5 and
            // 6. A shared corner thus counts once, which keeps the crossings paired; counting it
            // twice would turn land and sea around for the rest of the row.
            const int first = std::max(0, static_cast<int>(std::ceil(std::min(y0, y1))));
            const int last = std::min(rows - 1, static_cast<int>(std::ceil(std::max(y0, y1))) - 1);
            for (int r = first; r <= last; ++r)
            {
                const float t = (static_cast<float>(r) - y0) / (y1 - y0);
                const float longitude = p.x + t * (q.x - p.x);
                // Crossings left or right of the picture are kept unclamped, since land that
                // begins outside must still open its span.
                crossings[static_cast<std::size_t>(r)].push_back((longitude - bounds.m_West) / longitudeSpan *
                                                                 width);
            }
        }
    }
    const float weight = 1.0f / SAMPLES;
    for (int r = 0; r < rows; ++r)
    {
        auto& row = crossings[static_cast<std::size_t>(r)];
        std::sort(row.begin(), row.end());
        float* out = &coverage[static_cast<std::size_t>(r / SAMPLES) * width];
        // After sorting, land lies between crossings 0 and 1, 2 and 3, and so on. A ring inside
        // another therefore cuts a hole, whatever the direction of either.
        for (std::size_t k = 0; k + 1 < row.size(); k += 2)
        {
            const float a = std::clamp(row[k], 0.0f, static_cast<float>(width));
            const float b = std::clamp(row[k + 1], 0.0f, static_cast<float>(width));
            if (b <= a)
            {
                continue;
            }
            const int ia = static_cast<int>(a);
            const int ib = static_cast<int>(b);
            if (ia == ib)
            {
                out[std::min(ia, width - 1)] += (b - a) * weight;
                continue;
            }
            // The end pixels get the part of them the span covers. A span from 2.25 to 4.5 gives
            // pixel 2 a share of 0.75, pixel 3 a full one and pixel 4 a half, each times the row's
            // weight of 0.25.
            out[ia] += (static_cast<float>(ia + 1) - a) * weight;
            for (int x = ia + 1; x < ib; ++x)
            {
                out[x] += weight;
            }
            // A span reaching the right border ends at `width`, one past the last pixel, where
            // nothing may be written.
            if (ib < width)
            {
                out[ib] += (b - static_cast<float>(ib)) * weight;
            }
        }
    }
    for (float& value : coverage)
    {
        value = std::min(value, 1.0f);
    }
    return coverage;
}

Engine::Image CoastDetail::Paint(const std::vector<float>& coverage, int width, int height,
                                 const Bounds& bounds, const Engine::Image* earth)
{
    // The whole picture is a part with its corner at 0, 0. A null picture gives a part without
    // pixels, for which EarthColours returns the default palette.
    return Paint(coverage, width, height, bounds,
                 EarthPart{earth, 0, 0, earth != nullptr ? earth->GetWidth() : 0,
                           earth != nullptr ? earth->GetHeight() : 0});
}

// The returned part points either into the texture's own image or into `kept`, so the caller must
// keep both alive while using it.
CoastDetail::EarthPart CoastDetail::EarthPartOver(const Bounds& bounds, Engine::Image& kept) const
{
    if (!m_Earth)
    {
        return {};
    }
    if (m_Earth->IsLoaded() || m_Earth->File().empty())
    {
        const Engine::Image& whole = m_Earth->GetImage();
        return {&whole, 0, 0, whole.GetWidth(), whole.GetHeight()};
    }
    // Not in memory (no globe view shows it): only the rows and columns over the patch are read.
    int fullWidth = 0;
    int fullHeight = 0;
    std::string error;
    // This first call is made for the full size alone, which is needed to turn degrees into
    // columns and rows.
    if (!Engine::Image::LoadPngRegion(m_Earth->File(), {}, &fullWidth, &fullHeight, &error) || fullWidth <= 0)
    {
        return {};
    }
    // The same mapping as in EarthColours, and the two must change together, or its lookups would
    // miss this part. Both ends are inclusive: on a picture 4096 wide, -10 to 10 degrees gives
    // columns 1934 to 2161, so 228 are read.
    const int x0 =
        std::clamp(static_cast<int>((bounds.m_West + 180.0f) / 360.0f * fullWidth), 0, fullWidth - 1);
    const int x1 =
        std::clamp(static_cast<int>((bounds.m_East + 180.0f) / 360.0f * fullWidth), 0, fullWidth - 1);
    const int y0 =
        std::clamp(static_cast<int>((90.0f - bounds.m_North) / 180.0f * fullHeight), 0, fullHeight - 1);
    const int y1 =
        std::clamp(static_cast<int>((90.0f - bounds.m_South) / 180.0f * fullHeight), 0, fullHeight - 1);
    auto part = Engine::Image::LoadPngRegion(m_Earth->File(), {x0, y0, x1 - x0 + 1, y1 - y0 + 1}, nullptr,
                                             nullptr, &error);
    if (!part)
    {
        return {};
    }
    kept = std::move(*part);
    return {&kept, x0, y0, fullWidth, fullHeight};
}

Engine::Image CoastDetail::Paint(const std::vector<float>& coverage, int width, int height,
                                 const Bounds& bounds, const EarthPart& earth)
{
    constexpr int BANDS = 8;
    const std::vector<Palette> bands = BandColours(earth, bounds, BANDS);
    // The shallow band reaches about 12 km off the coast, as on the Earth picture; the pale rim one pixel.
    const float kilometresPerPixel = (bounds.m_North - bounds.m_South) * 111.2f / static_cast<float>(height);
    // Half the shelf's reach, as the blur runs twice. Ten degrees over 1024 rows is about 1.09 km
    // a pixel, giving radius 6 and a reach of 12 pixels, or 13 km. The cap of 64 bounds the reach
    // in pixels, so the shelf covers fewer kilometres on very small patches.
    const int radius = std::clamp(static_cast<int>(std::round(6.0f / kilometresPerPixel)), 1, 64);
    const std::vector<float> shelf = Blur(Blur(coverage, width, height, radius), width, height, radius);
    const std::vector<float> edge = Blur(coverage, width, height, 1);
    Engine::Image image(width, height);
    std::vector<std::uint8_t>& pixels = image.GetPixels();
    const float fade = 0.1f * static_cast<float>(std::min(width, height));
    for (int y = 0; y < height; ++y)
    {
        // This row's colours, between the centres of the two nearest bands.
        const float at =
            std::clamp((static_cast<float>(y) + 0.5f) / static_cast<float>(height) * BANDS - 0.5f, 0.0f,
                       static_cast<float>(BANDS - 1));
        // Stops at the last band but one so that `first + 1` exists; at the southern end `at` is
        // 7, giving band 6 with a full share of band 7.
        const int first = std::min(static_cast<int>(at), BANDS - 2);
        const Palette row =
            Palette::Mixed(bands[static_cast<std::size_t>(first)], bands[static_cast<std::size_t>(first + 1)],
                           at - static_cast<float>(first));
        const Rgb rim = Mix(row.m_Shallow, Rgb{1.0f, 1.0f, 1.0f}, 0.35f);
        for (int x = 0; x < width; ++x)
        {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            const float c = coverage[i];
            // On a straight coast the blurred coverage is about one half, so the shallow colour is
            // strongest right at the shore and fades seawards.
            const Rgb sea = Mix(row.m_Deep, row.m_Shallow, 0.85f * Smooth(0.0f, 0.5f, shelf[i]));
            Rgb colour = Mix(sea, row.m_Land, c);
            // Peaks at 1 where the blur is one half and is 0 in open sea or inland. A sea pixel
            // beside a straight coast has 1/3, so 0.89 here and a rim share of 0.49. The factor 1
            // - c keeps the rim off the land.
            const float onEdge = 4.0f * edge[i] * (1.0f - edge[i]);
            colour = Mix(colour, rim, 0.55f * onEdge * (1.0f - c));
            const float border =
                static_cast<float>(std::min(std::min(x, width - 1 - x), std::min(y, height - 1 - y)));
            // The outermost pixels are fully transparent, so the patch has no visible border. At
            // 1024 x 1024 the fade is 102.4 pixels wide and pixel 51 is about half opaque.
            const float alpha = Smooth(0.0f, fade, border);
            std::uint8_t* pixel = &pixels[i * 4];
            pixel[0] = Byte(colour.r);
            pixel[1] = Byte(colour.g);
            pixel[2] = Byte(colour.b);
            pixel[3] = Byte(alpha);
        }
    }
    return image;
}

void CoastDetail::Show(Engine::GameObject& parent, const Bounds& wanted)
{
    // Comes before the checks, so a request outside the region also removes the old patch.
    Hide();
    const Bounds bounds{std::max(wanted.m_South, m_Region.m_South),
                        std::min(wanted.m_North, m_Region.m_North), std::max(wanted.m_West, m_Region.m_West),
                        std::min(wanted.m_East, m_Region.m_East)};
    // Bounds that miss the region come out negative here, so this test catches them along with
    // slivers.
    if (m_Rings.empty() || bounds.m_North - bounds.m_South < 0.01f || bounds.m_East - bounds.m_West < 0.01f)
    {
        return;
    }
    const int height = PATCH_PIXELS;
    const float middle = glm::radians(0.5f * (bounds.m_North + bounds.m_South));
    // A degree of longitude shrinks with the cosine of the latitude. Ten by ten degrees around
    // latitude 60 gives 0.5, so 512 columns for 1024 rows and roughly square pixels on the ground.
    const float aspect =
        (bounds.m_East - bounds.m_West) * std::cos(middle) / (bounds.m_North - bounds.m_South);
    const int width = std::clamp(static_cast<int>(std::round(height * aspect)), 64, 2 * PATCH_PIXELS);
    // Must outlive the Paint call below, as `earth` may point into it.
    Engine::Image kept;
    const EarthPart earth = EarthPartOver(bounds, kept);
    auto texture = std::make_shared<Engine::Texture>(
        Paint(LandCoverage(m_Rings, bounds, width, height), width, height, bounds, earth),
        Engine::TextureFilter::Linear, Engine::TextureWrap::Clamp);

    // A grid on the sphere, rows from the north, its picture's top row at v = 1 (uploaded bottom-up).
    constexpr int CELLS = 32;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<Engine::Color> colors;
    for (int row = 0; row <= CELLS; ++row)
    {
        const float v = static_cast<float>(row) / CELLS;
        for (int column = 0; column <= CELLS; ++column)
        {
            const float u = static_cast<float>(column) / CELLS;
            const glm::vec3 point = GeographicCoordinates::FromCoordinatesToPoint(
                GeographicCoordinates::Coordinate(bounds.m_North + (bounds.m_South - bounds.m_North) * v,
                                                  bounds.m_West + (bounds.m_East - bounds.m_West) * u));
            // Only the position is lifted; the point itself serves as the normal, since on a unit
            // sphere the two coincide.
            positions.push_back(point * SURFACE_LIFT);
            normals.push_back(point);
            uvs.emplace_back(u, 1.0f - v);
            colors.push_back(Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
        }
    }
    std::vector<std::uint32_t> indices;
    const auto at = [](int row, int column)
    {
        // Each row has one vertex more than it has cells, so vertex (1, 0) is number 33.
        return static_cast<std::uint32_t>(row * (CELLS + 1) + column);
    };
    for (int row = 0; row < CELLS; ++row)
    {
        for (int column = 0; column < CELLS; ++column)
        {
            // Both triangles of a cell wind the same way, north-west, north-east, south-east and
            // north-west, south-east, south-west, so they face the same side.
            indices.insert(indices.end(), {at(row, column), at(row, column + 1), at(row + 1, column + 1)});
            indices.insert(indices.end(), {at(row, column), at(row + 1, column + 1), at(row + 1, column)});
        }
    }
    Engine::GameObject& patch = GetScene().CreateGameObject("CoastDetail", &parent);
    auto material = Engine::Material::Create(Engine::ShaderType::Unlit);
    material->SetMainTexture(texture);
    // Needed for the faded alpha at the border to blend with the globe beneath.
    material->SetTransparent(true);
    patch
        .AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Create(std::move(positions),
                                                                        std::move(normals), std::move(colors),
                                                                        std::move(uvs), std::move(indices)),
                                            material)
        .SetLayer(GlobeBuilder::LAYER);
    m_Patch = patch.SelfRef();
}

void CoastDetail::Hide()
{
    if (Engine::GameObject* patch = m_Patch.Get())
    {
        GetScene().Destroy(*patch);
    }
    // Cleared even when no object was found, so that Patch() does not hand out the old one.
    m_Patch = Engine::Ref<Engine::GameObject>();
}

} // namespace Brelto::Tidewake::Earth
