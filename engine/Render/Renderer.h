#pragma once

#include <glm/glm.hpp>
#include <memory>

namespace Engine
{

class Scene;

// Draws a scene from its enabled cameras, lowest depth first, into the framebuffer bound at the call (the
// viewport of each camera is taken from `framebufferSize`). Needs a current GL context; GPU resources of
// meshes and textures are created on first use and kept with them.
class Renderer
{
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    void Render(Scene& scene, glm::ivec2 framebufferSize);
    // Draw calls issued by the last Render (sky, meshes, particles).
    int GetDrawCallCount() const { return m_DrawCalls; }
    // Draw calls since the renderer was created.
    long long GetTotalDrawCallCount() const { return m_TotalDrawCalls; }

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
    int m_DrawCalls = 0;
    long long m_TotalDrawCalls = 0;
};

} // namespace Engine
