/*
 * Draws small scenes through a headless driver, reads the frame back and compares chosen pixels
 * with colours worked out by hand. A test makes the input and the driver, builds or adjusts a
 * scene, calls Render and then ReadFramePixels. Distance does the comparing with a small
 * tolerance, and the renderer's counters tell how much was drawn. Most tests declare the driver
 * before the fixture, so the scene is destroyed while the driver still exists; the last test turns
 * that order round on purpose. Some frames are also saved as pictures.
 */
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
#include "engine/Render/Texture.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace
{

using Engine::Color;
using Engine::Image;

// Returns the largest difference in red, green or blue on the 0 to 255 scale, leaving alpha out.
// The float is rounded, not cut: 0.5 becomes 128, so a pixel of 127 is 1 away. The colour is not
// clamped, so its channels should lie in 0 to 1.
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
    // The raw pointers below refer to components of objects made in this scene, so they are good
    // for as long as the fixture lives.
    Engine::Scene scene;
    Engine::Camera* camera = nullptr;
    Engine::RenderSettings* settings = nullptr;
    Engine::DirectionalLight* light = nullptr;
    Engine::MeshRenderer* box = nullptr;
    // Kept here so that a test can change the shader or texture of the box after it is built, or
    // share the material with other boxes.
    std::shared_ptr<Engine::Material> boxMaterial;

    SceneFixture()
    {
        auto& cameraObject = scene.CreateGameObject("Camera");
        // The distances in the tests count from here: something at z = 0 is 5 units ahead of the
        // camera.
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
        // The light travels along +Z, the same way the camera looks, so it meets the near side of
        // the box head on.
        lightObject.GetTransform().LookAt(glm::vec3(0.0f, 0.0f, 1.0f));

        auto& boxObject = scene.CreateGameObject("Box");
        boxMaterial = Engine::Material::Create(Engine::ShaderType::Lit);
        boxMaterial->SetColor(Engine::Material::BASE_COLOR, Color::FromHex(0xFF6B5B));
        box = &boxObject.AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Box(glm::vec3(2.0f)),
                                                            boxMaterial);
        // Tests go on adding walls, boxes and emitters after this call, and those are drawn
        // without a second Activate.
        scene.Activate();
    }
};

// Frames worth a look by eye land in the system's temporary folder, never in the sources or the build.
void SaveForInspection(const Image& image, const std::string& name)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tidewake-renderer-tests";
    // A folder that already exists is not an error, so tests can call this in any order and on
    // repeated runs.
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
    // Image rows count down from the top, unlike the y of WorldToScreenPoint, which grows upwards.
    const Image::Pixel bottom = frame.GetPixel(45, 159);
    // Comparing the two rows with each other tests the direction of the gradient without fixing
    // its exact colours at the edges.
    EXPECT_LT(Distance(top, Color::FromHex(0x1D7FB8)), Distance(bottom, Color::FromHex(0x1D7FB8)));
    EXPECT_LT(Distance(bottom, Color::FromHex(0xF4EBD6)), Distance(top, Color::FromHex(0xF4EBD6)));
    // At the horizon (the centre row, beside the box) the sky is an even mix.
    const Color mid = Color::Lerp(Color::FromHex(0xF4EBD6), Color::FromHex(0x1D7FB8), 0.5f);
    EXPECT_LE(Distance(frame.GetPixel(2, 80), mid), 4);
    // One draw for the sky and one for the box.
    EXPECT_EQ(driver->GetRenderer().GetDrawCallCount(), 2);
}

// An unlit white quad `distance` ahead of the camera, filling the view.
Engine::MeshRenderer& AddWall(Engine::Scene& scene, float distance, Color color)
{
    auto& wall = scene.CreateGameObject("Wall");
    // The fixture's camera stands at z = -5, so a wall 60 ahead of it belongs at z = 55.
    wall.GetTransform().m_LocalPosition = glm::vec3(0.0f, 0.0f, distance - 5.0f);
    auto material = Engine::Material::Create(Engine::ShaderType::Unlit);
    material->SetColor(Engine::Material::BASE_COLOR, color);
    // A 60 degree view shows about 1.15 x distance across a square frame, so sides of 4 x distance
    // cover it with room to spare.
    return wall.AddComponent<Engine::MeshRenderer>(
        Engine::MeshBuilder::Quad(distance * 4.0f, distance * 4.0f), material);
}

