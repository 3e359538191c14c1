/*
 * Draws the voyage's sky from pictures and meshes made in code: cloud heaps, stars, the moon in
 * its phase, lightning bolts and harbour lamps. Build creates the objects once, with their
 * materials, and subscribes Paint to the scene's before-draw event. SetWeather, SetDate and
 * ManualUpdate then change the stored state, such as cover, phase, night and bolt age, and Paint
 * turns it into colours, opacity and rotations. Cloud meshes are rebuilt only when the number of
 * clouds changes; drifting just turns their common root. Layout and lightning draw from one random
 * state, so adding or moving a draw changes everything that comes after it.
 */
#include "game/Gameplay/VoyageSky.h"

#include "engine/Calendar/DateTime.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Image.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Render/Texture.h"
#include "game/Interfaces/Kit/Style.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Brelto::Tidewake::Gameplay
{

namespace
{
// Cloud i uses picture i % CLOUD_KINDS, and the clouds of one kind share a mesh, so the whole
// cover takes three renderers.
constexpr int CLOUD_KINDS = 3;

// Eases from 0 at edge0 to 1 at edge1 with a flat slope at both ends; a quarter of the way gives
// about 0.16, halfway 0.5. The two edges must differ, as their difference is the divisor.
float Smooth(float edge0, float edge1, float x)
{
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

std::uint8_t Byte(float value)
{
    // Clamped first, because converting an out-of-range float to a byte is undefined. The added
    // half rounds to nearest: 0.5 becomes 128.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Smooth value noise on a lattice, wrapped every `period` cells across.
float Hash(int x, int y, std::uint32_t seed)
{
    // The arithmetic is unsigned so that negative cells and overflow wrap in a defined way. The
    // same cell and seed always give the same value, which keeps the pictures identical from run
    // to run.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13u)) * 1274126177u;
    h ^= h >> 16u;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

// Blends the hashes of the four cell corners around the point. The result stays between 0 and 1
// and is continuous across cell borders, because neighbouring cells share their corners.
float Noise(float x, float y, std::uint32_t seed)
{
    // Floor rather than a plain cast, so that the fraction stays in 0 to 1 below zero too: -0.3
    // gives cell -1 and fraction 0.7.
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(ix);
    const float fy = y - static_cast<float>(iy);
    // The eased fractions have no slope at the cell borders, which hides the lattice.
    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    const float a = Hash(ix, iy, seed);
    const float b = Hash(ix + 1, iy, seed);
    const float c = Hash(ix, iy + 1, seed);
    const float d = Hash(ix + 1, iy + 1, seed);
    return a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy;
}

std::shared_ptr<Engine::Texture> MakeTexture(Engine::Image image)
{
    // Clamping keeps linear filtering at a picture's edge from mixing in the opposite edge.
    return std::make_shared<Engine::Texture>(std::move(image), Engine::TextureFilter::Linear,
                                             Engine::TextureWrap::Clamp);
}

// A soft white dot, brightest at its centre: stars, lamps.
std::shared_ptr<Engine::Texture> Glow()
{
    // Made on first use and then shared by the stars and the lamps, so it must not be changed for
    // one of them.
    static std::shared_ptr<Engine::Texture> texture;
    if (!texture)
    {
        constexpr int SIZE = 32;
        Engine::Image image(SIZE, SIZE);
        for (int y = 0; y < SIZE; ++y)
        {
            for (int x = 0; x < SIZE; ++x)
            {
                const float dx = (static_cast<float>(x) + 0.5f) / SIZE * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / SIZE * 2.0f - 1.0f;
                const float r = std::sqrt(dx * dx + dy * dy);
                const float core = 1.0f - Smooth(0.0f, 0.32f, r);
                // The picture's corners lie beyond r = 1, and a negative base with the exponent
                // 2.5 would give NaN, hence the max before the power.
                const float halo = std::pow(std::max(0.0f, 1.0f - r), 2.5f) * 0.55f;
                // The colour is white throughout and the shape sits in the alpha alone, so a
                // material's colour can tint the dot without a dark fringe.
                image.SetPixel(x, y, {255, 255, 255, Byte(std::max(core, halo))});
            }
        }
        texture = MakeTexture(std::move(image));
    }
    return texture;
}

// A heap of cumulus, flat-bottomed, lit from above: blobs along a base line, frayed by noise.
Engine::Image CloudImage(std::uint32_t seed)
{
    constexpr int WIDTH = 192;
    constexpr int HEIGHT = 96;
    Engine::Image image(WIDTH, HEIGHT);
    std::array<glm::vec3, 9> blobs{};
    for (std::size_t i = 0; i < blobs.size(); ++i)
    {
        // Each blob is shifted within its own ninth of the base line, so they keep their order
        // from left to right and their centres stay between 0.16 and 0.84.
        const float u = 0.16f + 0.68f * (static_cast<float>(i) + Hash(static_cast<int>(i), 1, seed)) / 9.0f;
        const float middle = 1.0f - std::abs(u - 0.5f) * 2.0f;
        // Blobs near the middle are larger, up to 0.28 of the width, which gives the heap its
        // crown.
        const float radius = 0.12f + 0.16f * middle * (0.6f + 0.4f * Hash(static_cast<int>(i), 2, seed));
        blobs[i] = glm::vec3(u, 0.3f + radius * 0.55f, radius);
    }
    for (int y = 0; y < HEIGHT; ++y)
    {
        // v: 0 at the bottom row, 1 at the top (the picture's first row is the quad's top).
        const float v = 1.0f - (static_cast<float>(y) + 0.5f) / HEIGHT;
        for (int x = 0; x < WIDTH; ++x)
        {
            const float u = (static_cast<float>(x) + 0.5f) / WIDTH;
            float density = 0.0f;
            for (const glm::vec3& blob : blobs)
            {
                const float dx = (u - blob.x) / blob.z;
                // The vertical radius is doubled because the picture is twice as wide as it is
                // high: a radius of 0.2 spans 38.4 pixels across, and 0.4 of the height is 38.4 as
                // well, so the blobs come out round.
                const float dy = (v - blob.y) / (blob.z * 2.0f);
                // 1 at a blob's centre, 0 at its rim; overlapping blobs take the larger value
                // instead of adding up.
                density = std::max(density, 1.0f - (dx * dx + dy * dy));
            }
            const float fray =
                Noise(u * 14.0f, v * 7.0f, seed) * 0.6f + Noise(u * 30.0f, v * 15.0f, seed + 7u) * 0.4f;
            // The noise moves the density by between +0.12 and -0.23. A blob's centre keeps at
            // least 0.77 and stays solid, while the thin rims are eaten away unevenly.
            density = density - 0.35f * fray + 0.12f;
            // A flat base, softened.
            density *= Smooth(0.22f, 0.34f, v);
            const float alpha = Smooth(0.1f, 0.32f, density);
            // Lit from above: white crowns, a grey-blue belly.
            const float light = 0.7f + 0.3f * Smooth(0.3f, 0.75f, v) + 0.08f * (fray - 0.5f);
            // The light can go slightly over 1 at the crown, and Byte cuts it off there.
            image.SetPixel(x, y, {Byte(light), Byte(light * 1.01f), Byte(light * 1.04f), Byte(alpha)});
        }
    }
    return image;
}

// The moon's disc in its phase: lit from the right while it waxes, from the left while it wanes, with the
// faint earthshine on the dark side and a soft halo round it.
Engine::Image MoonImage(float phase)
{
    constexpr int SIZE = 96;
    constexpr float DISC = 0.42f;
    Engine::Image image(SIZE, SIZE);
    // 1 at new moon, 0 at the quarters and -1 at full moon: how far the edge of the light lies
    // from the disc's middle, in disc radii.
    const float terminator = std::cos(2.0f * Engine::Mathf::PI * phase);
    for (int y = 0; y < SIZE; ++y)
    {
        for (int x = 0; x < SIZE; ++x)
        {
            // Both coordinates are measured in disc radii, with y pointing up, so the disc's rim
            // is at r = 1 and the picture's edge at about 1.19.
            const float px = ((static_cast<float>(x) + 0.5f) / SIZE - 0.5f) / DISC;
            const float py = (0.5f - (static_cast<float>(y) + 0.5f) / SIZE) / DISC;
            const float r = std::sqrt(px * px + py * py);
            if (r > 1.0f)
            {
                // The halo falls to 0 at r = 1.19, just where the picture ends, so the quad's
                // straight sides don't show.
                const float halo = std::max(0.0f, 1.0f - (r - 1.0f) / 0.19f);
                image.SetPixel(x, y, {235, 240, 255, Byte(0.18f * halo * halo * halo)});
                continue;
            }
            // The disc's half width on this row, scaled by the terminator, bends the light's edge
            // into an ellipse. At phase 0.25 it is 0 and half the disc is lit; at 0.5 it is minus
            // the half width and the whole row is lit.
            const float edge = std::sqrt(std::max(0.0f, 1.0f - py * py)) * terminator;
            // The quad is seen from its back: the picture's right is the sky's left.
            const float lit = phase <= 0.5f ? Smooth(edge - 0.04f, edge + 0.04f, -px)
                                            : Smooth(edge - 0.04f, edge + 0.04f, px);
            const float maria = 0.86f + 0.14f * Noise(px * 3.0f + 5.0f, py * 3.0f + 5.0f, 3u);
            // The dark side stays at 0.16 and the lit side reaches the mottled 0.86 to 1, so the
            // spots show only where light falls.
            const float shade = 0.16f + lit * (maria - 0.16f);
            // Fades the last few hundredths of the radius to avoid a jagged rim.
            const float rim = 1.0f - Smooth(0.96f, 1.02f, r);
            image.SetPixel(x, y,
                           {Byte(shade * 1.0f), Byte(shade * 0.98f), Byte(shade * 0.9f + 0.03f),
                            Byte(rim * (0.2f + 0.8f * lit))});
        }
    }
    return image;
}

// A quad of `size` in the plane facing the origin from `centre`.
void AddFacingQuad(std::vector<glm::vec3>& positions, std::vector<glm::vec2>& uvs,
                   std::vector<Engine::Color>& colors, std::vector<std::uint32_t>& indices, glm::vec3 centre,
                   glm::vec2 size, Engine::Color color)
{
    // The centre must be neither at the origin nor straight above or below it, since either would
    // normalize a zero vector.
    const glm::vec3 towards = glm::normalize(-centre);
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), towards));
    const glm::vec3 up = glm::cross(towards, right);
    // Read before the corners are added, so that the indices count from this quad's own first
    // corner in a mesh shared by many quads.
    const auto first = static_cast<std::uint32_t>(positions.size());
    const glm::vec3 x = right * (0.5f * size.x);
    const glm::vec3 y = up * (0.5f * size.y);
    positions.insert(positions.end(), {centre - x - y, centre + x - y, centre + x + y, centre - x + y});
    uvs.insert(uvs.end(), {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}});
    colors.insert(colors.end(), {color, color, color, color});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// Each call makes a new material, so every part of the sky can be tinted alone. The engine's fog
// is switched off because the fog is already worked into the clouds' alpha and into the visibility
// of the stars and moon. A null texture is allowed for parts that get theirs later or need none.
std::shared_ptr<Engine::Material> SkyMaterial(std::shared_ptr<Engine::Texture> texture)
{
    auto material = Engine::Material::Create(Engine::ShaderType::Unlit);
    material->SetMainTexture(std::move(texture));
    material->SetTransparent(true);
    material->SetDoubleSided(true);
    material->SetFogged(false);
    return material;
}

// Strength of a bolt `age` seconds after it struck: a first stroke, a dimmer gap, a return stroke, a fade.
float BoltStrength(float age)
{
    // Negative ages give 0 too, which ManualUpdate relies on when it asks for the strength 0.05
    // seconds back.
    if (age < 0.0f || age >= VoyageSky::BOLT_SECONDS)
    {
        return 0.0f;
    }
    if (age < 0.06f)
    {
        return 1.0f;
    }
    if (age < 0.1f)
    {
        return 0.3f;
    }
    if (age < 0.17f)
    {
        return 1.0f;
    }
    // A straight fade from 1 at 0.17 seconds to 0 at BOLT_SECONDS, which must therefore be longer
    // than 0.17.
    return 1.0f - (age - 0.17f) / (VoyageSky::BOLT_SECONDS - 0.17f);
}
} // namespace

// The clouds must be built before ApplyClouds, which fills their empty meshes. The clouds also
// draw their random numbers before the stars, so swapping those two calls would change both
// layouts.
VoyageSky& VoyageSky::Build(Engine::Scene& scene, Engine::GameObject& root, int layer)
{
    Engine::GameObject& object = scene.CreateGameObject("VoyageSky", &root);
    auto& sky = object.AddComponent<VoyageSky>();
    sky.m_Layer = layer;
    sky.BuildClouds(scene, layer);
    sky.BuildStars(scene, layer);
    sky.BuildMoon(scene, layer);
    sky.BuildBolt(scene, layer);
    sky.m_LampMaterial = SkyMaterial(Glow());
    sky.ApplyClouds();
    // The callback holds a plain reference to the component, so the subscription must not outlive
    // it.
    sky.m_DrawSubscription = scene.OnBeforeDraw.Subscribe([&sky] { sky.Paint(); }, &sky);
    return sky;
}

// An xorshift generator. m_Random must never be 0, because 0 would only produce more zeros. The
// top 24 bits fit a float exactly, so the result reaches 0 at the lowest and stays below 1; Strike
// depends on that when it picks a trunk point by index.
float VoyageSky::Random01()
{
    std::uint32_t x = m_Random;
    x ^= x << 13u;
    x ^= x >> 17u;
    x ^= x << 5u;
    m_Random = x;
    return static_cast<float>(x >> 8u) / 16777216.0f;
}

void VoyageSky::BuildClouds(Engine::Scene& scene, int layer)
{
    Engine::GameObject& root = scene.CreateGameObject("Clouds", &GetGameObject());
    m_CloudRoot = root.SelfRef();
    m_CloudMaterial = SkyMaterial(nullptr);
    for (int kind = 0; kind < CLOUD_KINDS; ++kind)
    {
        auto material = SkyMaterial(MakeTexture(CloudImage(static_cast<std::uint32_t>(11 + kind * 17))));
        Engine::GameObject& heap = scene.CreateGameObject("CloudHeap", &root);
        // The mesh stays empty until LayClouds fills it.
        auto& renderer = heap.AddComponent<Engine::MeshRenderer>(nullptr, material);
        renderer.SetLayer(layer);
        renderer.SetSortDistance(CLOUD_DISTANCE * 2.0f);
        m_Clouds.push_back(heap.SelfRef());
    }
    // All round the horizon, in the order they come out as the cover grows: the golden angle from one to
    // the next, so that a few clouds are already scattered over every view. The chase view sees about 20
    // degrees of the horizon and the sky up to about 6 degrees over it.
    for (int i = 0; i < CLOUD_COUNT; ++i)
    {
        Cloud cloud;
        // Cloud 0 lies at 0 degrees, 1 at 137.5, 2 at 275 and 3 at 52.5, so any number of clouds
        // taken from the front of the list is spread round the horizon.
        cloud.m_Bearing = std::fmod(137.508f * static_cast<float>(i), 360.0f);
        // Between 0.5 and 8 degrees above the sea's edge; the product of two random numbers
        // favours the low end.
        cloud.m_Elevation = SEA_EDGE + 0.5f + 7.5f * Random01() * (0.4f + 0.6f * Random01());
        cloud.m_Distance = CLOUD_DISTANCE * (0.8f + 0.4f * Random01());
        // Low clouds are the far ones: smaller and flatter.
        const float width =
            (18.0f + 26.0f * Random01()) * (0.6f + 0.4f * (cloud.m_Elevation - SEA_EDGE) / 8.0f);
        // Height is 0.42 to 0.54 of the width, close to the picture's own 1 to 2, so the heaps are
        // hardly distorted.
        cloud.m_Size = glm::vec2(width, width * (0.42f + 0.12f * Random01()));
        m_CloudShapes.push_back(cloud);
    }
}

// Shows the first `count` clouds of the fixed list, so a growing cover adds clouds without moving
// those already there. An unchanged count returns at once, which makes it cheap to call on every
// update.
void VoyageSky::LayClouds(int count)
{
    if (count == m_LaidClouds)
    {
        return;
    }
    m_LaidClouds = count;
    // Towards an overcast sky the clouds grow and run together into a deck.
    const float spread =
        1.0f + 1.4f * Smooth(0.7f * CLOUD_COUNT, static_cast<float>(CLOUD_COUNT), static_cast<float>(count));
    for (int kind = 0; kind < static_cast<int>(m_Clouds.size()); ++kind)
    {
        std::vector<glm::vec3> positions;
        std::vector<glm::vec2> uvs;
        std::vector<Engine::Color> colors;
        std::vector<std::uint32_t> indices;
        // Farthest first: the heaps are drawn in one go, back to front.
        std::vector<const Cloud*> order;
        // Steps through one kind's clouds: with a count of 5, kind 0 lays clouds 0 and 3, kind 1
        // lays 1 and 4, and kind 2 lays 2.
        for (int i = kind; i < count && i < static_cast<int>(m_CloudShapes.size()); i += CLOUD_KINDS)
        {
            order.push_back(&m_CloudShapes[static_cast<std::size_t>(i)]);
        }
        std::sort(order.begin(), order.end(),
                  [](const Cloud* a, const Cloud* b) { return a->m_Distance > b->m_Distance; });
        for (const Cloud* cloud : order)
        {
            const glm::quat turn(glm::radians(glm::vec3(0.0f, cloud->m_Bearing, 0.0f)));
            // The height is distance times the tangent of the elevation, so the cloud appears at
            // that angle from the origin while its horizontal distance stays m_Distance.
            const glm::vec3 centre =
                turn * glm::vec3(0.0f, cloud->m_Distance * std::tan(glm::radians(cloud->m_Elevation)),
                                 -cloud->m_Distance);
            AddFacingQuad(positions, uvs, colors, indices, centre, cloud->m_Size * spread,
                          Engine::Color{1, 1, 1, 1});
        }
        Engine::GameObject* heap = m_Clouds[static_cast<std::size_t>(kind)].Get();
        if (heap == nullptr)
        {
            continue;
        }
        heap->SetActive(!positions.empty());
        // One normal for each corner, sized before the positions are moved into the mesh. The
        // material is unlit, so their direction has no effect on the look.
        std::vector<glm::vec3> normals(positions.size(), glm::vec3(0.0f, 0.0f, 1.0f));
        if (auto* renderer = heap->GetComponent<Engine::MeshRenderer>())
        {
            renderer->SetMesh(positions.empty() ? nullptr
                                                : Engine::MeshBuilder::Create(
                                                      std::move(positions), std::move(normals),
                                                      std::move(colors), std::move(uvs), std::move(indices)));
        }
    }
}

void VoyageSky::BuildStars(Engine::Scene& scene, int layer)
{
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uvs;
    std::vector<Engine::Color> colors;
    std::vector<std::uint32_t> indices;
    for (int i = 0; i < STAR_COUNT; ++i)
    {
        const float bearing = glm::radians(360.0f * Random01());
        // More of them low down, where the chase view looks.
        const float elevation = glm::radians(SEA_EDGE + 0.3f + 16.0f * Random01() * Random01());
        // A unit vector, which puts every star at exactly STAR_DISTANCE once scaled.
        const glm::vec3 direction(std::sin(bearing) * std::cos(elevation), std::sin(elevation),
                                  -std::cos(bearing) * std::cos(elevation));
        // From 0.45 to 1 with most stars dim. Brightness also sets the size: the faintest are
        // about 0.68 across and the brightest 1.4.
        const float brightness = 0.45f + 0.55f * Random01() * Random01();
        const float warmth = Random01();
        const Engine::Color color{0.85f + 0.15f * warmth, 0.9f, 1.0f - 0.12f * warmth, brightness};
        AddFacingQuad(positions, uvs, colors, indices, direction * STAR_DISTANCE,
                      glm::vec2(0.5f + 0.9f * brightness * brightness), color);
    }
    std::vector<glm::vec3> normals(positions.size(), glm::vec3(0.0f, 0.0f, 1.0f));
    auto mesh = Engine::MeshBuilder::Create(std::move(positions), std::move(normals), std::move(colors),
                                            std::move(uvs), std::move(indices));
    Engine::GameObject& stars = scene.CreateGameObject("Stars", &GetGameObject());
    // The corner colours hold each star's own brightness, so Paint can fade the whole field
    // through this one material's alpha.
    m_StarMaterial = SkyMaterial(Glow());
    auto& renderer = stars.AddComponent<Engine::MeshRenderer>(mesh, m_StarMaterial);
    renderer.SetLayer(layer);
    // Behind the moon, which is behind the clouds, which are behind a bolt.
    renderer.SetSortDistance(STAR_DISTANCE * 3.0f);
    m_Stars = stars.SelfRef();
}

void VoyageSky::BuildMoon(Engine::Scene& scene, int layer)
{
    // Low over the sea ahead, a little aside of the sails in the chase view.
    constexpr float BEARING = -41.0f;
    constexpr float ELEVATION = SEA_EDGE + 6.0f;
    Engine::GameObject& moon = scene.CreateGameObject("Moon", &GetGameObject());
    const glm::quat turn(glm::radians(glm::vec3(0.0f, BEARING, 0.0f)));
    moon.GetTransform().m_LocalPosition =
        turn * glm::vec3(0.0f, MOON_DISTANCE * std::tan(glm::radians(ELEVATION)), -MOON_DISTANCE);
    // Turned by the same bearing as its position, so the quad squarely faces the middle of the
    // scene instead of standing askew.
    moon.GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, BEARING, 0.0f));
    m_MoonMaterial = SkyMaterial(nullptr);
    auto& renderer =
        moon.AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Quad(11.0f, 11.0f), m_MoonMaterial);
    renderer.SetLayer(layer);
    renderer.SetSortDistance(MOON_DISTANCE * 2.5f);
    m_Moon = moon.SelfRef();
    // Must follow the creation of the material, as PaintMoon does nothing without one.
    PaintMoon();
}

