/*
 * Builds the harbour's coast out of simple formulas and wraps it in one scene object. CoastMesh
 * sends two ridges, the houses, the breakwater and the lighthouse into a single MeshCombiner, and
 * Build gives the result a material. The near ridge also serves as the ground for the rest: houses
 * ask it for their height and the breakwater for its shoreline, so changing its numbers moves them
 * too.
 */
#include "game/Gameplay/HarbourSceneryBuilder.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshCombiner.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Interfaces/Kit/Style.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

namespace Brelto::Tidewake::Gameplay
{

namespace
{
using Engine::Color;
using Engine::MeshCombiner;

constexpr float PI = std::numbers::pi_v<float>;

// Eased step from 0 at edge0 to 1 at edge1, flat at both ends. The edges must differ, as their
// difference is the divisor. Smooth(-3, 7, 2) has t = 0.5 and gives 0.5.
float Smooth(float edge0, float edge1, float x)
{
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// One ridge of hills along X, rising from its shoreline at `shoreZ` and falling away behind over `depth`.
struct Ridge
{
    // CoastMesh fills these fields by position, so their order must match its initialiser lists.
    float m_FromX, m_ToX;
    float m_ShoreZ, m_Depth;
    float m_Height;
    // Shifts the waves of both the crest and the shoreline, so that two ridges do not roll alike.
    float m_Phase;
    // Where the ridge runs out into the sea (its height fades to nothing towards m_ToX).
    float m_FadeFrom;
    Color m_Low, m_High;

    float Height(float x) const
    {
        // The waves swing between 0.04 and 1.06, and the floor of 0.15 below keeps the dips from
        // flattening the ridge. A crest can therefore rise slightly above m_Height: 6.36 for a
        // height of 6.
        const float rolling = 0.55f + 0.3f * std::sin(0.21f * x + m_Phase) +
                              0.15f * std::sin(0.53f * x + 2.0f * m_Phase) +
                              0.06f * std::sin(1.3f * x + m_Phase);
        return m_Height * std::max(rolling, 0.15f) * (1.0f - Smooth(m_FadeFrom, m_ToX, x));
    }
    float Shore(float x) const { return m_ShoreZ + 1.6f * std::sin(0.17f * x + m_Phase); }
    // across runs from the waterline (0) over the crest to the back (1).
    glm::vec3 Point(float x, float across) const
    {
        // The sine climbs to its full value at across = 1 / 1.4, about 0.71, where min holds it;
        // the second factor then lowers the back to 0.6. A negative across would give pow a
        // negative base and no valid number.
        const float profile = std::pow(std::sin(std::min(across * 1.4f, 1.0f) * PI * 0.5f), 0.9f) *
                              (1.0f - 0.4f * Smooth(0.7f, 1.0f, across));
        // The front edge starts at y = -0.4 so that it lies below the zero level. Where Height
        // fades to nothing, the whole profile stays at or below zero and the ridge sinks out of
        // sight.
        return {x, -0.4f + (Height(x) + 0.4f) * profile, Shore(x) + across * m_Depth};
    }
};

void AddRidge(MeshCombiner& mesh, const Ridge& ridge, int columns, bool beach)
{
    // Squaring v crowds the samples towards the waterline, where the slope is steepest: v = 0.125
    // gives an across of about 0.016, and v = 0.5 gives 0.25.
    mesh.AddSurface(
        columns, 8,
        [&](float u, float v)
        { return ridge.Point(ridge.m_FromX + (ridge.m_ToX - ridge.m_FromX) * u, v * v); },
        [&](float u, float v)
        {
            // Must use the same squaring as the position function, or the colours would slide off
            // the heights they belong to.
            const float across = v * v;
            if (beach && across < 0.02f)
            {
                return Interfaces::Style::SHORE_SAND;
            }
            const float x = ridge.m_FromX + (ridge.m_ToX - ridge.m_FromX) * u;
            // The clamp is needed at both ends: the foot lies below zero and a crest can pass
            // m_Height. The lower limit of 0.1 guards the division for a flat ridge.
            return Color::Lerp(
                ridge.m_Low, ridge.m_High,
                std::clamp(ridge.Point(x, across).y / std::max(ridge.m_Height, 0.1f), 0.0f, 1.0f));
        },
        -1.0f);
}

// A white house with a hipped terracotta roof, its front to the harbour, sitting on the slope.
void AddHouse(MeshCombiner& mesh, const Ridge& ridge, float x, float across, float width, float height)
{
    const glm::vec3 ground = ridge.Point(x, across);
    const float depth = width * 0.8f;
    // The walls go 0.4 below the ground at the house's centre, so the downhill side does not hang
    // in the air on the slope.
    const float base = ground.y - 0.4f;
    const float eaves = ground.y + height;
    // Corners go round the bottom first, then round the top in the same order; the roof's prism
    // follows suit.
    mesh.AddPrism({glm::vec3(x - width * 0.5f, base, ground.z - depth * 0.5f),
                   glm::vec3(x + width * 0.5f, base, ground.z - depth * 0.5f),
                   glm::vec3(x + width * 0.5f, base, ground.z + depth * 0.5f),
                   glm::vec3(x - width * 0.5f, base, ground.z + depth * 0.5f),
                   glm::vec3(x - width * 0.5f, eaves, ground.z - depth * 0.5f),
                   glm::vec3(x + width * 0.5f, eaves, ground.z - depth * 0.5f),
                   glm::vec3(x + width * 0.5f, eaves, ground.z + depth * 0.5f),
                   glm::vec3(x - width * 0.5f, eaves, ground.z + depth * 0.5f)},
                  Interfaces::Style::HOUSE_WALL, Interfaces::Style::HOUSE_WALL);
    const float overhang = width * 0.06f;
    // The roof narrows from the overhanging eaves to a ridge 0.4 of the width long. Its top is
    // 0.02 deep rather than zero, so the top face keeps an area.
    const float ridgeTop = eaves + height * 0.45f;
    mesh.AddPrism({glm::vec3(x - width * 0.5f - overhang, eaves, ground.z - depth * 0.5f - overhang),
                   glm::vec3(x + width * 0.5f + overhang, eaves, ground.z - depth * 0.5f - overhang),
                   glm::vec3(x + width * 0.5f + overhang, eaves, ground.z + depth * 0.5f + overhang),
                   glm::vec3(x - width * 0.5f - overhang, eaves, ground.z + depth * 0.5f + overhang),
                   glm::vec3(x - width * 0.2f, ridgeTop, ground.z - 0.01f),
                   glm::vec3(x + width * 0.2f, ridgeTop, ground.z - 0.01f),
                   glm::vec3(x + width * 0.2f, ridgeTop, ground.z + 0.01f),
                   glm::vec3(x - width * 0.2f, ridgeTop, ground.z + 0.01f)},
                  Interfaces::Style::ROOF_TILE, Interfaces::Style::ROOF_TILE);
}

// A tapering round tower section from y0 to y1.
void AddTower(MeshCombiner& mesh, glm::vec2 centre, float y0, float y1, float r0, float r1, Color color)
{
    // Makes the side wall alone, with both ends open. The y of centre holds the world z, and the
    // seam at u = 0 faces -Z.
    mesh.AddSurface(
        10, 1,
        [&](float u, float v)
        {
            const float angle = u * 2.0f * PI;
            const float radius = r0 + (r1 - r0) * v;
            return glm::vec3(centre.x + radius * std::sin(angle), y0 + (y1 - y0) * v,
                             centre.y - radius * std::cos(angle));
        },
        [&](float, float) { return color; }, -1.0f);
}

void AddLighthouse(MeshCombiner& mesh, glm::vec2 at, float base)
{
    const float stripe = 0.7f;
    float y = base;
    float radius = 0.62f;
    for (int i = 0; i < 4; ++i)
    {
        // White sections are 0.91 high and coloured ones 0.49, so the four add up to 2.8. The
        // radius loses 0.05 per 0.7 of height, falling from 0.62 to 0.42 at the top with an even
        // taper across the uneven stripes.
        const float next = y + stripe * (i % 2 == 0 ? 1.3f : 0.7f);
        const float nextRadius = radius - 0.05f * (next - y) / stripe;
        AddTower(mesh, at, y, next, radius, nextRadius,
                 i % 2 == 0 ? Interfaces::Style::HOUSE_WALL : Interfaces::Style::LIGHTHOUSE_BAND);
        y = next;
        radius = nextRadius;
    }
    // One unit cylinder, built on the first call and kept, is scaled into each disc below.
    static const std::shared_ptr<Engine::Mesh> disc = Engine::MeshBuilder::Cylinder(1.0f, 1.0f, 10);
    const auto place = [&](float bottom, float height, float discRadius, Color color)
    {
        mesh.AddMesh(
            *disc,
            glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(at.x, bottom + height * 0.5f, at.y)),
                       glm::vec3(discRadius, height, discRadius)),
            color);
    };
    // Gallery, lantern and cap are stacked: 0.1 and 0.5 high, hence the cap's start at y + 0.6.
    // The gallery is wider than the tower and closes its open top.
    place(y, 0.1f, radius + 0.18f, Interfaces::Style::IRON);
    place(y + 0.1f, 0.5f, radius * 0.7f, Interfaces::Style::LANTERN);
    AddTower(mesh, at, y + 0.6f, y + 0.95f, radius * 0.8f, 0.02f, Interfaces::Style::LIGHTHOUSE_BAND);
}
} // namespace