TEST(RendererTests, FogBlendsFarObjectsIntoTheFogColour)
{
    Engine::Input input;
    TIDEWAKE_HEADLESS_DRIVER(driver, 32, 32, input);
    const Color fog = Color::FromHex(0x5FC3E4);
    struct Case
    {
        Engine::FogMode m_Mode;
        float m_Distance;
        // The share of the wall's white left after the fog: 1 is no fog at all, 0 is pure fog
        // colour.
        float m_ExpectedWhite;
    };
    // Linear fog leaves (end - distance) / (end - start), so 60 gives (110 - 60) / 100 = 0.5, and
    // the result is held within 0 and 1 outside that range. For both exponential modes density x
    // distance is 0.02 x 50 = 1, which leaves about 0.37 of the white.
    const Case cases[] = {
        {Engine::FogMode::Linear, 5.0f, 1.0f},   // before the start
        {Engine::FogMode::Linear, 60.0f, 0.5f},  // halfway between 10 and 110
        {Engine::FogMode::Linear, 200.0f, 0.0f}, // past the end
        {Engine::FogMode::Exponential, 50.0f, std::exp(-0.02f * 50.0f)},
        {Engine::FogMode::ExponentialSquared, 50.0f, std::exp(-1.0f)},
    };
    for (const Case& c : cases)
    {
        // A new scene for each case, since the walls would otherwise pile up and the nearest would
        // hide the rest. The driver is shared by all cases.
        SceneFixture fixture;
        // The box stands in the middle of the view and would cover the pixel that is read.
        fixture.box->SetEnabled(false);
        // Keeps the wall at 200 well inside the view, so that a fully fogged pixel comes from the
        // fog and not from a wall that was clipped away.
        fixture.camera->m_FarClipPlane = 1000.0f;
        fixture.settings->m_Fog = true;
        fixture.settings->m_FogMode = c.m_Mode;
        fixture.settings->m_FogColor = fog;
        fixture.settings->m_FogStartDistance = 10.0f;
        fixture.settings->m_FogEndDistance = 110.0f;
        fixture.settings->m_FogDensity = 0.02f;
        AddWall(fixture.scene, c.m_Distance, Color{1.0f, 1.0f, 1.0f, 1.0f});
        driver->Render(&fixture.scene);
        const Image frame = driver->ReadFramePixels();
        // Near the middle of the frame the depth and the straight-line distance are practically
        // equal, so the expected value does not depend on which of them the fog uses.
        EXPECT_LE(Distance(frame.GetPixel(16, 16),
                           Color::Lerp(fog, Color{1.0f, 1.0f, 1.0f, 1.0f}, c.m_ExpectedWhite)),
                  3)
            << "mode " << static_cast<int>(c.m_Mode) << " at " << c.m_Distance;
    }
}

TEST(RendererTests, OrthographicSizeIsHalfTheVisibleHeight)
{
    Engine::Input input;
    TIDEWAKE_HEADLESS_DRIVER(driver, 40, 80, input);
    SceneFixture fixture;
    fixture.camera->m_Orthographic = true;
    fixture.camera->m_ClearFlags = Engine::CameraClearFlags::SolidColor;
    fixture.camera->m_BackgroundColor = Color{0.0f, 0.0f, 0.0f, 1.0f};
    // Unlit shows the plain base colour, so the edges can be found without allowing for the light.
    fixture.boxMaterial->SetShader(Engine::ShaderType::Unlit);
    // The box is 2 high: with size 2 it fills the middle half of the rows, with size 1 all of them.
    fixture.camera->m_OrthographicSize = 2.0f;
    driver->Render(&fixture.scene);
    Image frame = driver->ReadFramePixels();
    const Color coral = Color::FromHex(0xFF6B5B);
    // Size 2 shows 4 units over 80 rows, 20 rows a unit, so the box covers rows 20 to 59. The
    // samples on both sides stay one row clear of each edge, which leaves room for rounding.
    EXPECT_LE(Distance(frame.GetPixel(20, 21), coral), 2);
    EXPECT_LE(Distance(frame.GetPixel(20, 58), coral), 2);
    EXPECT_LE(Distance(frame.GetPixel(20, 18), Color{}), 2);
    EXPECT_LE(Distance(frame.GetPixel(20, 61), Color{}), 2);
    // 2 wide out of 2 x 2 x (40 / 80) = 2 visible: the box spans the full width.
    EXPECT_LE(Distance(frame.GetPixel(0, 40), coral), 2);

    // Now 2 units fill the 80 rows and the box reaches from top to bottom. The change comes
    // between two frames of the same scene, so the projection must be worked out again for the
    // second.
    fixture.camera->SetOrthographicSize(1.0f);
    driver->Render(&fixture.scene);
    frame = driver->ReadFramePixels();
    EXPECT_LE(Distance(frame.GetPixel(20, 1), coral), 2);
    EXPECT_LE(Distance(frame.GetPixel(20, 78), coral), 2);
}

