#pragma once

#include "engine/Render/Image.h"

#include <glm/glm.hpp>

namespace Engine
{

// An offscreen framebuffer: an RGBA8 colour texture and a depth buffer. Needs a current GL context for its
// whole life. Frames drawn into it can be read back exactly, whatever the window shows.
class RenderTarget
{
public:
    RenderTarget(int width, int height);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    glm::ivec2 GetSize() const { return m_Size; }
    // Reallocates the buffers when the size changes; the content is then undefined.
    void Resize(int width, int height);
    // Makes this the framebuffer that draws go to, with a viewport covering it.
    void Bind() const;
    // Binds the window's own framebuffer again.
    static void BindDefault();
    // The pixels, rows top to bottom.
    Image ReadPixels() const;
    // Copies the content onto the currently bound draw framebuffer, stretched to `destinationSize`.
    void BlitToDefault(glm::ivec2 destinationSize) const;

    unsigned GetFramebufferId() const { return m_Framebuffer; }
    unsigned GetColorTextureId() const { return m_ColorTexture; }

private:
    void Allocate();
    void Release();

    glm::ivec2 m_Size{0};
    unsigned m_Framebuffer = 0;
    unsigned m_ColorTexture = 0;
    unsigned m_DepthBuffer = 0;
};

} // namespace Engine
