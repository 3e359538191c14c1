/*
 * Builds the globe's mesh and scene nodes, and the glow around its edge. Build wraps the mesh from
 * SphereMesh in the Earth texture and hands that same texture to CoastDetail and EarthPicture, so
 * a release or a reload concerns all of them at once. AddAtmosphere is a separate step for each
 * camera that should see a glow; its calls share one generated texture.
 */
#include "game/Earth/GlobeBuilder.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Image.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/Texture.h"
#include "game/Earth/CoastDetail.h"
#include "game/Earth/EarthPicture.h"
#include "game/Earth/GeographicCoordinates.h"
#include "game/Interfaces/Kit/Style.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

namespace Brelto::Tidewake::Earth
{

// Lays out a grid of (rows + 1) x (columns + 1) vertices, 65 x 129 = 8385 for the mesh Build asks
// for. Both counts must be above zero, since they are divided by below.
std::shared_ptr<Engine::Mesh> GlobeBuilder::SphereMesh(int columns, int rows)
{
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<Engine::Color> colors;
    for (int row = 0; row <= rows; ++row)
    {
        const float v = static_cast<float>(row) / static_cast<float>(rows);
        const float latitude = 90.0f - 180.0f * v;
        for (int column = 0; column <= columns; ++column)
        {
            // The first and last columns lie on the same meridian but need vertices of their own:
            // u is 0 on one and 1 on the other. Sharing them would squeeze the whole picture
            // backwards into the last strip.
            const float u = static_cast<float>(column) / static_cast<float>(columns);
            const glm::vec3 point = GeographicCoordinates::FromCoordinatesToPoint(
                GeographicCoordinates::Coordinate(latitude, -180.0f + 360.0f * u));
            positions.push_back(point);
            normals.push_back(point);
            // Texture rows are uploaded bottom-up: the picture's top row (the north) sits at v = 1.
            uvs.emplace_back(u, 1.0f - v);
            colors.push_back(Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
        }
    }
    std::vector<std::uint32_t> indices;
    // Vertices were pushed row by row, so with 128 columns, row 1 and column 2 give index 1 * 129
    // + 2 = 131.
    const auto at = [columns](int row, int column)
    {
        return static_cast<std::uint32_t>(row * (columns + 1) + column);
    };
    for (int row = 0; row < rows; ++row)
    {
        for (int column = 0; column < columns; ++column)
        {
            // Clockwise as seen from outside the globe.
            indices.insert(indices.end(), {at(row, column), at(row, column + 1), at(row + 1, column + 1)});
            indices.insert(indices.end(), {at(row, column), at(row + 1, column + 1), at(row + 1, column)});
        }
    }
    return Engine::MeshBuilder::Create(std::move(positions), std::move(normals), std::move(colors),
                                       std::move(uvs), std::move(indices));
}

Engine::GameObject& GlobeBuilder::Build(Engine::Scene& scene, const std::filesystem::path& assetsRoot)
{
    Engine::GameObject& globe = scene.CreateGameObject("Globe");
    Engine::GameObject& sphere = scene.CreateGameObject("Earth", &globe);
    // The scale goes on the sphere and not on its parent, where it would multiply with the one set
    // on GlobePoints below.
    sphere.GetTransform().m_LocalScale = glm::vec3(RADIUS);
    // Unlit: the picture keeps its colours under the hangar's light and the voyage's night alike.
    auto material = Engine::Material::Create(Engine::ShaderType::Unlit);
    auto& coasts = globe.AddComponent<CoastDetail>();
    // Read when a globe view first shows it, and given back while none does (EarthPicture).
    if (auto texture = Engine::Texture::FromPngFile(
            (assetsRoot / TEXTURE_FILE).string(), Engine::TextureFilter::Linear, Engine::TextureWrap::Repeat))
    {
        material->SetMainTexture(texture);
        coasts.m_Earth = texture;
        // EarthPicture starts here without viewers, which it counts as unseen: the globe cameras
        // have to be added to m_Viewers for the picture to stay loaded.
        globe.AddComponent<EarthPicture>().m_Texture = texture;
    }
    else
    {
        material->SetColor(Engine::Material::BASE_COLOR, Interfaces::Style::GLOBE_OCEAN);
    }
    auto& renderer = sphere.AddComponent<Engine::MeshRenderer>(SphereMesh(128, 64), material);
    renderer.SetLayer(LAYER);

    if (std::string error; !coasts.Load(assetsRoot / CoastDetail::COAST_FILE, error))
    {
        std::cerr << "tidewake: " << error << "; the satellite view shows the Earth picture alone\n";
    }

    Engine::GameObject& points = scene.CreateGameObject("GlobePoints", &globe);
    points.GetTransform().m_LocalScale = glm::vec3(RADIUS);
    return points;
}

void GlobeBuilder::AddAtmosphere(Engine::GameObject& cameraRoot, Engine::Camera& camera, int haloLayer)
{
    static std::shared_ptr<Engine::Texture> glow;
    constexpr float REACH = 1.18f;
    if (!glow)
    {
        constexpr int SIZE = 256;
        Engine::Image image(SIZE, SIZE);
        const Engine::Color lagoon = Interfaces::Style::GLOBE_HALO;
        for (int y = 0; y < SIZE; ++y)
        {
            for (int x = 0; x < SIZE; ++x)
            {
                // Taken at the pixel's centre, which keeps the disc symmetrical: column 0 gives
                // -0.996 and column 255 gives 0.996.
                const float dx = (static_cast<float>(x) + 0.5f) / SIZE * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / SIZE * 2.0f - 1.0f;
                // In globe radii: 1 is the globe's edge, REACH the middle of each side of the
                // image.
                const float r = std::sqrt(dx * dx + dy * dy) * REACH;
                const float out = std::clamp((r - 1.0f) / (REACH - 1.0f), 0.0f, 1.0f);
                // Fades with the square of the distance left: at r = 1.09, out is 0.5 and alpha
                // 0.75 * 0.25 = 0.1875. The corners lie beyond REACH, where the clamp keeps alpha
                // at 0, so the quad's square outline does not show.
                const float alpha = r < 0.98f ? 0.0f : 0.75f * (1.0f - out) * (1.0f - out);
                image.SetPixel(x, y,
                               {static_cast<std::uint8_t>(lagoon.r * 255.0f),
                                static_cast<std::uint8_t>(lagoon.g * 255.0f),
                                static_cast<std::uint8_t>(lagoon.b * 255.0f),
                                static_cast<std::uint8_t>(alpha * 255.0f)});
            }
        }
        glow = std::make_shared<Engine::Texture>(std::move(image), Engine::TextureFilter::Linear,
                                                 Engine::TextureWrap::Clamp);
    }
    Engine::GameObject& halo = cameraRoot.GetScene().CreateGameObject("Atmosphere", &cameraRoot);
    auto material = Engine::Material::Create(Engine::ShaderType::Unlit);
    material->SetMainTexture(glow);
    material->SetTransparent(true);
    const float size = 2.0f * RADIUS * REACH;
    halo.AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Quad(size, size), material)
        .SetLayer(haloLayer);
    // Adds the layer to those the camera already sees; haloLayer must be within 0 to 31 for the
    // shift to be valid.
    camera.m_CullingMask |= 1u << haloLayer;
}

} // namespace Brelto::Tidewake::Earth
