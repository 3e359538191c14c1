#pragma once

#include <glm/glm.hpp>
#include <memory>

namespace Engine
{
class Scene;
}

namespace Engine::UI
{

class UIDrawList;

// Draws the interface of a scene with OpenGL ES 3: rounded panels and soft shadows from a distance
// function in the shader, sprites, text runs and emoji rasterized on demand and cached (a label that does
// not change is rasterized once; text runs and sprites share atlas pages, so a screen of labels is a few
// draws), fill amounts, masks and alpha. Call it after the
// 3D pass with blending on and depth test off (the frame driver's overlay does exactly that); it needs a
// current GL context for its whole life.
class UIRenderer
{
public:
    UIRenderer();
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;
    ~UIRenderer();

    // Lays out and draws every active canvas of the scene onto the bound framebuffer.
    void Draw(const Scene& scene, glm::ivec2 framebufferSize);
    void Draw(const UIDrawList& drawList, glm::ivec2 framebufferSize);

    int DrawCallCount() const;
    std::size_t CachedTextureCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Engine::UI
