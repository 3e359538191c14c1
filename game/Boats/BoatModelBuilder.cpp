#include "game/Boats/BoatModelBuilder.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Boats/BoatScriptableObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Brelto::Tidewake::Boats
{

namespace
{
using Engine::Color;

constexpr int HULL_SECTIONS = 14;
constexpr int HULL_RING = 9;

std::shared_ptr<Engine::Material> LitMaterial(Color color, bool doubleSided)
{
    auto material = Engine::Material::Create(Engine::ShaderType::Lit);
    material->SetColor(Engine::Material::BASE_COLOR, color);
    material->SetDoubleSided(doubleSided);
    return material;
}

Engine::GameObject& AddPart(Engine::GameObject& parent, const char* name, std::shared_ptr<Engine::Mesh> mesh,
                            glm::vec3 position, bool doubleSided = true)
{
    Engine::GameObject& part = parent.GetScene().CreateGameObject(name, &parent);
    part.GetTransform().m_LocalPosition = position;
    // The mesh carries the colour in its vertices; the material stays white so parts share one look.
    part.AddComponent<Engine::MeshRenderer>(std::move(mesh),
                                            LitMaterial(Color{1.0f, 1.0f, 1.0f, 1.0f}, doubleSided));
    return part;
}

// Half-width of the hull at a fraction u of its length from the stern (0) to the bow (1): full over the
// middle, a transom at the stern and a fine entry at the bow.
float HalfBeamAt(float u)
{
    if (u > 0.55f)
    {
        const float bow = (u - 0.55f) / 0.45f;
        return std::max(0.0f, 1.0f - bow * bow);
    }
    return 0.82f + 0.18f * std::sin(u / 0.55f * std::numbers::pi_v<float> * 0.5f);
}
} // namespace

BoatModelBuilder::Palette BoatModelBuilder::BrandPalette(Data::BoatBrand brand)
{
    const Color white = Color::FromHex(0xFFFFFF);
    const Color sail = Color::FromHex(0xFAF7EF);
    switch (brand)
    {
    case Data::BoatBrand::Outremer:
        return {white, Color::FromHex(0x0B3C5D), Color::FromHex(0xD9CBB0), sail};
    case Data::BoatBrand::Leopard:
        return {Color::FromHex(0xF2F2EE), Color::FromHex(0x2E2E2E), Color::FromHex(0xC8B68F), sail};
    case Data::BoatBrand::Lagoon:
        return {white, Color::FromHex(0x1D7FB8), Color::FromHex(0xE3D7BC), sail};
    case Data::BoatBrand::FontainePajot:
        return {Color::FromHex(0xF7F5F0), Color::FromHex(0xFF6B5B), Color::FromHex(0xD8C8A8), sail};
    case Data::BoatBrand::Bali:
        return {white, Color::FromHex(0x5FC3E4), Color::FromHex(0xCDBA94), sail};
    case Data::BoatBrand::Catana:
        return {Color::FromHex(0xE9EEF2), Color::FromHex(0x8A1C2B), Color::FromHex(0xBFA982), sail};
    case Data::BoatBrand::Excess:
        return {Color::FromHex(0x24303A), Color::FromHex(0xF5B700), Color::FromHex(0xD6C6A4), sail};
    case Data::BoatBrand::Catathai40:
        return {Color::FromHex(0xF4EBD6), Color::FromHex(0x2D6A4F), Color::FromHex(0xB89C6E), sail};
    }
    return {white, Color::FromHex(0x0B3C5D), Color::FromHex(0xD9CBB0), sail};
}

float BoatModelBuilder::ModelLength(int sizeFeet)
{
    return std::clamp(static_cast<float>(sizeFeet), 20.0f, 90.0f) * 0.1f;
}

std::shared_ptr<Engine::Mesh> BoatModelBuilder::HullMesh(float length, float beam, float depth, Color color)
{
    std::vector<glm::vec3> positions;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    // Rings of points from the port deck edge, down round the bilge, up to the starboard deck edge.
    for (int s = 0; s <= HULL_SECTIONS; ++s)
    {
        const float u = static_cast<float>(s) / HULL_SECTIONS;
        const float x = (u - 0.5f) * length;
        const float halfBeam = std::max(HalfBeamAt(u) * beam * 0.5f, 0.01f);
        // The keel line rises towards the bow and the sheer line a little too.
        const float sectionDepth = depth * (u > 0.7f ? 1.0f - (u - 0.7f) / 0.3f * 0.55f : 1.0f);
        const float sheer = 0.06f * depth * u * u;
        for (int r = 0; r < HULL_RING; ++r)
        {
            const float angle = std::numbers::pi_v<float> * static_cast<float>(r) / (HULL_RING - 1);
            const float z = -std::cos(angle) * halfBeam;
            const float y = -std::sin(angle) * sectionDepth + sheer;
            positions.emplace_back(x, y, z);
            colors.push_back(color);
        }
    }
    for (int s = 0; s < HULL_SECTIONS; ++s)
    {
        for (int r = 0; r < HULL_RING - 1; ++r)
        {
            const auto a = static_cast<std::uint32_t>(s * HULL_RING + r);
            const auto b = a + 1;
            const auto c = a + HULL_RING;
            const auto d = c + 1;
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    }
    // Deck and transom: fans from a centre point of each closing outline.
    const auto deckCentreIndex = static_cast<std::uint32_t>(positions.size());
    positions.emplace_back(0.0f, 0.03f * depth, 0.0f);
    colors.push_back(color);
    for (int s = 0; s < HULL_SECTIONS; ++s)
    {
        const auto portA = static_cast<std::uint32_t>(s * HULL_RING);
        const auto portB = portA + HULL_RING;
        const auto starA = portA + HULL_RING - 1;
        const auto starB = starA + HULL_RING;
        indices.insert(indices.end(), {deckCentreIndex, portB, portA, deckCentreIndex, starA, starB});
    }
    indices.insert(indices.end(), {deckCentreIndex, 0u, static_cast<std::uint32_t>(HULL_RING - 1)});
    const auto transomCentre = static_cast<std::uint32_t>(positions.size());
    positions.emplace_back(-0.5f * length, -0.5f * depth, 0.0f);
    colors.push_back(color);
    for (int r = 0; r < HULL_RING - 1; ++r)
    {
        indices.insert(indices.end(),
                       {transomCentre, static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(r + 1)});
    }
    auto mesh =
        Engine::MeshBuilder::Create(std::move(positions), {}, std::move(colors), {}, std::move(indices));
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Engine::Mesh> BoatModelBuilder::SailMesh(glm::vec3 a, glm::vec3 b, glm::vec3 c, Color color)
{
    auto mesh = Engine::MeshBuilder::Create({a, b, c}, {}, {color, color, color}, {}, {0, 1, 2});
    mesh->RecalculateNormals();
    return mesh;
}

void BoatModelBuilder::Build(Engine::GameObject& model, const BoatScriptableObject& boat)
{
    Build(model, boat._BoatType(), boat._Size(), boat._BoatBrand());
}

void BoatModelBuilder::Build(Engine::GameObject& model, Data::BoatType type, int sizeFeet,
                             Data::BoatBrand brand)
{
    const Palette palette = BrandPalette(brand);
    const float length = ModelLength(sizeFeet);
    const bool catamaran = type == Data::BoatType::Multicoque;
    const float freeboard = length * 0.07f;
    float deckWidth = 0.0f;
    float deckHeight = freeboard;
    if (catamaran)
    {
        const float hullBeam = length * 0.11f;
        const float spacing = length * 0.26f;
        for (const float side : {-1.0f, 1.0f})
        {
            AddPart(model, "Hull", HullMesh(length, hullBeam, freeboard * 1.7f, palette.m_Hull),
                    glm::vec3(0.0f, freeboard, side * spacing));
            AddPart(model, "Stripe",
                    HullMesh(length * 0.96f, hullBeam * 1.04f, freeboard * 0.22f, palette.m_Stripe),
                    glm::vec3(length * 0.01f, freeboard * 0.86f, side * spacing));
        }
        deckWidth = spacing * 2.0f + hullBeam * 0.6f;
        AddPart(
            model, "BridgeDeck",
            Engine::MeshBuilder::Box(glm::vec3(length * 0.62f, freeboard * 0.45f, deckWidth), palette.m_Hull),
            glm::vec3(-length * 0.06f, freeboard * 1.02f, 0.0f));
        AddPart(model, "Trampoline",
                Engine::MeshBuilder::Box(glm::vec3(length * 0.22f, freeboard * 0.08f, spacing * 1.8f),
                                         Color::FromHex(0x2B3A44)),
                glm::vec3(length * 0.33f, freeboard * 1.1f, 0.0f));
        deckHeight = freeboard * 1.25f;
        AddPart(model, "Cabin",
                Engine::MeshBuilder::Box(glm::vec3(length * 0.34f, freeboard * 0.9f, deckWidth * 0.86f),
                                         palette.m_Hull),
                glm::vec3(-length * 0.1f, deckHeight + freeboard * 0.45f, 0.0f));
        AddPart(model, "Windows",
                Engine::MeshBuilder::Box(glm::vec3(length * 0.02f, freeboard * 0.42f, deckWidth * 0.8f),
                                         Color::FromHex(0x1B2B36)),
                glm::vec3(length * 0.072f, deckHeight + freeboard * 0.55f, 0.0f));
    }
    else
    {
        const float beam = length * 0.3f;
        AddPart(model, "Hull", HullMesh(length, beam, freeboard * 1.6f, palette.m_Hull),
                glm::vec3(0.0f, freeboard, 0.0f));
        AddPart(model, "Stripe", HullMesh(length * 0.97f, beam * 1.03f, freeboard * 0.25f, palette.m_Stripe),
                glm::vec3(length * 0.005f, freeboard * 0.84f, 0.0f));
        AddPart(
            model, "Deck",
            Engine::MeshBuilder::Box(glm::vec3(length * 0.8f, freeboard * 0.1f, beam * 0.8f), palette.m_Deck),
            glm::vec3(-length * 0.08f, freeboard * 1.02f, 0.0f));
        AddPart(model, "Keel",
                Engine::MeshBuilder::Box(glm::vec3(length * 0.16f, length * 0.26f, length * 0.025f),
                                         Color::FromHex(0x2E2E2E)),
                glm::vec3(length * 0.02f, -length * 0.1f, 0.0f));
        AddPart(model, "Bulb",
                Engine::MeshBuilder::Box(glm::vec3(length * 0.24f, length * 0.05f, length * 0.06f),
                                         Color::FromHex(0x2E2E2E)),
                glm::vec3(0.0f, -length * 0.23f, 0.0f));
        AddPart(model, "Rudder",
                Engine::MeshBuilder::Box(glm::vec3(length * 0.06f, length * 0.16f, length * 0.015f),
                                         Color::FromHex(0x2E2E2E)),
                glm::vec3(-length * 0.4f, -length * 0.03f, 0.0f));
        AddPart(model, "Cabin",
                Engine::MeshBuilder::Box(glm::vec3(length * 0.32f, freeboard * 0.6f, beam * 0.56f),
                                         palette.m_Hull),
                glm::vec3(-length * 0.02f, freeboard * 1.3f, 0.0f));
        AddPart(model, "Windows",
                Engine::MeshBuilder::Box(glm::vec3(length * 0.24f, freeboard * 0.2f, beam * 0.58f),
                                         Color::FromHex(0x1B2B36)),
                glm::vec3(-length * 0.02f, freeboard * 1.35f, 0.0f));
        deckHeight = freeboard * 1.05f;
    }

    const float mastHeight = length * (catamaran ? 1.0f : 1.1f);
    const float mastX = catamaran ? length * 0.04f : length * 0.1f;
    const float mastBase = deckHeight;
    AddPart(model, "Mast",
            Engine::MeshBuilder::Cylinder(length * 0.012f, mastHeight, 8, Color::FromHex(0xDADFE3)),
            glm::vec3(mastX, mastBase + mastHeight * 0.5f, 0.0f));
    const float boomHeight = mastBase + freeboard * (catamaran ? 1.6f : 1.2f);
    const float boomLength = length * 0.42f;
    AddPart(model, "Boom",
            Engine::MeshBuilder::Box(glm::vec3(boomLength, length * 0.018f, length * 0.018f),
                                     Color::FromHex(0xDADFE3)),
            glm::vec3(mastX - boomLength * 0.5f, boomHeight, 0.0f));
    const float top = mastBase + mastHeight * 0.97f;
    AddPart(model, "MainSail",
            SailMesh(glm::vec3(mastX - length * 0.01f, top, 0.0f),
                     glm::vec3(mastX - length * 0.01f, boomHeight + 0.05f, 0.0f),
                     glm::vec3(mastX - boomLength * 0.98f, boomHeight + 0.05f, 0.0f), palette.m_Sail),
            glm::vec3(0.0f));
    const float bowX = length * 0.48f;
    AddPart(model, "Jib",
            SailMesh(glm::vec3(mastX + length * 0.02f, top * 0.86f, 0.0f),
                     glm::vec3(bowX, deckHeight + 0.08f, 0.0f),
                     glm::vec3(mastX + length * 0.03f, deckHeight + freeboard * 0.6f, 0.0f), palette.m_Sail),
            glm::vec3(0.0f));
}

} // namespace Brelto::Tidewake::Boats
