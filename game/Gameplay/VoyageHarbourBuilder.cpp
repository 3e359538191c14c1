/*
 * Turns one integer into a harbour: quays, houses, breakwater, lighthouse and hills go into a
 * single combined mesh, and the same pass collects boxes for the solid parts and a list of lamps.
 * Build then hands the mesh to the node's renderer, the boxes to its HarbourSolids and the lamps
 * to the scene's VoyageSky. The sizes and choices drawn at random come from one HarbourRandom
 * passed along by reference, so the order of the draws is part of the result: adding, removing or
 * moving one changes what the later draws give for the same ID.
 */
#include "game/Gameplay/VoyageHarbourBuilder.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshCombiner.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Gameplay/HarbourSolids.h"
#include "game/Gameplay/VoyageSceneBuilder.h"
#include "game/Gameplay/VoyageSky.h"
#include "game/Interfaces/Kit/Style.h"

#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Brelto::Tidewake::Gameplay
{

namespace
{
using Engine::Color;
using Engine::MeshCombiner;

// A small generator of its own, so a harbour never depends on (or disturbs) the game's seeded draws.
class HarbourRandom
{
public:
    // The cast wraps a negative seed instead of failing, and the odd multiplier maps different
    // seeds to different starting states.
    explicit HarbourRandom(int seed) : m_State(static_cast<std::uint32_t>(seed) * 2654435761u + 0x9E3779B9u)
    {
    }
    // Steps the state, with 32-bit wrap-around, and makes a number in [0, 1) of its upper 24 bits.
    // A float holds 24 bits exactly, so the largest result is 16777215 / 16777216 and 1 is not
    // reached.
    float Next()
    {
        m_State = m_State * 1664525u + 1013904223u;
        return static_cast<float>(m_State >> 8) / 16777216.0f;
    }
    float Range(float low, float high) { return low + (high - low) * Next(); }
    // Takes one draw whatever the array's size; for N = 4 a draw of 0.6 gives index 2. The modulo
    // keeps the index in range however the product rounds.
    template <typename T, std::size_t N> const T& Pick(const std::array<T, N>& values)
    {
        return values[static_cast<std::size_t>(Next() * static_cast<float>(N)) % N];
    }

private:
    std::uint32_t m_State;
};

// Corners in the order AddPrism is given them throughout: the four at the bottom going round, then
// the four above them in the same order. The roof in AddHouse lists its corners by hand in this
// order too.
std::array<glm::vec3, 8> Box(glm::vec3 min, glm::vec3 max)
{
    return {glm::vec3(min.x, min.y, min.z), glm::vec3(max.x, min.y, min.z), glm::vec3(max.x, min.y, max.z),
            glm::vec3(min.x, min.y, max.z), glm::vec3(min.x, max.y, min.z), glm::vec3(max.x, max.y, min.z),
            glm::vec3(max.x, max.y, max.z), glm::vec3(min.x, max.y, max.z)};
}

const auto& WALLS = Interfaces::Style::TOWN_WALLS;
const auto& ROOFS = Interfaces::Style::TOWN_ROOFS;
const Color STONE = Interfaces::Style::QUAY_STONE;
const Color STONE_DARK = Interfaces::Style::QUAY_STONE_DARK;
const Color BAND = Interfaces::Style::LIGHTHOUSE_BAND;
const Color WHITE = Interfaces::Style::HOUSE_WALL_WHITE;
const Color LANTERN = Interfaces::Style::LANTERN;

using Solids = std::vector<HarbourSolids::Box>;

using Lamps = std::vector<VoyageHarbourBuilder::Lamp>;

// `base` is the centre of the house's floor, with depth along x and width along z. `facing` is +1
// or -1, the x direction in which the channel lies, and decides which wall gets the windows and
// the lamp.
void AddHouse(MeshCombiner& mesh, Solids& solids, Lamps& lamps, HarbourRandom& random, glm::vec3 base,
              float facing)
{
    const float width = random.Range(1.6f, 2.6f);
    const float depth = random.Range(1.6f, 2.4f);
    const float height = random.Range(1.4f, 3.2f);
    const Color wall = random.Pick(WALLS);
    const Color roof = random.Pick(ROOFS);
    mesh.AddPrism(Box(base - glm::vec3(depth * 0.5f, 0.0f, width * 0.5f),
                      base + glm::vec3(depth * 0.5f, height, width * 0.5f)),
                  wall, wall);
    // A pitched roof: its ridge runs along the quay.
    const float top = base.y + height;
    const float rise = random.Range(0.5f, 0.9f);
    // The eaves stand out a twentieth of the house's size on each side (0.55 against the walls'
    // 0.5). The ridge is 0.04 wide, which keeps the prism's top from collapsing into a line.
    mesh.AddPrism({glm::vec3(base.x - depth * 0.55f, top, base.z - width * 0.55f),
                   glm::vec3(base.x + depth * 0.55f, top, base.z - width * 0.55f),
                   glm::vec3(base.x + depth * 0.55f, top, base.z + width * 0.55f),
                   glm::vec3(base.x - depth * 0.55f, top, base.z + width * 0.55f),
                   glm::vec3(base.x - 0.02f, top + rise, base.z - width * 0.55f),
                   glm::vec3(base.x + 0.02f, top + rise, base.z - width * 0.55f),
                   glm::vec3(base.x + 0.02f, top + rise, base.z + width * 0.55f),
                   glm::vec3(base.x - 0.02f, top + rise, base.z + width * 0.55f)},
                  roof, roof);
    // One box takes in the eaves and reaches up to the ridge, so it is a little larger than the
    // walls.
    solids.push_back({base - glm::vec3(depth * 0.55f, 0.0f, width * 0.55f),
                      base + glm::vec3(depth * 0.55f, height + rise, width * 0.55f)});
    // Windows on the side facing the channel.
    const Color glass = Interfaces::Style::TOWN_GLASS;
    // Runs twice, at -0.25 and 0.25 of the width, which sets the two windows evenly about the
    // middle.
    for (float at = -0.25f; at <= 0.3f; at += 0.5f)
    {
        // The panes sit 0.01 in front of the wall, since in the same plane the two would flicker
        // against each other.
        const float x = base.x + facing * (depth * 0.5f + 0.01f);
        const float z = base.z + at * width;
        mesh.AddPolygon({glm::vec3(x, base.y + height * 0.45f, z - 0.18f),
                         glm::vec3(x, base.y + height * 0.45f, z + 0.18f),
                         glm::vec3(x, base.y + height * 0.75f, z + 0.18f),
                         glm::vec3(x, base.y + height * 0.75f, z - 0.18f)},
                        glm::vec3(facing, 0.0f, 0.0f), glass);
    }
    // One window in three is lit at night; which ones follows the house's own size.
    if (std::fmod(width * 37.0f + height * 11.0f, 3.0f) < 1.0f)
    {
        lamps.push_back({glm::vec3(base.x + facing * (depth * 0.5f + 0.05f), base.y + height * 0.6f, base.z),
                         Interfaces::Style::LAMP_WINDOW, 0.9f});
    }
}

// Stacks five bands of equal height, each narrower than the one below (0.75, 0.71, 0.67, 0.63,
// 0.59), then the lantern and its cap. The caller's box and lamp rely on these sizes: the cap ends
// 0.9 above `height` and the lantern lies between `height` and 0.7 above it.
void AddLighthouse(MeshCombiner& mesh, glm::vec3 base, float height)
{
    // Built on the first call and shared by the later ones; the transforms alone give each part
    // its size.
    static const std::shared_ptr<Engine::Mesh> cylinder = Engine::MeshBuilder::Cylinder(1.0f, 1.0f, 14);
    const int bands = 5;
    for (int band = 0; band < bands; ++band)
    {
        const float from = height * static_cast<float>(band) / bands;
        const float radius = 0.75f - 0.2f * static_cast<float>(band) / bands;
        // The translation goes to the middle of the band, half a band above its lower edge.
        const glm::mat4 transform = glm::scale(
            glm::translate(glm::mat4(1.0f), base + glm::vec3(0.0f, from + height / bands * 0.5f, 0.0f)),
            glm::vec3(radius, height / bands, radius));
        // With an odd number of bands the tower begins and ends in white.
        mesh.AddMesh(*cylinder, transform, band % 2 == 0 ? WHITE : BAND);
    }
    mesh.AddMesh(*cylinder,
                 glm::scale(glm::translate(glm::mat4(1.0f), base + glm::vec3(0.0f, height + 0.35f, 0.0f)),
                            glm::vec3(0.42f, 0.7f, 0.42f)),
                 LANTERN);
    mesh.AddMesh(*cylinder,
                 glm::scale(glm::translate(glm::mat4(1.0f), base + glm::vec3(0.0f, height + 0.8f, 0.0f)),
                            glm::vec3(0.55f, 0.2f, 0.55f)),
                 BAND);
}
} // namespace

std::shared_ptr<Engine::Mesh> VoyageHarbourBuilder::HarbourMesh(int countryID)
{
    std::vector<HarbourSolids::Box> solids;
    return HarbourMesh(countryID, solids);
}

std::shared_ptr<Engine::Mesh> VoyageHarbourBuilder::HarbourMesh(int countryID,
                                                                std::vector<HarbourSolids::Box>& solids)
{
    Lamps lamps;
    return HarbourMesh(countryID, solids, lamps);
}

// Does the work for the other two overloads. Both lists are emptied first, so a caller can pass
// the same ones again without keeping parts of the previous harbour.
std::shared_ptr<Engine::Mesh> VoyageHarbourBuilder::HarbourMesh(int countryID,
                                                                std::vector<HarbourSolids::Box>& solids,
                                                                std::vector<Lamp>& lamps)
{
    lamps.clear();
    HarbourRandom random(countryID);
    MeshCombiner mesh;
    solids.clear();
    const float channel = random.Range(6.0f, 9.0f);
    const float quayLength = random.Range(30.0f, 44.0f);
    const float quayHeight = 0.8f;
    const float quayWidth = random.Range(7.0f, 10.0f);
    for (const float side : {-1.0f, 1.0f})
    {
        // On the side at -1 the outer edge has the smaller x, hence the min and max wherever a box
        // is made from the two.
        const float inner = side * channel;
        const float outer = side * (channel + quayWidth);
        mesh.AddPrism(Box(glm::vec3(std::min(inner, outer), -1.0f, 2.0f),
                          glm::vec3(std::max(inner, outer), quayHeight, quayLength)),
                      STONE_DARK, STONE);
        // The bollards on its edge stand within the quay's solid.
        solids.push_back({glm::vec3(std::min(inner, outer), -1.0f, 2.0f),
                          glm::vec3(std::max(inner, outer), quayHeight + 0.35f, quayLength)});
        // Houses in a row along the quay, facing the channel, with a second row behind on some quays.
        const int rows = random.Next() < 0.5f ? 1 : 2;
        for (int row = 0; row < rows; ++row)
        {
            // The first house stands at least 2 past the quay's near end and the last more than 2
            // before its far end. The widest roof reaches 1.43 from its centre, so none hangs over
            // either end.
            float z = 4.0f + random.Range(0.0f, 2.0f);
            while (z < quayLength - 2.0f)
            {
                // About one plot in seven stays empty. The step to the next plot is taken either
                // way, so the gap shows in the row.
                if (random.Next() < 0.85f)
                {
                    // The second row is centred 5.2 from the edge and its deepest roof reaches
                    // 1.32 further, to 6.52, which fits the narrowest quay of 7. Check both ranges
                    // before changing the house depth or the quay width.
                    const float x = side * (channel + 2.2f + static_cast<float>(row) * 3.0f);
                    AddHouse(mesh, solids, lamps, random, glm::vec3(x, quayHeight, z), -side);
                }
                z += random.Range(2.6f, 3.6f);
            }
        }
        // Bollards along the edge.
        for (float z = 4.0f; z < quayLength; z += 5.0f)
        {
            mesh.AddPrism(Box(glm::vec3(inner - 0.15f * side - 0.12f, quayHeight, z - 0.12f),
                              glm::vec3(inner - 0.15f * side + 0.12f, quayHeight + 0.35f, z + 0.12f)),
                          Interfaces::Style::IRON, Interfaces::Style::IRON);
        }
        // Lamps along the quay's edge.
        for (float z = 6.0f; z < quayLength; z += 10.0f)
        {
            lamps.push_back(
                {glm::vec3(inner + 0.6f * side, quayHeight + 2.2f, z), Interfaces::Style::LAMP_QUAY, 1.1f});
        }
    }
    // The breakwater reaches out beyond the mouth on one side and carries the lighthouse.
    const float side = random.Next() < 0.5f ? -1.0f : 1.0f;
    // The arm runs from z = 2, where the quays begin, towards -Z, so its tip lies between -6 and
    // -12.
    const float arm = random.Range(8.0f, 14.0f);
    const float x0 = side * channel;
    const float x1 = side * (channel + 3.0f);
    mesh.AddPrism(Box(glm::vec3(std::min(x0, x1), -1.0f, 2.0f - arm),
                      glm::vec3(std::max(x0, x1), quayHeight + 0.4f, 2.0f)),
                  STONE_DARK, STONE);
    solids.push_back({glm::vec3(std::min(x0, x1), -1.0f, 2.0f - arm),
                      glm::vec3(std::max(x0, x1), quayHeight + 0.4f, 2.0f)});
    // Centred on the arm and 1.2 in from its tip, so the 0.75 radius at its foot stays on the
    // stone.
    const glm::vec3 lighthouse((x0 + x1) * 0.5f, quayHeight + 0.4f, 2.0f - arm + 1.2f);
    const float lighthouseHeight = random.Range(5.0f, 8.0f);
    AddLighthouse(mesh, lighthouse, lighthouseHeight);
    lamps.push_back({lighthouse + glm::vec3(0.0f, lighthouseHeight + 0.45f, 0.0f), LANTERN, 3.0f});
    solids.push_back({lighthouse - glm::vec3(0.75f, 0.0f, 0.75f),
                      lighthouse + glm::vec3(0.75f, lighthouseHeight + 0.9f, 0.75f)});
    // Green hills behind the town, their crest line varied by the ID.
    const float phase = random.Range(0.0f, 6.28f);
    const float hillHeight = random.Range(6.0f, 14.0f);
    const Color low = Interfaces::Style::HILL_GRASS;
    const Color high = Color::Lerp(low, Interfaces::Style::HILL_GRASS_DARK, random.Next());
    // Height of the hills at x: the two waves add up to between 0.2 and 1 times hillHeight, so the
    // crest never falls to zero. A hillHeight of 10 gives 2 to 10.
    const auto crest = [&](float x)
    {
        return hillHeight * (0.6f + 0.3f * std::sin(x * 0.08f + phase) + 0.1f * std::sin(x * 0.23f));
    };
    const int columns = 24;
    mesh.AddSurface(
        columns, 4,
        [&](float u, float v)
        {
            const float x = (u - 0.5f) * 140.0f;
            const float z = quayLength + 2.0f + v * 30.0f;
            // Climbs in a quarter sine from the foot at v = 0 to the full crest at v = 0.625 and
            // stays level behind it. The foot starts 0.5 below zero.
            return glm::vec3(x, -0.5f + crest(x) * std::sin(std::min(v * 1.6f, 1.0f) * 1.5708f), z);
        },
        [&](float, float v) { return Color::Lerp(low, high, v); }, -1.0f);
    // The hills as one box a column, as high as the column's highest crest (sampled finely enough for it).
    for (int column = 0; column < columns; ++column)
    {
        const float x0 = (static_cast<float>(column) / columns - 0.5f) * 140.0f;
        const float x1 = (static_cast<float>(column + 1) / columns - 0.5f) * 140.0f;
        float top = 0.0f;
        for (int sample = 0; sample <= 8; ++sample)
        {
            top = std::max(top, crest(x0 + (x1 - x0) * static_cast<float>(sample) / 8.0f));
        }
        solids.push_back({glm::vec3(x0, -1.0f, quayLength + 2.0f), glm::vec3(x1, top, quayLength + 32.0f)});
    }
    return mesh.Build();
}

// Can be called again on the same node: the renderer, its material and the HarbourSolids are made
// once and then reused, and only their contents change.
void VoyageHarbourBuilder::Build(Engine::GameObject& node, int countryID)
{
    auto* renderer = node.GetComponent<Engine::MeshRenderer>();
    if (renderer == nullptr)
    {
        auto material = Engine::Material::Create(Engine::ShaderType::Lit);
        material->SetColor(Engine::Material::BASE_COLOR, Color{1.0f, 1.0f, 1.0f, 1.0f});
        renderer = &node.AddComponent<Engine::MeshRenderer>(nullptr, material);
        renderer->SetLayer(VoyageSceneBuilder::LAYER);
    }
    auto* solids = node.GetComponent<HarbourSolids>();
    if (solids == nullptr)
    {
        solids = &node.AddComponent<HarbourSolids>();
    }
    std::vector<Lamp> lamps;
    renderer->SetMesh(HarbourMesh(countryID, solids->m_Boxes, lamps));
    // Without a sky in the scene the lamps are dropped and the harbour is still built. Clearing
    // this node's lamps first keeps those of its former harbour from staying lit.
    if (auto* sky = node.GetScene().FindObjectOfType<VoyageSky>())
    {
        sky->ClearLamps(node);
        for (const Lamp& lamp : lamps)
        {
            sky->AddLamp(node, lamp.m_Position, lamp.m_Color, lamp.m_Size);
        }
    }
}

} // namespace Brelto::Tidewake::Gameplay
