#pragma once

#include "engine/Render/Mesh.h"

#include <cstdint>

namespace Engine
{

// The GL buffers of a mesh. Vertex layout: position (location 0), normal (1), colour (2), uv (3).
struct Mesh::Gpu
{
    Gpu() = default;
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    // Uploads the mesh when it changed since the last upload (or the context is new), then draws it.
    // Returns false when there is nothing to draw.
    bool Draw(const Mesh& mesh);
    void Release();

    unsigned m_VertexArray = 0;
    unsigned m_VertexBuffer = 0;
    unsigned m_IndexBuffer = 0;
    unsigned m_Context = 0;
    std::uint64_t m_UploadedVersion = 0;
    std::size_t m_VertexCapacity = 0;
    std::size_t m_IndexCapacity = 0;
    int m_IndexCount = 0;
};

} // namespace Engine
