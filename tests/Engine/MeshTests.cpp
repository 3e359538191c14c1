/*
 * Checks meshes, mesh builders, cameras, materials and particle emitters by their numbers alone,
 * with no graphics context or driver. Expected values are worked out by hand from small shapes: a
 * quad, a triangle, a grid with a vertex at the origin. Components are created through a scene and
 * then driven directly, so the emitters advance by the time steps the test hands to Simulate. The
 * tests share nothing but the sail helper, which builds a new mesh on each call, so they can run
 * in any order.
 */
#include "engine/Core/Scene.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/ParticleEmitter.h"

#include <gtest/gtest.h>

namespace
{

// Each shape moves all vertices by the same offset, so the expected position of any vertex is its
// base position plus weight / 100 times that offset.
std::shared_ptr<Engine::Mesh> SailWithTwoShapes()
{
    auto mesh = Engine::MeshBuilder::Quad(1.0f, 2.0f);
    // The offset lists take their length from the mesh because AddBlendShape throws when the two
    // lengths differ, as BadGeometryIsRefused checks.
    const std::size_t count = mesh->GetVertexCount();
    mesh->AddBlendShape({"BellyLeft", std::vector<glm::vec3>(count, glm::vec3(-1.0f, 0.0f, 0.0f)), {}});
    mesh->AddBlendShape({"BellyRight", std::vector<glm::vec3>(count, glm::vec3(0.0f, 0.0f, 2.0f)), {}});
    return mesh;
}

TEST(MeshTests, ShapeWeightsDeformACopyOnTheCpu)
{
    const auto mesh = SailWithTwoShapes();
    EXPECT_EQ(mesh->GetBlendShapeIndex("BellyRight"), 1);
    EXPECT_EQ(mesh->GetBlendShapeIndex("Missing"), -1);

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    // Weights are percentages and the shapes add up: half of (-1, 0, 0) plus the whole of (0, 0,
    // 2) gives (-0.5, 0, 2).
    mesh->ApplyBlendShapes({50.0f, 100.0f}, positions, normals);
    EXPECT_EQ(positions[0], mesh->GetVertices()[0] + glm::vec3(-0.5f, 0.0f, 2.0f));
    // A list shorter than the number of shapes leaves the rest at zero. The same output vectors
    // are passed again, so this also shows that they are refilled from the base mesh and not added
    // to.
    mesh->ApplyBlendShapes({25.0f}, positions, normals);
    EXPECT_EQ(positions[2], mesh->GetVertices()[2] + glm::vec3(-0.25f, 0.0f, 0.0f));

    Engine::Scene scene;
    auto& object = scene.CreateGameObject("Sail");
    auto& renderer = object.AddComponent<Engine::MeshRenderer>(mesh, nullptr);
    // While all weights are zero the renderer hands out the shared mesh itself, hence the
    // comparison of addresses.
    EXPECT_EQ(&renderer.GetDrawnMesh(), mesh.get());
    EXPECT_TRUE(renderer.SetBlendShapeWeight("BellyLeft", 100.0f));
    EXPECT_FALSE(renderer.SetBlendShapeWeight("Missing", 100.0f));
    // Index 7 is past the two shapes: the write is ignored and the read gives 0, with no
    // exception.
    renderer.SetBlendShapeWeight(7, 100.0f);
    EXPECT_EQ(renderer.GetBlendShapeWeight(7), 0.0f);
    const Engine::Mesh& drawn = renderer.GetDrawnMesh();
    // With a weight set, the renderer draws a mesh of its own. The shared one must stay
    // undeformed, which the comparison with a newly built quad of the same size shows.
    EXPECT_NE(&drawn, mesh.get());
    EXPECT_EQ(drawn.GetVertices()[1], mesh->GetVertices()[1] + glm::vec3(-1.0f, 0.0f, 0.0f));
    EXPECT_EQ(mesh->GetVertices()[1], Engine::MeshBuilder::Quad(1.0f, 2.0f)->GetVertices()[1]);

    // A change of the shared mesh reaches the deformed copy.
    std::vector<glm::vec3> moved = mesh->GetVertices();
    for (glm::vec3& v : moved)
    {
        v.y += 10.0f;
    }
    mesh->SetVertices(moved);
    // BellyLeft moves vertices along X alone, so the deformed copy must have exactly the moved y.
    EXPECT_FLOAT_EQ(renderer.GetDrawnMesh().GetVertices()[1].y, moved[1].y);
    // Shape 0 is BellyLeft, the one weight still set, so clearing it brings back the shared mesh.
    renderer.SetBlendShapeWeight(0, 0.0f);
    EXPECT_EQ(&renderer.GetDrawnMesh(), mesh.get());
}

TEST(MeshTests, BadGeometryIsRefused)
{
    Engine::Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Three vertices allow indices 0 to 2. The next call fails for another reason: two indices do
    // not make a whole triangle.
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), std::out_of_range);
    EXPECT_THROW(mesh.SetTriangles({0, 1}), std::out_of_range);
    EXPECT_THROW(mesh.AddBlendShape({"Short", {glm::vec3(0.0f)}, {}}), std::invalid_argument);
    EXPECT_TRUE(mesh.GetTriangles().empty());
}

