/*
 * Builds combined meshes from prisms, parametric surfaces and transformed meshes, and checks above
 * all which way their triangles face. The combiner collects geometry through its add calls and
 * Build turns it into a mesh, whose positions, indices, normals and colours are then examined.
 * Facing is judged by the sign of a dot product between a triangle's cross product and the
 * direction from the shape's centre.
 */
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshCombiner.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace
{

using Engine::Color;
using Engine::MeshCombiner;

// Every triangle's front (clockwise corners, as the renderer culls) must face away from `centre`.
void ExpectFacingOut(const Engine::Mesh& mesh, glm::vec3 centre)
{
    const auto& positions = mesh.GetVertices();
    const auto& indices = mesh.GetTriangles();
    // Without triangles the loop below would pass without checking anything.
    ASSERT_FALSE(indices.empty());
    for (std::size_t i = 0; i < indices.size(); i += 3)
    {
        const glm::vec3 a = positions[indices[i]];
        const glm::vec3 b = positions[indices[i + 1]];
        const glm::vec3 c = positions[indices[i + 2]];
        const glm::vec3 face = glm::cross(b - a, c - a);
        // The vector from the centre to the triangle's midpoint points outward, so a positive
        // product means the face does too. This needs a centre that lies inside the shape.
        EXPECT_GT(glm::dot(face, (a + b + c) / 3.0f - centre), 0.0f) << "triangle " << i / 3;
    }
}

TEST(MeshCombinerTests, PrismsAndSurfacesFaceOutwardWhateverTheCornerOrder)
{
    const Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    for (const bool clockwise : {true, false})
    {
        MeshCombiner combiner;
        std::array<glm::vec3, 8> corners{};
        for (int i = 0; i < 4; ++i)
        {
            // The second pass lists the same square backwards (3, 2, 1, 0), so the combiner has to
            // work out the winding itself.
            const int k = clockwise ? i : 3 - i;
            const glm::vec2 square[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            corners[i] = glm::vec3(square[k].x, 0.0f, square[k].y);
            // The top is half as wide as the base, so the walls lean inward.
            corners[i + 4] = glm::vec3(square[k].x * 0.5f, 2.0f, square[k].y * 0.5f);
        }
        combiner.AddPrism(corners, white, red);
        const auto mesh = combiner.Build();
        // Six four-sided faces of two triangles each.
        EXPECT_EQ(combiner.GetTriangleCount(), 12u);
        ExpectFacingOut(*mesh, glm::vec3(0.0f, 1.0f, 0.0f));
        // The top face alone carries the top colour.
        for (std::size_t i = 0; i < mesh->GetVertexCount(); ++i)
        {
            // A wall rises 2 while moving in by 0.5, so its normal has a y of about 0.24, far
            // below the limit. Red and white differ in green, which makes that channel enough to
            // tell the colours apart.
            const bool top = mesh->GetNormals()[i].y > 0.99f;
            EXPECT_EQ(mesh->GetColors()[i].g, top ? 0.0f : 1.0f);
        }
    }

    // A sphere as a surface, with both normal signs: the sign decides which way the triangles face.
    for (const float sign : {1.0f, -1.0f})
    {
        MeshCombiner combiner;
        combiner.AddSurface(
            12, 6,
            [](float u, float v)
            {
                const float lon = u * 6.2831853f;
                // v runs from pole to pole, -90 to 90 degrees. In floating point the cosine at the
                // poles is only nearly zero, so the triangles there are tiny rather than exactly
                // flat.
                const float lat = (v - 0.5f) * 3.1415926f;
                return glm::vec3(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon));
            },
            [&](float, float) { return white; }, sign);
        auto mesh = combiner.Build();
        if (sign < 0.0f)
        {
            // Turned inside out: the triangles face the centre.
            const auto& p = mesh->GetVertices();
            const auto& t = mesh->GetTriangles();
            for (std::size_t i = 0; i < t.size(); i += 3)
            {
                const glm::vec3 face = glm::cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]]);
                // The sphere is centred on the origin, so the sum of the corners serves as the
                // outward direction; dividing by 3 would not change the sign.
                EXPECT_LT(glm::dot(face, p[t[i]] + p[t[i + 1]] + p[t[i + 2]]), 0.0f);
            }
        }
        // The poles collapse to points: their slivers are dropped rather than kept as empty triangles.
        EXPECT_LT(combiner.GetTriangleCount(), 12u * 6u * 2u);
    }
}

TEST(MeshCombinerTests, AddedMeshesAreMovedAndRecoloured)
{
    MeshCombiner combiner;
    const auto box = Engine::MeshBuilder::Box(glm::vec3(1.0f), Color{1.0f, 1.0f, 1.0f, 1.0f});
    // The scale applies first: the unit box reaches 0.5 either side, doubles to 1 and then moves
    // to 5, giving 4 to 6. The negative z mirrors it, which reverses the winding unless the
    // combiner swaps corners back.
    const glm::mat4 transform = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(5.0f, 0.0f, 0.0f)),
                                           glm::vec3(2.0f, 1.0f, -1.0f));
    const Color blue{0.0f, 0.0f, 1.0f, 1.0f};
    combiner.AddMesh(*box, transform, blue);
    const auto mesh = combiner.Build();
    EXPECT_EQ(mesh->GetVertexCount(), box->GetVertexCount());
    EXPECT_NEAR(mesh->GetBoundsMin().x, 4.0f, 1e-5f);
    EXPECT_NEAR(mesh->GetBoundsMax().x, 6.0f, 1e-5f);
    for (const Color& color : mesh->GetColors())
    {
        EXPECT_EQ(color.b, 1.0f);
        EXPECT_EQ(color.r, 0.0f);
    }
    // A mirroring transform keeps the faces outward.
    ExpectFacingOut(*mesh, glm::vec3(5.0f, 0.0f, 0.0f));
}

} // namespace