void VoyageSky::BuildBolt(Engine::Scene& scene, int layer)
{
    Engine::GameObject& bolt = scene.CreateGameObject("LightningBolt", &GetGameObject());
    m_BoltMaterial = SkyMaterial(nullptr);
    auto& renderer = bolt.AddComponent<Engine::MeshRenderer>(nullptr, m_BoltMaterial);
    renderer.SetLayer(layer);
    renderer.SetSortDistance(CLOUD_DISTANCE * 1.5f);
    // Hidden until Strike gives it a mesh.
    bolt.SetActive(false);
    m_Bolt = bolt.SelfRef();
}

void VoyageSky::PaintMoon()
{
    // Redrawing the picture costs a pass over all its pixels, so phase changes under 0.004 of a
    // cycle, a little under three hours, are passed over.
    if (std::abs(m_PaintedPhase - m_Phase) < 0.004f || !m_MoonMaterial)
    {
        return;
    }
    m_PaintedPhase = m_Phase;
    m_MoonMaterial->SetMainTexture(MakeTexture(MoonImage(m_Phase)));
}

// The phase runs from 0 at new moon through 0.5 at full moon and back towards 1, counted in whole
// cycles from a known new moon.
float VoyageSky::MoonPhase(std::int64_t ticks)
{
    static const std::int64_t newMoon = Engine::DateTime::FromDate(2000, 1, 6, 18, 14)->Ticks();
    const double days =
        static_cast<double>(ticks - newMoon) / static_cast<double>(Engine::DateTime::TICKS_PER_DAY);
    // fmod keeps the sign, so a moment before the reference gives a negative age and needs one
    // more month: three days before it is a phase of about 0.9.
    const double age = std::fmod(days, SYNODIC_MONTH);
    return static_cast<float>((age < 0.0 ? age + SYNODIC_MONTH : age) / SYNODIC_MONTH);
}