// Every builder's normals must agree with the winding the renderer culls by.
TEST(MeshTests, BuilderNormalsAgreeWithTheirWinding)
{
    const std::pair<const char*, std::shared_ptr<Engine::Mesh>> meshes[] = {
        {"box", Engine::MeshBuilder::Box(glm::vec3(1.0f, 2.0f, 3.0f))},
        {"grid", Engine::MeshBuilder::Grid(4.0f, 4.0f, 8, 8)},
        {"quad", Engine::MeshBuilder::Quad(1.0f, 1.0f)},
        {"cylinder", Engine::MeshBuilder::Cylinder(0.5f, 2.0f, 12)},
        {"sphere", Engine::MeshBuilder::Sphere(1.0f, 24, 12)},
    };
    for (const auto& [name, mesh] : meshes)
    {
        // The recalculation works on a copy, so the builder's own normals stay intact for the
        // comparison.
        Engine::Mesh recomputed = *mesh;
        recomputed.RecalculateNormals();
        // For unit normals a dot product below 0.5 means more than 60 degrees apart. Small
        // differences from averaging neighbouring faces pass, while a flipped normal gives about
        // -1.
        int disagreements = 0;
        for (std::size_t i = 0; i < mesh->GetVertexCount(); ++i)
        {
            // Pole vertices of the sphere belong only to degenerate triangles.
            if (glm::dot(recomputed.GetNormals()[i], mesh->GetNormals()[i]) < 0.5f &&
                std::abs(mesh->GetVertices()[i].y) < 0.999f)
            {
                ++disagreements;
            }
        }
        EXPECT_EQ(disagreements, 0) << name;
    }
}