TEST(RendererTests, DynamicMeshRewritesShowTheNextFrame)
{
    Engine::Input input;
    TIDEWAKE_HEADLESS_DRIVER(driver, 32, 32, input);
    SceneFixture fixture;
    fixture.box->SetEnabled(false);
    Engine::MeshRenderer& wall = AddWall(fixture.scene, 10.0f, Color{1.0f, 1.0f, 1.0f, 1.0f});
    // This is the mesh the wall draws, not a copy, so the edits below reach the frame without
    // touching the component.
    const std::shared_ptr<Engine::Mesh> mesh = wall.GetMesh();
    mesh->MarkDynamic();
    const Color green = Color::FromHex(0x2E8B57);
    const Color gold = Color::FromHex(0xF5B700);
    for (const Color& color : {green, gold})
    {
        // The wall's base colour is white, so the frame shows the vertex colour itself. On the
        // second pass a leftover of the first upload would show green where gold is expected.
        mesh->SetColors(std::vector<Color>(mesh->GetVertexCount(), color));
        driver->Render(&fixture.scene);
        EXPECT_LE(Distance(driver->ReadFramePixels().GetPixel(16, 16), color), 2);
    }
    // Move the vertices out of the view: the sky shows again.
    std::vector<glm::vec3> vertices = mesh->GetVertices();
    for (glm::vec3& v : vertices)
    {
        // The wall is 40 units high, so a shift of 1000 takes it far out of a view about 12 units
        // high at that distance.
        v.y += 1000.0f;
    }
    mesh->SetVertices(vertices);
    driver->Render(&fixture.scene);
    // Gold was the last colour drawn. Had the old vertices been kept, the pixel would still be
    // within 2 of it.
    EXPECT_GT(Distance(driver->ReadFramePixels().GetPixel(16, 16), gold), 40);
}

TEST(RendererTests, DrawCallsCountWhatIsDrawn)
{
    Engine::Input input;
    TIDEWAKE_HEADLESS_DRIVER(driver, 32, 32, input);
    SceneFixture fixture; // sky + box
    for (int i = 0; i < 3; ++i)
    {
        auto& extra = fixture.scene.CreateGameObject("Extra");
        // All three stand 8 units from the camera and inside the view. The first is hidden behind
        // the big box but still counts, because the number is of draws made, not of what ends up
        // visible.
        extra.GetTransform().m_LocalPosition = glm::vec3(static_cast<float>(i), 0.0f, 3.0f);
        extra.AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Box(glm::vec3(0.5f)),
                                                 fixture.boxMaterial);
    }
    auto& hidden = fixture.scene.CreateGameObject("Hidden");
    hidden.AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Box(glm::vec3(0.5f)), fixture.boxMaterial)
        .SetLayer(5);
    auto& inactive = fixture.scene.CreateGameObject("Inactive");
    inactive.AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Box(glm::vec3(0.5f)),
                                                fixture.boxMaterial);
    // An inactive object must add nothing, although its layer is one the camera sees.
    inactive.SetActive(false);
    auto& rain = fixture.scene.CreateGameObject("Rain").AddComponent<Engine::ParticleEmitter>();
    rain.Emit(20);
    // All layers but 5, which leaves out the object named Hidden.
    fixture.camera->m_CullingMask = ~(1u << 5);

    driver->Render(&fixture.scene);
    // The sky, then the fixture's box with the three extras, then one draw for all 20 particles
    // together.
    EXPECT_EQ(driver->GetRenderer().GetDrawCallCount(), 1 + 4 + 1);

    // A second camera drawing only layer 5, over the first, without a sky.
    auto& overlayCamera = fixture.scene.CreateGameObject("Overlay camera").AddComponent<Engine::Camera>();
    // The greater depth makes this camera draw after the first one.
    overlayCamera.m_Depth = 1.0f;
    // Clearing depth alone keeps the first camera's picture and adds no sky draw. The old depth
    // has to go, or nearer boxes from the first pass could hide what this camera draws.
    overlayCamera.m_ClearFlags = Engine::CameraClearFlags::DepthOnly;
    overlayCamera.m_CullingMask = 1u << 5;
    overlayCamera.GetTransform().m_LocalPosition = glm::vec3(0.0f, 0.0f, -5.0f);
    // An emitter without particles costs no draw, so the count of six now ends with the layer 5
    // box seen by the second camera.
    rain.Clear();
    driver->Render(&fixture.scene);
    EXPECT_EQ(driver->GetRenderer().GetDrawCallCount(), 1 + 4 + 1);
    // The total covers all cameras and both frames: 6 + 6. The other counter starts again with
    // each frame.
    EXPECT_EQ(driver->GetRenderer().GetTotalDrawCallCount(), 12);
}