// The lit share of the disc: 0 at new moon, 0.5 at the quarters, 1 at full moon.
float VoyageSky::MoonLight(float phase)
{
    return 0.5f * (1.0f - std::cos(2.0f * Engine::Mathf::PI * phase));
}

float VoyageSky::Night(float hour)
{
    // Dark from 20:30 to 04:30; the stars come out over the hour and a half after sunset and go before dawn.
    const float h = std::fmod(std::fmod(hour, 24.0f) + 24.0f, 24.0f);
    // The two halves meet without a jump: both give 0 at noon and 1 at midnight. 5:15 and 19:45
    // are each halfway, at 0.5.
    return h < 12.0f ? 1.0f - Smooth(4.5f, 6.0f, h) : Smooth(19.0f, 20.5f, h);
}

int VoyageSky::CloudsFor(float cover)
{
    return static_cast<int>(std::lround(std::clamp(cover, 0.0f, 1.0f) * CLOUD_COUNT));
}

int VoyageSky::VisibleClouds() const
{
    return std::max(m_LaidClouds, 0);
}

// The clouds are laid at once, but the new colours and fog reach the materials only at the next
// Paint.
void VoyageSky::SetWeather(float cover, float lightIntensity, Engine::Color skyUp, Engine::Color skyDown,
                           float fog)
{
    m_Cover = std::clamp(cover, 0.0f, 1.0f);
    m_Fog = std::clamp(fog, 0.0f, 1.0f);
    m_LightIntensity = lightIntensity;
    m_SkyUp = skyUp;
    m_SkyDown = skyDown;
    ApplyClouds();
}

