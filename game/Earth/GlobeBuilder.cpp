#include "game/Earth/GlobeBuilder.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/Texture.h"
#include "game/Earth/GeographicCoordinates.h"

#include <cstdint>
#include <vector>

namespace Brelto::Tidewake::Earth
{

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
    sphere.GetTransform().m_LocalScale = glm::vec3(RADIUS);
    auto material = Engine::Material::Create(Engine::ShaderType::Lit);
    material->SetFloat("_FlatShading", 0.0f);
    if (auto texture = Engine::Texture::LoadPng((assetsRoot / TEXTURE_FILE).string()))
    {
        material->SetMainTexture(texture);
    }
    else
    {
        material->SetColor(Engine::Material::BASE_COLOR, Engine::Color::FromHex(0x1D6FA3));
    }
    auto& renderer = sphere.AddComponent<Engine::MeshRenderer>(SphereMesh(128, 64), material);
    renderer.SetLayer(LAYER);

    Engine::GameObject& points = scene.CreateGameObject("GlobePoints", &globe);
    points.GetTransform().m_LocalScale = glm::vec3(RADIUS);
    return points;
}

} // namespace Brelto::Tidewake::Earth
