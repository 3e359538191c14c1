/*
 * Generates simple solids and flat shapes as vertex and index arrays and hands them over as a
 * Mesh. Most surfaces are parametric patches, where one function of (u, v) gives the position and
 * another the normal; cylinder caps are written as fans. Finish then moves the arrays into a new
 * Mesh, after which the Builder is spent. Each patch or cap has vertices of its own, which allows
 * hard edges where they meet.
 */
#include "engine/Render/MeshBuilder.h"

#include "engine/Render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Engine
{

namespace
{

struct Builder
{
    std::vector<glm::vec3> m_Positions;
    std::vector<glm::vec3> m_Normals;
    std::vector<glm::vec2> m_UVs;
    std::vector<std::uint32_t> m_Indices;

    // A (segU + 1) x (segV + 1) patch of point(u, v), u and v in 0..1. The front is on the side of
    // cross(dP/dv, dP/du), the side triangles with clockwise corners face.
    void Patch(int segU, int segV, const std::function<glm::vec3(float, float)>& point,
               const std::function<glm::vec3(float, float)>& normal)
    {
        // Indices count on from the vertices already present, so patches can follow one another.
        // Both segment counts must be at least 1, since u and v are divided by them.
        const auto base = static_cast<std::uint32_t>(m_Positions.size());
        for (int j = 0; j <= segV; ++j)
        {
            for (int i = 0; i <= segU; ++i)
            {
                const float u = static_cast<float>(i) / static_cast<float>(segU);
                const float v = static_cast<float>(j) / static_cast<float>(segV);
                m_Positions.push_back(point(u, v));
                m_Normals.push_back(normal(u, v));
                m_UVs.emplace_back(u, v);
            }
        }
        const auto row = static_cast<std::uint32_t>(segU + 1);
        for (int j = 0; j < segV; ++j)
        {
            for (int i = 0; i < segU; ++i)
            {
                // With segU = 2 and base 0 a row holds 3 vertices, so cell i = 1, j = 0 has
                // corners 1, 2, 4 and 5 and gives triangles (1, 4, 2) and (2, 4, 5).
                const std::uint32_t v00 =
                    base + static_cast<std::uint32_t>(j) * row + static_cast<std::uint32_t>(i);
                const std::uint32_t v10 = v00 + 1;
                const std::uint32_t v01 = v00 + row;
                const std::uint32_t v11 = v01 + 1;
                m_Indices.insert(m_Indices.end(), {v00, v01, v10, v10, v01, v11});
            }
        }
    }

    std::shared_ptr<Mesh> Finish(Color color)
    {
        auto mesh = std::make_shared<Mesh>();
        // Taken before the positions are moved out, as the colours need one entry per vertex.
        const std::size_t count = m_Positions.size();
        mesh->SetVertices(std::move(m_Positions));
        mesh->SetNormals(std::move(m_Normals));
        mesh->SetUVs(std::move(m_UVs));
        mesh->SetColors(std::vector<Color>(count, color));
        mesh->SetTriangles(std::move(m_Indices));
        return mesh;
    }
};

} // namespace

std::shared_ptr<Mesh> MeshBuilder::Box(glm::vec3 size, Color color)
{
    Builder builder;
    const glm::vec3 half = size * 0.5f;
    struct Face
    {
        glm::vec3 m_Normal, m_U, m_V;
    };
    // In every entry cross(m_V, m_U) equals m_Normal, which Patch needs for the front to face
    // outward; a changed axis must keep that.
    const Face faces[] = {
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    };
    for (const Face& face : faces)
    {
        // u and v are stretched to -1..1 along the face's axes. For size (2, 4, 6) the top face's
        // corner at u = v = 0 is (-1, 1, -1) times (1, 2, 3), that is (-1, 2, -3).
        builder.Patch(
            1, 1,
            [&](float u, float v)
            { return (face.m_Normal + face.m_U * (u * 2.0f - 1.0f) + face.m_V * (v * 2.0f - 1.0f)) * half; },
            [&](float, float) { return face.m_Normal; });
    }
    return builder.Finish(color);
}

std::shared_ptr<Mesh> MeshBuilder::Grid(float width, float depth, int segmentsX, int segmentsZ, Color color)
{
    Builder builder;
    // Counts below 1 are raised to 1, as Patch divides by them. With u along +X and v along +Z the
    // front comes out on +Y.
    builder.Patch(
        std::max(segmentsX, 1), std::max(segmentsZ, 1),
        [&](float u, float v) { return glm::vec3((u - 0.5f) * width, 0.0f, (v - 0.5f) * depth); },
        [](float, float) { return glm::vec3(0.0f, 1.0f, 0.0f); });
    return builder.Finish(color);
}

std::shared_ptr<Mesh> MeshBuilder::Quad(float width, float height, Color color)
{
    Builder builder;
    builder.Patch(
        1, 1, [&](float u, float v) { return glm::vec3((u - 0.5f) * width, (v - 0.5f) * height, 0.0f); },
        [](float, float) { return glm::vec3(0.0f, 0.0f, -1.0f); });
    return builder.Finish(color);
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments, Color color)
{
    Builder builder;
    segments = std::max(segments, 3);
    const float half = height * 0.5f;
    const auto around = [](float u)
    {
        return u * 2.0f * Mathf::PI;
    };
    // Angle 0 lies at -Z and a quarter turn at +X. The first and last columns share positions but
    // have u = 0 and u = 1, so a texture does not run backwards across the last side.
    builder.Patch(
        segments, 1,
        [&](float u, float v)
        {
            const float a = around(u);
            return glm::vec3(radius * std::sin(a), (v - 0.5f) * height, -radius * std::cos(a));
        },
        [&](float u, float)
        {
            const float a = around(u);
            return glm::vec3(std::sin(a), 0.0f, -std::cos(a));
        });
    // Caps repeat the rim because their normals point along Y. With 4 segments the side uses
    // vertices 0 to 9, the top cap has its centre at 10 and its rim at 11 to 15, and the bottom
    // starts at 16.
    for (const float side : {1.0f, -1.0f})
    {
        const auto centre = static_cast<std::uint32_t>(builder.m_Positions.size());
        builder.m_Positions.emplace_back(0.0f, half * side, 0.0f);
        builder.m_Normals.emplace_back(0.0f, side, 0.0f);
        builder.m_UVs.emplace_back(0.5f, 0.5f);
        for (int i = 0; i <= segments; ++i)
        {
            const float a = around(static_cast<float>(i) / static_cast<float>(segments));
            builder.m_Positions.emplace_back(radius * std::sin(a), half * side, -radius * std::cos(a));
            builder.m_Normals.emplace_back(0.0f, side, 0.0f);
            builder.m_UVs.emplace_back(0.5f + 0.5f * std::sin(a), 0.5f - 0.5f * std::cos(a));
        }
        for (int i = 0; i < segments; ++i)
        {
            const std::uint32_t rim = centre + 1 + static_cast<std::uint32_t>(i);
            // Seen from below the rim runs the other way round, so the bottom swaps two corners to
            // keep its front clockwise.
            if (side > 0.0f)
            {
                builder.m_Indices.insert(builder.m_Indices.end(), {centre, rim + 1, rim});
            }
            else
            {
                builder.m_Indices.insert(builder.m_Indices.end(), {centre, rim, rim + 1});
            }
        }
    }
    return builder.Finish(color);
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int longitudeSegments, int latitudeSegments,
                                          Color color)
{
    Builder builder;
    // A unit vector, so it serves as the normal too. u = 0.75, v = 0.5 is longitude 90, latitude
    // 0, which gives +X.
    const auto direction = [](float u, float v)
    {
        const float lon = (u * 360.0f - 180.0f) * Mathf::DEG_TO_RAD;
        const float lat = (v * 180.0f - 90.0f) * Mathf::DEG_TO_RAD;
        return glm::vec3(std::sin(lon) * std::cos(lat), std::sin(lat), -std::cos(lon) * std::cos(lat));
    };
    // A single band would join pole to pole with no surface between, hence at least 2. Each pole
    // is a whole row of vertices at one point.
    builder.Patch(
        std::max(longitudeSegments, 3), std::max(latitudeSegments, 2),
        [&](float u, float v) { return direction(u, v) * radius; }, direction);
    return builder.Finish(color);
}

std::shared_ptr<Mesh> MeshBuilder::Create(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals,
                                          std::vector<Color> colors, std::vector<glm::vec2> uvs,
                                          std::vector<std::uint32_t> indices)
{
    auto mesh = std::make_shared<Mesh>();
    // Positions go first because SetTriangles checks the indices against them; the attribute
    // arrays are not checked for length.
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(std::move(colors));
    mesh->SetUVs(std::move(uvs));
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

} // namespace Engine