void VoyageSky::SetDate(std::int64_t ticks)
{
    m_Phase = MoonPhase(ticks);
    PaintMoon();
}

void VoyageSky::ApplyClouds()
{
    LayClouds(CloudsFor(m_Cover));
}

void VoyageSky::PaintClouds()
{
    // Fair-weather clouds are white; under a dim storm light they are slate; at night they are the sky's
    // own colour, a little lighter, and hide the stars behind them.
    const float fair = std::clamp((m_LightIntensity - 0.3f) / 0.5f, 0.0f, 1.0f);
    // The storm colour holds up to a light intensity of 0.3 and the fair one from 0.8 upwards,
    // with a blend between them.
    const Engine::Color day =
        Engine::Color::Lerp(Interfaces::Style::CLOUD_STORM, Interfaces::Style::CLOUD_FAIR, fair);
    const Engine::Color sky = Engine::Color::Lerp(m_SkyUp, m_SkyDown, 0.6f);
    const Engine::Color night{std::min(1.0f, sky.r * 1.7f + 0.03f), std::min(1.0f, sky.g * 1.7f + 0.03f),
                              std::min(1.0f, sky.b * 1.7f + 0.04f), 1.0f};
    Engine::Color tint = Engine::Color::Lerp(day, night, m_Night);
    // A dense deck lets less light through its clouds: darker, and a little more opaque.
    const float deck = Smooth(0.7f, 1.0f, m_Cover);
    // At full cover this moves the tint a fifth of the way to the sky's colour, 0.4 of one half.
    // The alpha is set after it, so blending colours here doesn't affect the final opacity of the
    // deck.
    tint = Engine::Color::Lerp(tint, Engine::Color::Lerp(tint, sky, 0.5f), deck * 0.4f);
    // Fog hides what lies beyond it.
    tint.a = (0.92f + 0.08f * deck) * (1.0f - 0.92f * m_Fog);
    // The flash lights the clouds from within.
    tint = Engine::Color::Lerp(tint, Engine::Color{0.92f, 0.95f, 1.0f, 1.0f}, 0.7f * m_Flash);
    // Every kind has its own material because the pictures differ, so the tint is set on each of
    // them.
    for (const auto& cloud : m_Clouds)
    {
        if (Engine::GameObject* object = cloud.Get())
        {
            if (auto* renderer = object->GetComponent<Engine::MeshRenderer>())
            {
                renderer->GetMaterial()->SetColor(Engine::Material::BASE_COLOR, tint);
            }
        }
    }
}

