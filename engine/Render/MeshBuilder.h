#pragma once

#include "engine/Math/Mathf.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace Engine
{

class Mesh;

// Meshes built in code, centred on the origin, with normals, texture coordinates and one vertex colour.
class MeshBuilder
{
public:
    // Faces hard-edged (four vertices per face).
    static std::shared_ptr<Mesh> Box(glm::vec3 size, Color color = Color{1.0f, 1.0f, 1.0f, 1.0f});
    // Flat grid in the XZ plane facing +Y, (segmentsX + 1) x (segmentsZ + 1) vertices in rows of constant z
    // from -z to +z, each row from -x to +x: vertex (ix, iz) has index iz x (segmentsX + 1) + ix. uv spans
    // 0..1 over the grid. Meant for the sea: mark it dynamic and rewrite its heights each frame.
    static std::shared_ptr<Mesh> Grid(float width, float depth, int segmentsX, int segmentsZ,
                                      Color color = Color{1.0f, 1.0f, 1.0f, 1.0f});
    // A single quad in the XY plane facing -Z (towards a camera at the default orientation looking at it).
    static std::shared_ptr<Mesh> Quad(float width, float height, Color color = Color{1.0f, 1.0f, 1.0f, 1.0f});
    // Upright along Y, with caps, `segments` sides.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments,
                                          Color color = Color{1.0f, 1.0f, 1.0f, 1.0f});
    // Latitude/longitude sphere. Texture coordinates are equirectangular: u = (longitude + 180) / 360,
    // v = (latitude + 90) / 180, and the point of (latitude, longitude) is
    // radius x (sin lon cos lat, sin lat, -cos lon cos lat), so latitude 0, longitude 0 faces -Z.
    static std::shared_ptr<Mesh> Sphere(float radius, int longitudeSegments, int latitudeSegments,
                                        Color color = Color{1.0f, 1.0f, 1.0f, 1.0f});
    // Any mesh from its arrays (attributes may be empty); throws std::out_of_range on a bad index.
    static std::shared_ptr<Mesh> Create(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals,
                                        std::vector<Color> colors, std::vector<glm::vec2> uvs,
                                        std::vector<std::uint32_t> indices);
};

} // namespace Engine