TEST(RendererTests, RainStreaksAreDrawnInTheirColour)
{
    Engine::Input input;
    TIDEWAKE_HEADLESS_DRIVER(driver, 64, 64, input);
    SceneFixture fixture;
    fixture.box->SetEnabled(false);
    fixture.camera->m_ClearFlags = Engine::CameraClearFlags::SolidColor;
    fixture.camera->m_BackgroundColor = Color{0.0f, 0.0f, 0.0f, 1.0f};
    auto& object = fixture.scene.CreateGameObject("Rain");
    object.GetTransform().m_LocalPosition = glm::vec3(0.0f, 2.0f, 0.0f);
    auto& rain = object.AddComponent<Engine::ParticleEmitter>();
    // Equal colours at birth and death keep the drop white at whatever age it is drawn.
    rain.m_StartColor = rain.m_EndColor = Color{1.0f, 1.0f, 1.0f, 1.0f};
    rain.m_Size = 0.2f;
    rain.m_Speed = 4.0f;
    rain.m_StreakLength = 0.25f;
    rain.m_Lifetime = 10.0f;
    rain.Emit(1);
    // Falling at 4 units a second from y = 2 takes it 2 units down in 0.5 s. The streak trails
    // behind it by speed x 0.25 = 1 unit.
    rain.Simulate(0.5f); // the drop is at y = 0, its streak up to y = 1
    driver->Render(&fixture.scene);
    const Image frame = driver->ReadFramePixels();
    SaveForInspection(frame, "rain-streak.png");
    // At 5 units the view is about 5.8 units high, or 11 pixels a unit on 64 rows. The streak
    // therefore spans roughly rows 21 to 32 and is about 2 pixels wide, so row 28 is inside, row
    // 40 below it and column 40 well to the side.
    EXPECT_LE(Distance(frame.GetPixel(32, 28), Color{1.0f, 1.0f, 1.0f, 1.0f}), 2) << "inside the streak";
    EXPECT_LE(Distance(frame.GetPixel(32, 40), Color{}), 2) << "below the drop";
    EXPECT_LE(Distance(frame.GetPixel(40, 28), Color{}), 2) << "beside the streak";
}