// Advances the state that Paint shows. The night comes first because the stars, the moon and the
// lamps are derived from it, and the lightning check comes before the bolt's age is advanced, so a
// new bolt starts its life in this same step.
void VoyageSky::ManualUpdate(float hour, float step, float windKnots, float drift)
{
    m_Night = Night(hour);
    // Stars need a clear sky; the moon shows through broken cloud but not through a deck.
    m_StarVisibility = m_Night * std::clamp(1.0f - m_Cover * 1.25f, 0.0f, 1.0f) * (1.0f - m_Fog);
    // The moon starts to fade at a cover of 0.75, while the stars are gone by 0.8. Full fog still
    // leaves it a fifth of its strength.
    m_MoonVisibility =
        m_Night * std::clamp(1.0f - Smooth(0.75f, 1.0f, m_Cover), 0.0f, 1.0f) * (1.0f - 0.8f * m_Fog);
    // Lamps begin to glow at 18:48, before the night starts at 19:00, and are at full strength
    // once either value reaches 0.6. In the morning they go out with the night.
    m_Lamps = Smooth(0.0f, 0.6f,
                     std::max(m_Night, Smooth(18.8f, 19.6f, std::fmod(hour + 24.0f, 24.0f)) *
                                           (hour > 12.0f ? 1.0f : 0.0f)));
    if (Engine::GameObject* stars = m_Stars.Get())
    {
        stars->SetActive(m_StarVisibility > 0.01f);
    }
    if (Engine::GameObject* disc = m_Moon.Get())
    {
        disc->SetActive(m_MoonVisibility > 0.01f);
    }
    // The clouds drift across the view with the wind, a degree of the horizon every few seconds in a gale.
    m_CloudTurn = std::fmod(m_CloudTurn + drift * std::max(windKnots, 2.0f) * 0.012f * step, 360.0f);
    // A new burst of the lightning emitter is a new bolt.
    if (const Engine::ParticleEmitter* lightning = m_Lightning.Get())
    {
        const int count = lightning->GetParticleCount();
        // A rise in the particle count marks a burst: 0 to 5 strikes, while 5 to 3 is just
        // particles dying.
        if (count > m_LastLightningCount && lightning->IsPlaying())
        {
            Strike();
        }
        // Stored on falls as well, so that the next burst is measured against the current count
        // and not an old peak.
        m_LastLightningCount = count;
    }
    m_BoltAge += step;
    // The second term is a weaker echo 0.05 seconds late, which fills the bolt's dim gap: at 0.08
    // seconds the first gives 0.255 and the echo 0.5, so the clouds stay lit.
    m_Flash = std::max(BoltStrength(m_BoltAge) * 0.85f, BoltStrength(m_BoltAge - 0.05f) * 0.5f);
    if (Engine::GameObject* bolt = m_Bolt.Get())
    {
        bolt->SetActive(BoltStrength(m_BoltAge) > 0.0f);
    }
    ApplyClouds();
}