TEST(MeshTests, GridAndSphereLayouts)
{
    // The sea grid: 65 x 65 vertices, row-major from -z, centre vertex 2112 at the origin.
    const auto sea = Engine::MeshBuilder::Grid(64.0f, 64.0f, 64, 64);
    // 64 cells need 65 vertices a side. This stops the test early, since the indices below would
    // be out of range on a smaller grid.
    ASSERT_EQ(sea->GetVertexCount(), 4225u);
    // 2112 is 32 x 65 + 32, the middle column of the middle row. Adding 1 moves one column along
    // +X and adding 65 one row along +Z, each 1 unit long because 64 units are cut into 64 cells.
    EXPECT_EQ(sea->GetVertices()[2112], glm::vec3(0.0f));
    EXPECT_EQ(sea->GetVertices()[2113] - sea->GetVertices()[2112], glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(sea->GetVertices()[2112 + 65] - sea->GetVertices()[2112], glm::vec3(0.0f, 0.0f, 1.0f));

    // Sphere: (latitude 0, longitude 0) faces -Z, longitude 90 east is +X, the north pole is +Y.
    const auto globe = Engine::MeshBuilder::Sphere(2.0f, 4, 2);
    const auto& v = globe->GetVertices();
    const auto& uv = globe->GetUVs();
    for (std::size_t i = 0; i < v.size(); ++i)
    {
        // A vertex with any other texture coordinate is compared with itself and passes. The exact
        // comparison of coordinates works because quarters and halves have no rounding error in a
        // float.
        const glm::vec3 expected = uv[i] == glm::vec2(0.5f, 0.5f)    ? glm::vec3(0.0f, 0.0f, -2.0f)
                                   : uv[i] == glm::vec2(0.75f, 0.5f) ? glm::vec3(2.0f, 0.0f, 0.0f)
                                                                     : v[i];
        EXPECT_NEAR(glm::length(v[i] - expected), 0.0f, 1e-5f) << i;
        if (uv[i].y == 1.0f)
        {
            EXPECT_NEAR(v[i].y, 2.0f, 1e-5f);
        }
    }
}

TEST(MeshTests, CameraProjectsAndUnprojects)
{
    Engine::Scene scene;
    auto& object = scene.CreateGameObject("Camera");
    object.GetTransform().m_LocalPosition = glm::vec3(0.0f, 0.0f, -10.0f);
    auto& camera = object.AddComponent<Engine::Camera>();
    const glm::ivec2 frame(1080, 1920);

    // The camera is 10 units behind the origin, so the origin lands at half of 1080 x 1920, and z
    // carries its distance from the camera.
    const glm::vec3 centre = camera.WorldToScreenPoint(glm::vec3(0.0f), frame);
    EXPECT_NEAR(centre.x, 540.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 960.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    // +X is to the right on screen, +Y up.
    EXPECT_GT(camera.WorldToScreenPoint(glm::vec3(1.0f, 1.0f, 0.0f), frame).x, 540.0f);
    EXPECT_GT(camera.WorldToScreenPoint(glm::vec3(1.0f, 1.0f, 0.0f), frame).y, 960.0f);

    const Engine::Camera::Ray ray = camera.ScreenPointToRay(glm::vec2(800.0f, 300.0f), frame);
    // Solves origin.z + t x direction.z = 0 for the point where the ray meets the plane z = 0.
    // Projecting that point must lead back to the pixel the ray came from.
    const float t = (0.0f - ray.m_Origin.z) / ray.m_Direction.z;
    const glm::vec3 hit = ray.m_Origin + ray.m_Direction * t;
    const glm::vec3 back = camera.WorldToScreenPoint(hit, frame);
    EXPECT_NEAR(back.x, 800.0f, 0.05f);
    EXPECT_NEAR(back.y, 300.0f, 0.05f);

    // Orthographic size is half the visible height.
    camera.m_Orthographic = true;
    camera.m_OrthographicSize = 4.0f;
    // Size 4 puts the top edge 4 units up. The half width is 4 x 1080 / 1920 = 2.25, which puts
    // the right edge at x = 2.25.
    EXPECT_NEAR(camera.WorldToScreenPoint(glm::vec3(0.0f, 4.0f, 0.0f), frame).y, 1920.0f, 1e-3f);
    EXPECT_NEAR(camera.WorldToScreenPoint(glm::vec3(2.25f, 0.0f, 0.0f), frame).x, 1080.0f, 1e-3f);
}

TEST(MeshTests, MaterialPropertiesAndClones)
{
    auto material = Engine::Material::Create(Engine::ShaderType::Water);
    material->SetColor("_BaseColor", Engine::Color::FromHex(0x1D7FB8));
    material->SetFloat("_FillRate", 42.0f);
    material->SetVector("_FoamLimit", glm::vec4(0.6f, 0.9f, 0.0f, 0.0f));
    material->SetMainTextureOffset({0.25f, 0.0f});
    EXPECT_EQ(material->GetColor("_BaseColor"), Engine::Color::FromHex(0x1D7FB8));
    // Reading an unset name gives a default colour, so HasColor is the way to tell it from a
    // stored one.
    EXPECT_EQ(material->GetColor("_Unset"), Engine::Color{});
    EXPECT_FALSE(material->HasColor("_Unset"));
    EXPECT_EQ(material->GetFloat("_FillRate"), 42.0f);
    EXPECT_EQ(material->GetVector("_FoamLimit").y, 0.9f);
    EXPECT_EQ(material->GetMainTextureOffset(), glm::vec2(0.25f, 0.0f));

    auto copy = material->Clone();
    copy->SetColor("_BaseColor", Engine::Color::FromHex(0xFFFFFF));
    EXPECT_EQ(material->GetColor("_BaseColor"), Engine::Color::FromHex(0x1D7FB8));
    EXPECT_EQ(copy->GetShader(), Engine::ShaderType::Water);
}

TEST(MeshTests, ParticlesAreBornFlyAndDie)
{
    Engine::Scene scene;
    auto& object = scene.CreateGameObject("Rain");
    object.GetTransform().m_LocalPosition = glm::vec3(0.0f, 10.0f, 0.0f);
    auto& rain = object.AddComponent<Engine::ParticleEmitter>();
    rain.m_EmissionRate = 100.0f;
    rain.m_Lifetime = 0.5f;
    rain.m_Speed = 10.0f;
    rain.m_ShapeExtents = glm::vec3(5.0f, 0.0f, 5.0f);
    rain.m_MaxParticles = 1000;

    rain.Simulate(0.1f);
    EXPECT_EQ(rain.GetParticleCount(), 0) << "not playing";
    rain.Play();
    EXPECT_TRUE(rain.IsPlaying());
    for (int i = 0; i < 4; ++i)
    {
        rain.Simulate(0.1f);
    }
    // 0.4 s at 100 a second gives 40, and none has reached its 0.5 s lifetime yet. The margin of
    // one allows for rounding over the steps.
    EXPECT_NEAR(rain.GetParticleCount(), 40, 1);
    for (const auto& p : rain.GetParticles())
    {
        EXPECT_LE(std::abs(p.m_Position.x), 5.0f);
        EXPECT_LT(p.m_Position.y, 10.0f) << "falls along -Y";
    }
    // The rate holds steady once the first particles die.
    for (int i = 0; i < 10; ++i)
    {
        rain.Simulate(0.1f);
    }
    // The steady count is rate x lifetime: 100 x 0.5 = 50.
    EXPECT_NEAR(rain.GetParticleCount(), 50, 1);

    rain.Stop();
    EXPECT_FALSE(rain.IsPlaying());
    EXPECT_GT(rain.GetParticleCount(), 0) << "live drops finish their fall";
    // 0.6 s is longer than the lifetime, so even the drop born last is gone.
    rain.Simulate(0.6f);
    EXPECT_EQ(rain.GetParticleCount(), 0);

    rain.m_MaxParticles = 10;
    // Emit works on a stopped emitter, but the cap cuts 50 down to 10. Stop(true) then removes the
    // live particles too.
    rain.Emit(50);
    EXPECT_EQ(rain.GetParticleCount(), 10);
    rain.Stop(true);
    EXPECT_EQ(rain.GetParticleCount(), 0);

    // Bursts (lightning): the count rises once per burst.
    auto& thunder = scene.CreateGameObject("Thunder").AddComponent<Engine::ParticleEmitter>();
    // No steady rate, and equal interval limits make the wait exactly 1 s. At 0.5 s nothing has
    // happened, at 1.1 s one burst of 3 is alive, and at 1.4 s it has outlived its 0.2 s while the
    // next is not yet due.
    thunder.m_EmissionRate = 0.0f;
    thunder.m_BurstIntervalMin = 1.0f;
    thunder.m_BurstIntervalMax = 1.0f;
    thunder.m_BurstCount = 3;
    thunder.m_Lifetime = 0.2f;
    thunder.Play();
    thunder.Simulate(0.5f);
    EXPECT_EQ(thunder.GetParticleCount(), 0);
    thunder.Simulate(0.6f);
    EXPECT_EQ(thunder.GetParticleCount(), 3);
    thunder.Simulate(0.3f);
    EXPECT_EQ(thunder.GetParticleCount(), 0);
}

} // namespace