// Spray and foam are soft round puffs, not squares: whole at the centre, fading out, nothing at the corners.
TEST(RendererTests, PuffsAreRoundAndSoft)
{
    Engine::Input input;
    TIDEWAKE_HEADLESS_DRIVER(driver, 64, 64, input);
    SceneFixture fixture;
    fixture.box->SetEnabled(false);
    fixture.camera->m_ClearFlags = Engine::CameraClearFlags::SolidColor;
    fixture.camera->m_BackgroundColor = Color{0.0f, 0.0f, 0.0f, 1.0f};
    auto& puff = fixture.scene.CreateGameObject("Foam").AddComponent<Engine::ParticleEmitter>();
    // Without blending, the soft rim could not mix with the black background, and the halfway
    // sample depends on that mix.
    puff.GetMaterial()->SetTransparent(true);
    puff.m_StartColor = puff.m_EndColor = Color{1.0f, 1.0f, 1.0f, 1.0f};
    // With no speed the puff stays where it is born, in the middle of the view.
    puff.m_Speed = 0.0f;
    puff.m_Lifetime = 10.0f;
    puff.m_Size = 4.0f; // about 44 pixels across, centred on the view
    puff.Emit(1);
    driver->Render(&fixture.scene);
    const Image frame = driver->ReadFramePixels();
    SaveForInspection(frame, "puff.png");
    EXPECT_LE(Distance(frame.GetPixel(32, 32), Color{1.0f, 1.0f, 1.0f, 1.0f}), 12) << "whole at the centre";
    // The square reaches about 22 pixels from the centre along each axis, so this pixel is inside
    // it. It is about 25 pixels away along the diagonal, though, and so outside the circle of that
    // radius.
    EXPECT_LE(Distance(frame.GetPixel(14, 14), Color{}), 2) << "nothing at the square's corner";
    // Column 43 is 11 pixels from the centre, half the radius. The limits rule out both a disc
    // with a hard edge, which would be white here, and a puff that has already vanished.
    const int halfway = frame.GetPixel(43, 32).r;
    EXPECT_GT(halfway, 60) << "halfway out, fading";
    EXPECT_LT(halfway, 220) << "halfway out, fading";
    // The same distance along the other axis must give the same grey, whatever the exact curve of
    // the fade.
    EXPECT_LE(
        Distance(frame.GetPixel(32, 43), Color{halfway / 255.0f, halfway / 255.0f, halfway / 255.0f, 1.0f}),
        8)
        << "as far up as across: round";
}

// The sea's facets ease into smooth shading with the distance (_FacetFade): a ridge between two facets lit
// from one side shows a hard step near the camera and an even slope beyond the fade.
TEST(RendererTests, FarSeaFacetsShadeSmoothly)
{
    Engine::Input input;
    TIDEWAKE_HEADLESS_DRIVER(driver, 64, 64, input);
    // Draws the ridge in a new scene on each call and returns the difference in brightness between
    // its two sides. The driver is captured by reference, so both calls use the same one.
    const auto stepAcrossTheRidge = [&driver](bool faded)
    {
        SceneFixture fixture;
        fixture.box->SetEnabled(false);
        // The light comes from the left and from the camera's side. The left facet catches about
        // 0.95 of it and the right one about 0.31, which makes the hard step.
        fixture.light->GetTransform().LookAt(glm::vec3(1.0f, 0.0f, 1.0f));
        auto tent = std::make_shared<Engine::Mesh>();
        tent->SetVertices({{-1.0f, -1.0f, 0.0f},
                           {-1.0f, 1.0f, 0.0f},
                           {0.0f, -1.0f, -0.5f},
                           {0.0f, 1.0f, -0.5f},
                           {1.0f, -1.0f, 0.0f},
                           {1.0f, 1.0f, 0.0f}});
        // The smooth normals: the faces' own at the outer edges, straight at the camera along the ridge.
        tent->SetNormals({{-0.45f, 0.0f, -0.89f},
                          {-0.45f, 0.0f, -0.89f},
                          {0.0f, 0.0f, -1.0f},
                          {0.0f, 0.0f, -1.0f},
                          {0.45f, 0.0f, -0.89f},
                          {0.45f, 0.0f, -0.89f}});
        // Two triangles a side. Both sides share vertices 2 and 3 on the ridge, so their smooth
        // normals meet there without a break.
        tent->SetTriangles({0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4});
        auto water = Engine::Material::Create(Engine::ShaderType::Water);
        water->SetDoubleSided(true);
        water->SetFloat("_FlatShading", 1.0f);
        // Both water colours are the same, so a difference between the two pixels can come from
        // the lighting alone.
        water->SetColor("_BaseColor", Color{0.5f, 0.5f, 0.5f, 1.0f});
        water->SetColor("_SecondColor", Color{0.5f, 0.5f, 0.5f, 1.0f});
        if (faded)
        {
            // The fade is over after 0.01 units and the ridge is about 4.5 away, so the smooth
            // normals have taken over completely. Left unset, the facets stay sharp.
            water->SetVector("_FacetFade", glm::vec4(0.0f, 0.01f, 0.0f, 0.0f));
        }
        fixture.scene.CreateGameObject("Sea").AddComponent<Engine::MeshRenderer>(tent, water);
        driver->Render(&fixture.scene);
        const Image frame = driver->ReadFramePixels();
        SaveForInspection(frame, faded ? "ridge-smooth.png" : "ridge-facets.png");
        // The ridge runs down the middle at column 32, so these two pixels lie on either side of
        // it, 2 columns out.
        return std::abs(static_cast<int>(frame.GetPixel(30, 32).r) -
                        static_cast<int>(frame.GetPixel(34, 32).r));
    };
    const int facets = stepAcrossTheRidge(false);
    const int smooth = stepAcrossTheRidge(true);
    EXPECT_GT(facets, 40) << "near the camera, the cut of the facets";
    // Measured against the hard step, so the limit does not depend on the exact strength of the
    // light.
    EXPECT_LT(smooth, facets / 3) << "beyond the fade, an even slope";
}