// Runs before each draw and leaves early while the sky or a parent is switched off.
void VoyageSky::Paint()
{
    if (!GetGameObject().IsActiveInHierarchy())
    {
        return;
    }
    if (m_StarMaterial)
    {
        m_StarMaterial->SetColor(Engine::Material::BASE_COLOR,
                                 Engine::Color{1.0f, 1.0f, 1.0f, m_StarVisibility});
    }
    if (m_MoonMaterial)
    {
        m_MoonMaterial->SetColor(Engine::Material::BASE_COLOR,
                                 Engine::Color{1.0f, 1.0f, 1.0f, m_MoonVisibility});
    }
    if (Engine::GameObject* clouds = m_CloudRoot.Get())
    {
        // Turning the common root moves every cloud at once without touching a mesh.
        clouds->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, -m_CloudTurn, 0.0f));
    }
    if (m_BoltMaterial)
    {
        m_BoltMaterial->SetColor(Engine::Material::BASE_COLOR,
                                 Engine::Color{1.0f, 1.0f, 1.0f, BoltStrength(m_BoltAge)});
    }
    PaintClouds();
    // The lamps face the camera and glow after dusk.
    const Engine::Camera* camera = m_Camera.Get();
    for (auto lamp = m_LampObjects.begin(); lamp != m_LampObjects.end();)
    {
        Engine::GameObject* object = lamp->m_Object.Get();
        if (object == nullptr)
        {
            // The lamp's object is gone, for example along with its harbour. erase returns the
            // next entry, so this path must not advance the iterator again.
            lamp = m_LampObjects.erase(lamp);
            continue;
        }
        object->SetActive(m_Lamps > 0.01f);
        if (auto* renderer = object->GetComponent<Engine::MeshRenderer>())
        {
            // Only the alpha is replaced; the red, green and blue given to AddLamp are kept.
            Engine::Color color = renderer->GetMaterial()->GetColor(Engine::Material::BASE_COLOR);
            color.a = m_Lamps;
            renderer->GetMaterial()->SetColor(Engine::Material::BASE_COLOR, color);
        }
        if (camera != nullptr)
        {
            const Engine::Transform* parent = object->GetTransform().GetParent();
            const glm::quat parentRotation =
                parent != nullptr ? parent->WorldRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
            // Cancelling the parent's rotation leaves the lamp with the camera's own rotation in
            // the world, however the harbour is turned.
            object->GetTransform().m_LocalRotation =
                glm::inverse(parentRotation) * camera->GetTransform().WorldRotation();
        }
        ++lamp;
    }
}