std::shared_ptr<Engine::Mesh> HarbourSceneryBuilder::CoastMesh()
{
    MeshCombiner mesh;
    const Ridge far{-90.0f,
                    2.0f,
                    96.0f,
                    20.0f,
                    9.0f,
                    2.2f,
                    -14.0f,
                    Interfaces::Style::HILL_FAR,
                    Interfaces::Style::HILL_FAR_PALE};
    const Ridge near{-70.0f,
                     7.0f,
                     64.0f,
                     14.0f,
                     6.0f,
                     0.4f,
                     -3.0f,
                     Interfaces::Style::HILL_NEAR,
                     Interfaces::Style::HILL_NEAR_PALE};
    AddRidge(mesh, far, 40, false);
    AddRidge(mesh, near, 56, true);
    struct House
    {
        float m_X, m_Across, m_Width, m_Height;
    };
    // The second number is the across value given to Point, not squared here. Values up to 0.2
    // keep the houses on the low front slope: 0.05 stands 0.7 behind the shoreline at a depth of
    // 14.
    const House houses[] = {{-3.2f, 0.05f, 0.95f, 0.6f},  {-1.8f, 0.09f, 0.75f, 0.55f},
                            {-4.6f, 0.13f, 0.8f, 0.65f},  {0.2f, 0.06f, 0.7f, 0.5f},
                            {-2.5f, 0.2f, 0.7f, 0.55f},   {-13.5f, 0.06f, 1.0f, 0.6f},
                            {-12.2f, 0.12f, 0.75f, 0.55f}};
    for (const House& house : houses)
    {
        AddHouse(mesh, near, house.m_X, house.m_Across, house.m_Width, house.m_Height);
    }
    // The breakwater leaves the end of the shore and reaches out to the lighthouse.
    const float mole = 0.45f;
    const float startX = 2.0f;
    const float endX = 13.0f;
    // Taken from the near ridge's own shoreline so the breakwater meets the land; here it comes to
    // about 65.9.
    const float moleZ = near.Shore(startX) + 0.8f;
    // The sides lean in from 2.2 wide at the foot to 1.2 at the top, and the foot lies below zero
    // like that of the ridges.
    mesh.AddPrism({glm::vec3(startX, -0.4f, moleZ - 1.1f), glm::vec3(endX + 0.8f, -0.4f, moleZ - 1.1f),
                   glm::vec3(endX + 0.8f, -0.4f, moleZ + 1.1f), glm::vec3(startX, -0.4f, moleZ + 1.1f),
                   glm::vec3(startX, mole, moleZ - 0.6f), glm::vec3(endX + 0.5f, mole, moleZ - 0.6f),
                   glm::vec3(endX + 0.5f, mole, moleZ + 0.6f), glm::vec3(startX, mole, moleZ + 0.6f)},
                  Interfaces::Style::HARBOUR_STONE,
                  Color::Lerp(Interfaces::Style::HARBOUR_STONE, Interfaces::Style::SHORE_SAND, 0.3f));
    AddLighthouse(mesh, glm::vec2(endX, moleZ), mole);
    return mesh.Build();
}

void HarbourSceneryBuilder::Build(Engine::Scene& scene, Engine::GameObject* parent)
{
    auto material = Engine::Material::Create(Engine::ShaderType::Lit);
    // The parts' colours are already in the mesh, so the base colour is plain white.
    material->SetColor(Engine::Material::BASE_COLOR, Color{1.0f, 1.0f, 1.0f, 1.0f});
    material->SetFloat("_FlatShading", 0.0f);
    scene.CreateGameObject("Coast", parent)
        .AddComponent<Engine::MeshRenderer>(CoastMesh(), std::move(material));
}

} // namespace Brelto::Tidewake::Gameplay