// A drop passing by the lens would cover the view as a pale wedge: streaks fade out near the camera. The
// streak below lies 5 units from the camera.
TEST(RendererTests, RainStreaksFadeNearTheCamera)
{
    struct Case
    {
        glm::vec2 fade;
        // The grey expected on the black background, equal to the share of the white streak that
        // is left.
        float seen;
    };
    // Zero limits leave the streak whole. From 3 to 7, a distance of 5 is halfway, (5 - 3) / (7 -
    // 3) = 0.5. With 6 to 8 the streak is nearer than the start of the fade and disappears.
    for (const Case& c : {Case{{0.0f, 0.0f}, 1.0f}, Case{{3.0f, 7.0f}, 0.5f}, Case{{6.0f, 8.0f}, 0.0f}})
    {
        Engine::Input input;
        TIDEWAKE_HEADLESS_DRIVER(driver, 64, 64, input);
        SceneFixture fixture;
        fixture.box->SetEnabled(false);
        fixture.camera->m_ClearFlags = Engine::CameraClearFlags::SolidColor;
        fixture.camera->m_BackgroundColor = Color{0.0f, 0.0f, 0.0f, 1.0f};
        auto& object = fixture.scene.CreateGameObject("Rain");
        object.GetTransform().m_LocalPosition = glm::vec3(0.0f, 2.0f, 0.0f);
        auto& rain = object.AddComponent<Engine::ParticleEmitter>();
        rain.m_StartColor = rain.m_EndColor = Color{1.0f, 1.0f, 1.0f, 1.0f};
        rain.m_Size = 0.2f;
        rain.m_Speed = 4.0f;
        rain.m_StreakLength = 0.25f;
        rain.m_Lifetime = 10.0f;
        rain.m_CameraFade = c.fade;
        rain.Emit(1);
        rain.Simulate(0.5f); // the drop is at y = 0, its streak up to y = 1
        driver->Render(&fixture.scene);
        const Image frame = driver->ReadFramePixels();
        // The same pixel lies inside the streak in RainStreaksAreDrawnInTheirColour, so only the
        // fade can darken it.
        EXPECT_LE(Distance(frame.GetPixel(32, 28), Color{c.seen, c.seen, c.seen, 1.0f}), 4)
            << "fade " << c.fade.x << " to " << c.fade.y;
    }
}