// Builds a new random bolt and restarts its clock. The shape is drawn in a flat local plane with
// the foot at height 0, and the object is then placed and turned to stand at the chosen bearing.
void VoyageSky::Strike()
{
    Engine::GameObject* bolt = m_Bolt.Get();
    if (bolt == nullptr)
    {
        return;
    }
    ++m_StrikeCount;
    m_BoltAge = 0.0f;
    // Out over the sea in the chase view, from the cloud base down to the water.
    const float bearing = -43.0f + 16.0f * Random01();
    const float distance = 170.0f + 60.0f * Random01();
    const glm::quat turn(glm::radians(glm::vec3(0.0f, bearing, 0.0f)));
    // Its foot a little under the sea's far edge, which hides it.
    bolt->GetTransform().m_LocalPosition =
        turn * glm::vec3(0.0f, distance * std::tan(glm::radians(SEA_EDGE - 0.5f)), -distance);
    bolt->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, bearing, 0.0f));
    // The height that brings the tip to 5 degrees above the horizon at this distance, measured
    // from the foot.
    const float top = distance * (std::tan(glm::radians(5.0f)) - std::tan(glm::radians(SEA_EDGE - 0.5f)));

    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uvs;
    std::vector<Engine::Color> colors;
    std::vector<std::uint32_t> indices;
    // A segment as a ribbon in the bolt's plane: a white-hot core in a blue glow.
    const auto segment = [&](glm::vec2 a, glm::vec2 b, float width)
    {
        // The two ends must differ, or this would normalize a zero vector. The trunk and the
        // branches both go down at every step, so theirs do.
        const glm::vec2 along = glm::normalize(b - a);
        const glm::vec2 across(-along.y, along.x);
        // The wide glow is added before the narrow core, so that the core is drawn over it within
        // the one mesh.
        for (const auto& [scale, color] : {std::pair{5.0f, Engine::Color{0.55f, 0.68f, 1.0f, 0.22f}},
                                           std::pair{1.0f, Engine::Color{0.97f, 0.98f, 1.0f, 1.0f}}})
        {
            const glm::vec2 side = across * (0.5f * width * scale);
            const auto first = static_cast<std::uint32_t>(positions.size());
            for (const glm::vec2 corner : {a - side, a + side, b + side, b - side})
            {
                positions.emplace_back(corner.x, corner.y, 0.0f);
            }
            uvs.insert(uvs.end(), {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}});
            colors.insert(colors.end(), {color, color, color, color});
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    };
    // The trunk zigzags down; branches fork off it and die out.
    std::vector<glm::vec2> trunk{glm::vec2(0.0f, top)};
    constexpr int STEPS = 14;
    for (int i = 1; i <= STEPS; ++i)
    {
        // Falls evenly, and the last step lands exactly on 0, the foot. Each step sideways is at
        // most 0.08 of the bolt's height.
        const float y = top * (1.0f - static_cast<float>(i) / STEPS);
        trunk.emplace_back(trunk.back().x + (Random01() - 0.5f) * top * 0.16f, y);
    }
    for (std::size_t i = 0; i + 1 < trunk.size(); ++i)
    {
        segment(trunk[i], trunk[i + 1], 0.55f);
    }
    for (int branch = 0; branch < 4; ++branch)
    {
        // Picks trunk point 1 to 9 of 0 to 14, so branches leave below the tip and at least five
        // steps above the foot.
        glm::vec2 from = trunk[static_cast<std::size_t>(1 + static_cast<int>(Random01() * (STEPS - 5)))];
        const float side = Random01() < 0.5f ? -1.0f : 1.0f;
        const int length = 3 + static_cast<int>(Random01() * 4.0f);
        for (int i = 0; i < length; ++i)
        {
            const glm::vec2 to =
                from +
                glm::vec2(side * (0.3f + Random01() * 0.7f), -(0.5f + Random01() * 0.6f)) * (top * 0.07f);
            // Dividing by length + 1 keeps the last piece from having no width: a branch of three
            // gets 0.35, 0.26 and 0.175.
            segment(from, to, 0.35f * (1.0f - static_cast<float>(i) / static_cast<float>(length + 1)));
            from = to;
        }
    }
    std::vector<glm::vec3> normals(positions.size(), glm::vec3(0.0f, 0.0f, 1.0f));
    auto mesh = Engine::MeshBuilder::Create(std::move(positions), std::move(normals), std::move(colors),
                                            std::move(uvs), std::move(indices));
    if (auto* renderer = bolt->GetComponent<Engine::MeshRenderer>())
    {
        renderer->SetMesh(mesh);
    }
    // Shown at full strength right away, without waiting for the next ManualUpdate or Paint.
    bolt->SetActive(true);
    m_BoltMaterial->SetColor(Engine::Material::BASE_COLOR, Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    m_Flash = 0.85f;
    ApplyClouds();
}

