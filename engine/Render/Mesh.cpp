/*
 * Keeps triangle data in CPU arrays and turns it into GL buffers at the moment of drawing. The
 * setters replace whole arrays and raise a version number; Gpu::Draw compares it with the version
 * it last uploaded and sends the data again only when they differ. Positions have to be set before
 * triangles, because indices are checked against the vertices present at that time. Drawing needs
 * a current GL context, and the buffers are made anew when it is not the one they came from.
 */
#include "engine/Render/Mesh.h"

#include "engine/Render/GpuContext.h"
#include "engine/Render/MeshGpu.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Engine
{

Mesh::Mesh() = default;

// The copy starts without GPU buffers and with its own version count, so it uploads for itself at
// its first draw.
Mesh::Mesh(const Mesh& other)
    : m_Vertices(other.m_Vertices), m_Normals(other.m_Normals), m_Colors(other.m_Colors), m_UVs(other.m_UVs),
      m_Indices(other.m_Indices), m_BlendShapes(other.m_BlendShapes), m_Dynamic(other.m_Dynamic)
{
}

Mesh& Mesh::operator=(const Mesh& other)
{
    if (this != &other)
    {
        m_Vertices = other.m_Vertices;
        m_Normals = other.m_Normals;
        m_Colors = other.m_Colors;
        m_UVs = other.m_UVs;
        m_Indices = other.m_Indices;
        m_BlendShapes = other.m_BlendShapes;
        m_Dynamic = other.m_Dynamic;
        // The version is raised, not copied: this mesh keeps its own GPU buffers, and a number
        // taken from the other mesh could equal the one last uploaded here and hide the change.
        Touch();
    }
    return *this;
}

// Defined here because destroying m_Gpu needs the full Gpu type, which the class header only
// declares.
Mesh::~Mesh() = default;

void Mesh::SetVertices(std::vector<glm::vec3> vertices)
{
    m_Vertices = std::move(vertices);
    Touch();
}

void Mesh::SetNormals(std::vector<glm::vec3> normals)
{
    m_Normals = std::move(normals);
    Touch();
}

void Mesh::SetColors(std::vector<Color> colors)
{
    m_Colors = std::move(colors);
    Touch();
}

void Mesh::SetUVs(std::vector<glm::vec2> uvs)
{
    m_UVs = std::move(uvs);
    Touch();
}

// Everything is checked before m_Indices is replaced, so a throw leaves the old triangles in
// place. With 4 vertices, index 3 passes and 4 throws.
void Mesh::SetTriangles(std::vector<std::uint32_t> indices)
{
    if (indices.size() % 3 != 0)
    {
        throw std::out_of_range("triangle index count " + std::to_string(indices.size()) +
                                " is not a multiple of 3");
    }
    for (std::uint32_t index : indices)
    {
        if (index >= m_Vertices.size())
        {
            throw std::out_of_range("triangle index " + std::to_string(index) + " past the " +
                                    std::to_string(m_Vertices.size()) + " vertices");
        }
    }
    m_Indices = std::move(indices);
    Touch();
}

void Mesh::Clear()
{
    m_Vertices.clear();
    m_Normals.clear();
    m_Colors.clear();
    m_UVs.clear();
    m_Indices.clear();
    m_BlendShapes.clear();
    Touch();
}

void Mesh::RecalculateNormals()
{
    std::vector<glm::vec3> normals(m_Vertices.size(), glm::vec3(0.0f));
    // The cross product keeps its full length, twice the triangle's area, so larger triangles pull
    // harder on a shared normal. Testing i + 2 avoids a subtraction that would wrap round on an
    // empty list.
    for (std::size_t i = 0; i + 2 < m_Indices.size(); i += 3)
    {
        const std::uint32_t a = m_Indices[i];
        const std::uint32_t b = m_Indices[i + 1];
        const std::uint32_t c = m_Indices[i + 2];
        // Clockwise front faces: this cross product points out of the front.
        const glm::vec3 face = glm::cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (glm::vec3& normal : normals)
    {
        const float length = glm::length(normal);
        // A vertex that no triangle uses, or whose faces cancel out, has no direction to normalise
        // and gets straight up instead.
        normal = length > 1e-12f ? normal / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    m_Normals = std::move(normals);
    Touch();
}

glm::vec3 Mesh::GetBoundsMin() const
{
    if (m_Vertices.empty())
    {
        return glm::vec3(0.0f);
    }
    glm::vec3 result(std::numeric_limits<float>::max());
    for (const glm::vec3& v : m_Vertices)
    {
        result = glm::min(result, v);
    }
    return result;
}

glm::vec3 Mesh::GetBoundsMax() const
{
    if (m_Vertices.empty())
    {
        return glm::vec3(0.0f);
    }
    // lowest() is the most negative float; min() is the smallest positive one and would give a
    // wrong maximum for a mesh lying wholly at negative coordinates.
    glm::vec3 result(std::numeric_limits<float>::lowest());
    for (const glm::vec3& v : m_Vertices)
    {
        result = glm::max(result, v);
    }
    return result;
}

int Mesh::AddBlendShape(BlendShape shape)
{
    // ApplyBlendShapes reads one offset per vertex, so the vertices must be set before their
    // shapes are added.
    if (shape.m_DeltaPositions.size() != m_Vertices.size() ||
        (!shape.m_DeltaNormals.empty() && shape.m_DeltaNormals.size() != m_Vertices.size()))
    {
        throw std::invalid_argument("blend shape \"" + shape.m_Name + "\" needs one offset per vertex (" +
                                    std::to_string(m_Vertices.size()) + ")");
    }
    m_BlendShapes.push_back(std::move(shape));
    Touch();
    return static_cast<int>(m_BlendShapes.size()) - 1;
}

// Names are not kept unique; the first shape added under a name is the one found.
int Mesh::GetBlendShapeIndex(const std::string& name) const
{
    for (std::size_t i = 0; i < m_BlendShapes.size(); ++i)
    {
        if (m_BlendShapes[i].m_Name == name)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Mesh::ApplyBlendShapes(const std::vector<float>& weights, std::vector<glm::vec3>& positions,
                            std::vector<glm::vec3>& normals) const
{
    positions = m_Vertices;
    normals = m_Normals;
    bool normalsChanged = false;
    // Every call starts from the stored arrays, so weights do not build up between calls. A weight
    // of 50 turns an offset of (0, 2, 0) into (0, 1, 0); nothing is clamped, so 150 gives (0, 3,
    // 0).
    for (std::size_t s = 0; s < m_BlendShapes.size() && s < weights.size(); ++s)
    {
        const float w = weights[s] / 100.0f;
        if (w == 0.0f)
        {
            continue;
        }
        const BlendShape& shape = m_BlendShapes[s];
        for (std::size_t v = 0; v < positions.size(); ++v)
        {
            positions[v] += shape.m_DeltaPositions[v] * w;
        }
        if (!shape.m_DeltaNormals.empty() && normals.size() == positions.size())
        {
            for (std::size_t v = 0; v < normals.size(); ++v)
            {
                normals[v] += shape.m_DeltaNormals[v] * w;
            }
            normalsChanged = true;
        }
    }
    if (normalsChanged)
    {
        for (glm::vec3& n : normals)
        {
            const float length = glm::length(n);
            n = length > 1e-12f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
        }
    }
}

Mesh::Gpu& Mesh::GetGpu() const
{
    if (!m_Gpu)
    {
        m_Gpu = std::make_unique<Gpu>();
    }
    return *m_Gpu;
}

Mesh::Gpu::~Gpu()
{
    Release();
}

void Mesh::Gpu::Release()
{
    // GL names belong to the context that made them, so they are deleted only while it is current;
    // in another one the same numbers could belong to other objects.
    if (m_Context != 0 && m_Context == GpuContext::Current())
    {
        glDeleteVertexArrays(1, &m_VertexArray);
        glDeleteBuffers(1, &m_VertexBuffer);
        glDeleteBuffers(1, &m_IndexBuffer);
    }
    m_VertexArray = m_VertexBuffer = m_IndexBuffer = 0;
    m_Context = 0;
    // Mesh versions start at 1, so 0 matches none of them and the next Draw uploads everything.
    m_UploadedVersion = 0;
    m_VertexCapacity = m_IndexCapacity = 0;
    m_IndexCount = 0;
}

bool Mesh::Gpu::Draw(const Mesh& mesh)
{
    if (mesh.m_Indices.empty() || mesh.m_Vertices.empty())
    {
        return false;
    }
    const unsigned context = GpuContext::Current();
    if (m_Context != context)
    {
        // Names from an earlier context are gone with it.
        m_Context = 0;
        // m_Context is already 0 here, so this deletes nothing and only resets the names,
        // capacities and version.
        Release();
        m_Context = context;
        glGenVertexArrays(1, &m_VertexArray);
        glGenBuffers(1, &m_VertexBuffer);
        glGenBuffers(1, &m_IndexBuffer);
        // The vertex array records the attribute layout, the buffer each attribute reads and the
        // index buffer binding, so later draws need only bind it.
        glBindVertexArray(m_VertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
        // Twelve floats per vertex: 3 position, 3 normal, 4 colour and 2 uv, 48 bytes in all, with
        // the attributes starting at bytes 0, 12, 24 and 40.
        constexpr GLsizei stride = 12 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(6 * sizeof(float)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(10 * sizeof(float)));
    }
    else
    {
        glBindVertexArray(m_VertexArray);
    }

    if (m_UploadedVersion != mesh.m_Version)
    {
        const std::size_t count = mesh.m_Vertices.size();
        // Interleaved here, in storage kept from one upload to the next: the sea is rewritten every frame.
        static thread_local std::vector<float> data;
        data.resize(count * 12);
        // An attribute whose count differs from the vertex count is replaced as a whole by its
        // default.
        const bool hasNormals = mesh.m_Normals.size() == count;
        const bool hasColors = mesh.m_Colors.size() == count;
        const bool hasUVs = mesh.m_UVs.size() == count;
        for (std::size_t i = 0; i < count; ++i)
        {
            float* out = &data[i * 12];
            const glm::vec3& p = mesh.m_Vertices[i];
            const glm::vec3 n = hasNormals ? mesh.m_Normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
            const Color c = hasColors ? mesh.m_Colors[i] : Color{1.0f, 1.0f, 1.0f, 1.0f};
            const glm::vec2 uv = hasUVs ? mesh.m_UVs[i] : glm::vec2(0.0f);
            out[0] = p.x;
            out[1] = p.y;
            out[2] = p.z;
            out[3] = n.x;
            out[4] = n.y;
            out[5] = n.z;
            out[6] = c.r;
            out[7] = c.g;
            out[8] = c.b;
            out[9] = c.a;
            out[10] = uv.x;
            out[11] = uv.y;
        }
        const GLenum usage = mesh.m_Dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
        const auto vertexBytes = static_cast<GLsizeiptr>(data.size() * sizeof(float));
        // The array buffer binding is not part of the vertex array's state, so it has to be set
        // again before uploading.
        glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
        // Capacities count floats and indices, not bytes. A dynamic mesh going from 100 vertices
        // (1200 floats) to 80 (960) is written in place and keeps its capacity; growth to 120
        // (1440) allocates new storage.
        if (mesh.m_Dynamic && data.size() <= m_VertexCapacity)
        {
            glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, data.data());
        }
        else
        {
            glBufferData(GL_ARRAY_BUFFER, vertexBytes, data.data(), usage);
            m_VertexCapacity = data.size();
        }
        const auto indexBytes = static_cast<GLsizeiptr>(mesh.m_Indices.size() * sizeof(std::uint32_t));
        if (mesh.m_Dynamic && mesh.m_Indices.size() <= m_IndexCapacity)
        {
            glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, mesh.m_Indices.data());
        }
        else
        {
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, mesh.m_Indices.data(), usage);
            m_IndexCapacity = mesh.m_Indices.size();
        }
        m_IndexCount = static_cast<int>(mesh.m_Indices.size());
        m_UploadedVersion = mesh.m_Version;
    }
    glDrawElements(GL_TRIANGLES, m_IndexCount, GL_UNSIGNED_INT, nullptr);
    // Unbound so that a later index buffer binding elsewhere cannot change this vertex array.
    glBindVertexArray(0);
    return true;
}

} // namespace Engine
