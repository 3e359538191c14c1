#include "HeadlessGl.h"
#include "engine/Core/Scene.h"
#include "engine/Render/Camera.h"
#include "engine/Render/DirectionalLight.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Render/RenderSettings.h"
#include "engine/Render/Renderer.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace
{

using Engine::Color;
using Engine::Image;

int Distance(Image::Pixel p, Color c)
{
    const auto channel = [](std::uint8_t v, float f)
    {
        return std::abs(static_cast<int>(v) - static_cast<int>(f * 255.0f + 0.5f));
    };
    return std::max({channel(p.r, c.r), channel(p.g, c.g), channel(p.b, c.b)});
}

// A small voyage-like scene: a lit box in front of a perspective camera, a sky gradient, a far plane in fog.
struct SceneFixture
{
    Engine::Scene scene;
    Engine::Camera* camera = nullptr;
    Engine::RenderSettings* settings = nullptr;
    Engine::DirectionalLight* light = nullptr;
    Engine::MeshRenderer* box = nullptr;
    std::shared_ptr<Engine::Material> boxMaterial;

    SceneFixture()
    {
        auto& cameraObject = scene.CreateGameObject("Camera");
        cameraObject.GetTransform().m_LocalPosition = glm::vec3(0.0f, 0.0f, -5.0f);
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->m_FieldOfView = 60.0f;
        camera->LookAt(glm::vec3(0.0f));

        auto& settingsObject = scene.CreateGameObject("RenderSettings");
        settings = &settingsObject.AddComponent<Engine::RenderSettings>();
        settings->m_Skybox->SetColor("_UpColor", Color::FromHex(0x1D7FB8));
        settings->m_Skybox->SetColor("_DownColor", Color::FromHex(0xF4EBD6));

        auto& lightObject = scene.CreateGameObject("Sun");
        light = &lightObject.AddComponent<Engine::DirectionalLight>();
        lightObject.GetTransform().LookAt(glm::vec3(0.0f, 0.0f, 1.0f));

        auto& boxObject = scene.CreateGameObject("Box");
        boxMaterial = Engine::Material::Create(Engine::ShaderType::Lit);
        boxMaterial->SetColor(Engine::Material::BASE_COLOR, Color::FromHex(0xFF6B5B));
        box = &boxObject.AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Box(glm::vec3(2.0f)),
                                                            boxMaterial);
        scene.Activate();
    }
};

void SaveForInspection(const Image& image, const std::string& name)
{
    const std::filesystem::path dir = std::filesystem::path(TIDEWAKE_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    image.SavePng((dir / name).string());
}

TEST(RendererTests, LitBoxInFrontOfTheSkyGradient)
{
    Engine::Input input;
    TIDEWAKE_HEADLESS_DRIVER(driver, 90, 160, input);
    SceneFixture fixture;
    // The light shines straight at the camera-facing side, so that side shows base colour x (ambient + 1).
    fixture.settings->m_AmbientLight = Color{0.0f, 0.0f, 0.0f, 1.0f};

    driver->PollEvents(0.0f);
    driver->Render(&fixture.scene);
    const Image frame = driver->ReadFramePixels();
    SaveForInspection(frame, "lit-box.png");

    EXPECT_LE(Distance(frame.GetPixel(45, 80), Color::FromHex(0xFF6B5B)), 3);
    // Sky: the top row looks up more than the bottom row, so it is nearer the upper colour.
    const Image::Pixel top = frame.GetPixel(45, 0);
    const Image::Pixel bottom = frame.GetPixel(45, 159);
    EXPECT_LT(Distance(top, Color::FromHex(0x1D7FB8)), Distance(bottom, Color::FromHex(0x1D7FB8)));
    EXPECT_LT(Distance(bottom, Color::FromHex(0xF4EBD6)), Distance(top, Color::FromHex(0xF4EBD6)));
    // At the horizon (the centre row, beside the box) the sky is an even mix.
    const Color mid = Color::Lerp(Color::FromHex(0xF4EBD6), Color::FromHex(0x1D7FB8), 0.5f);
    EXPECT_LE(Distance(frame.GetPixel(2, 80), mid), 4);
    EXPECT_EQ(driver->GetRenderer().GetDrawCallCount(), 2);
}

} // namespace