bool VoyageSky::BoltShown() const
{
    // Tests the bolt's own switch, so it can be true while the sky above it is hidden.
    const Engine::GameObject* bolt = m_Bolt.Get();
    return bolt != nullptr && bolt->IsActiveSelf();
}

void VoyageSky::AddLamp(Engine::GameObject& parent, glm::vec3 localPosition, Engine::Color color, float size)
{
    Engine::GameObject& lamp = parent.GetScene().CreateGameObject("Lamp", &parent);
    lamp.GetTransform().m_LocalPosition = localPosition;
    // A copy for each lamp, since Paint writes the alpha lamp by lamp and each has its own colour.
    auto material = m_LampMaterial ? m_LampMaterial->Clone() : SkyMaterial(Glow());
    material->SetColor(Engine::Material::BASE_COLOR, color);
    lamp.AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Quad(size, size), material)
        .SetLayer(m_Layer);
    lamp.SetActive(m_Lamps > 0.01f);
    // The parent is kept with the lamp so that ClearLamps can find one harbour's lamps in the
    // common list.
    m_LampObjects.push_back({lamp.SelfRef(), parent.SelfRef()});
}

void VoyageSky::ClearLamps(Engine::GameObject& parent)
{
    for (auto lamp = m_LampObjects.begin(); lamp != m_LampObjects.end();)
    {
        // Entries whose parent no longer exists are swept out in the same pass, whichever harbour
        // is being cleared.
        if (lamp->m_Parent.Get() == &parent || lamp->m_Parent.Get() == nullptr)
        {
            if (Engine::GameObject* object = lamp->m_Object.Get())
            {
                parent.GetScene().Destroy(*object);
            }
            lamp = m_LampObjects.erase(lamp);
        }
        else
        {
            ++lamp;
        }
    }
}

} // namespace Brelto::Tidewake::Gameplay