// A voyage-like view, saved for a look: a wavy sea under a sky in fog, a boat, rain, a globe in the corner.
TEST(RendererTests, VoyageLikeScene)
{
    Engine::Input input;
    TIDEWAKE_HEADLESS_DRIVER(driver, 270, 480, input);
    Engine::Scene scene;
    auto& cameraObject = scene.CreateGameObject("Camera");
    cameraObject.GetTransform().m_LocalPosition = glm::vec3(0.0f, 4.0f, -14.0f);
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.m_FieldOfView = 50.0f;
    camera.LookAt(glm::vec3(0.0f, 1.0f, 0.0f));

    auto& settings = scene.CreateGameObject("Settings").AddComponent<Engine::RenderSettings>();
    const Color up = Color::FromHex(0x5FC3E4);
    const Color down = Color::FromHex(0xF4EBD6);
    settings.m_Skybox->SetColor("_UpColor", up);
    settings.m_Skybox->SetColor("_DownColor", down);
    settings.m_Fog = true;
    settings.m_FogColor = Color::Lerp(up, down, 0.53f);
    settings.m_FogStartDistance = 10.0f;
    settings.m_FogEndDistance = 90.0f;

    auto& sun = scene.CreateGameObject("Sun");
    sun.AddComponent<Engine::DirectionalLight>().m_Intensity = 0.8f;
    sun.GetTransform().SetLocalEulerAngles(glm::vec3(50.0f, 30.0f, 0.0f));

    auto sea = Engine::MeshBuilder::Grid(200.0f, 200.0f, 64, 64);
    sea->MarkDynamic();
    std::vector<glm::vec3> waves = sea->GetVertices();
    for (glm::vec3& v : waves)
    {
        v.y = 0.35f * std::sin(v.x * 0.4f) * std::cos(v.z * 0.3f);
    }
    sea->SetVertices(waves);
    // The grid was built flat, so its normals have to be worked out again once the waves have
    // moved its vertices.
    sea->RecalculateNormals();
    auto water = Engine::Material::Create(Engine::ShaderType::Water);
    water->SetColor("_BaseColor", Color::FromHex(0x1D7FB8));
    water->SetColor("_SecondColor", Color::FromHex(0x0B3C5D));
    // The same 0.35 as the height of the waves above, so the blend of the two sea colours spans
    // their full rise and fall.
    water->SetFloat("_HeightRange", 0.35f);
    water->SetVector("_FoamLimit", glm::vec4(0.85f, 1.0f, 0.0f, 0.0f));
    scene.CreateGameObject("Sea").AddComponent<Engine::MeshRenderer>(sea, water);

    auto& hull = scene.CreateGameObject("Hull");
    hull.GetTransform().m_LocalPosition = glm::vec3(0.0f, 0.4f, 0.0f);
    hull.GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, 30.0f, 0.0f));
    auto white = Engine::Material::Create(Engine::ShaderType::Lit);
    white->SetColor("_BaseColor", Color::FromHex(0xFFFFFF));
    hull.AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Box(glm::vec3(1.4f, 0.6f, 4.0f)), white);
    // The mast is a child of the hull, so its position is relative: it turns with the boat and its
    // centre ends up at a height of 0.4 + 2.5 = 2.9.
    auto& mast = scene.CreateGameObject("Mast", &hull);
    mast.GetTransform().m_LocalPosition = glm::vec3(0.0f, 2.5f, 0.3f);
    mast.AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Cylinder(0.06f, 4.5f, 8), white);
    auto& sail = scene.CreateGameObject("Sail", &hull);
    sail.GetTransform().m_LocalPosition = glm::vec3(0.0f, 2.5f, -0.6f);
    sail.GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
    auto cloth = Engine::Material::Create(Engine::ShaderType::Lit);
    cloth->SetColor("_BaseColor", Color::FromHex(0xF4EBD6));
    // The sail is a single flat quad, which would vanish from behind if back faces were culled.
    cloth->SetDoubleSided(true);
    sail.AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Quad(1.6f, 4.0f), cloth);

    auto& rainObject = scene.CreateGameObject("Rain");
    rainObject.GetTransform().m_LocalPosition = glm::vec3(0.0f, 8.0f, 0.0f);
    auto& rain = rainObject.AddComponent<Engine::ParticleEmitter>();
    rain.m_ShapeExtents = glm::vec3(10.0f, 0.0f, 10.0f);
    rain.m_Speed = 14.0f;
    rain.m_Lifetime = 0.7f;
    rain.m_EmissionRate = 400.0f;
    rain.m_Size = 0.03f;
    rain.m_StreakLength = 0.05f;
    rain.m_StartColor = Color{1.0f, 1.0f, 1.0f, 0.6f};
    rain.m_EndColor = Color{1.0f, 1.0f, 1.0f, 0.2f};
    rain.Play();
    // One second in small steps is longer than the 0.7 s lifetime, so the picture shows drops of
    // all ages and not just the first ones leaving the top.
    for (int i = 0; i < 30; ++i)
    {
        rain.Simulate(1.0f / 30.0f);
    }

    // Globe camera: orthographic, in the top-right corner, seeing only layer 3.
    auto& globe = scene.CreateGameObject("Globe");
    globe.GetTransform().m_LocalPosition = glm::vec3(500.0f, 0.0f, 0.0f);
    auto earth = Engine::Material::Create(Engine::ShaderType::Lit);
    earth->SetColor("_BaseColor", Color::FromHex(0x2E8B57));
    earth->SetFloat("_FlatShading", 0.0f);
    auto& globeRenderer =
        globe.AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Sphere(1.0f, 32, 16), earth);
    globeRenderer.SetLayer(3);
    auto& globeCameraObject = scene.CreateGameObject("Globe camera");
    globeCameraObject.GetTransform().m_LocalPosition = glm::vec3(500.0f, 0.0f, -5.0f);
    auto& globeCamera = globeCameraObject.AddComponent<Engine::Camera>();
    globeCamera.m_Orthographic = true;
    // Half a unit-radius globe needs 1, so 1.2 leaves a narrow margin of background around it.
    globeCamera.m_OrthographicSize = 1.2f;
    globeCamera.m_Depth = 1.0f;
    globeCamera.m_ClearFlags = Engine::CameraClearFlags::SolidColor;
    globeCamera.m_BackgroundColor = Color::FromHex(0x0B3C5D);
    // Fractions of the frame, measured from the bottom left: x, y, width, height. On 270 x 480 the
    // middle is at x = 0.8 x 270 = 216 and 0.885 x 480, about 425, up from the bottom. That is row
    // 55 from the top, the pixel read below as the globe's centre.
    globeCamera.m_ViewportRect = glm::vec4(0.65f, 0.8f, 0.3f, 0.17f);
    globeCamera.m_CullingMask = 1u << 3;
    // The main camera leaves layer 3 out, so the globe is drawn by its own camera alone and
    // counted once.
    camera.m_CullingMask = ~(1u << 3);
    scene.Activate();

    driver->Render(&scene);
    const Image frame = driver->ReadFramePixels();
    SaveForInspection(frame, "voyage-like.png");
    // The sky, then sea, hull, mast and sail, then the rain, then the globe. The globe camera
    // clears to a plain colour and so adds no sky of its own.
    EXPECT_EQ(driver->GetRenderer().GetDrawCallCount(), 1 + 4 + 1 + 1);
    // Far sea melts into the fog colour near the horizon; the near sea is blue.
    const Image::Pixel nearSea = frame.GetPixel(30, 470);
    // Waves, light and fog all shift the exact colour here, so only the order of the channels is
    // checked.
    EXPECT_GT(nearSea.b, nearSea.r);
    // The globe corner shows the globe's green at its centre and the deep-sea background at its corner.
    const Image::Pixel globeCentre = frame.GetPixel(216, 55);
    EXPECT_GT(globeCentre.g, globeCentre.r);
    // Four columns in from the left edge of the small view and a few rows below its top, clear of
    // the round globe.
    EXPECT_LE(Distance(frame.GetPixel(180, 20), Color::FromHex(0x0B3C5D)), 2);
}

// Game objects may outlive the window (a scene torn down after it, or a new window after a resize of the
// platform surface): their GPU copies are remade in the new context, never reused from the old one.
TEST(RendererTests, MeshesAndTexturesOutliveTheirContext)
{
    // Declared outside the loop so that the scene outlives both drivers, which are destroyed at
    // the end of their rounds.
    SceneFixture fixture;
    fixture.boxMaterial->SetShader(Engine::ShaderType::Unlit);
    Engine::Image pixel(1, 1);
    // White times the base colour leaves the base colour unchanged, so the check below holds only
    // if the texture is properly there in both rounds.
    pixel.SetPixel(0, 0, {255, 255, 255, 255});
    fixture.boxMaterial->SetMainTexture(std::make_shared<Engine::Texture>(pixel));
    for (int round = 0; round < 2; ++round)
    {
        Engine::Input input;
        TIDEWAKE_HEADLESS_DRIVER(driver, 32, 32, input);
        driver->Render(&fixture.scene);
        // The second round is the one that matters: the mesh and texture were already used with a
        // context that no longer exists.
        EXPECT_LE(Distance(driver->ReadFramePixels().GetPixel(16, 16), Color::FromHex(0xFF6B5B)), 2) << round;
    }
}

} // namespace
