/*
 * Owns a framebuffer with a colour texture and a depth-stencil renderbuffer, and copies its pixels
 * to memory or to the window. The constructor and Resize go through Allocate, and Release undoes
 * it, so the three GL names are created and dropped together. Allocate and ReadPixels put the
 * previous framebuffer binding back, whereas Bind, BindDefault and BlitToDefault change it for the
 * caller.
 */
#include "engine/Render/RenderTarget.h"

#include "engine/Platform/PlatformError.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cstring>
#include <string>

namespace Engine
{

RenderTarget::RenderTarget(int width, int height) : m_Size(std::max(width, 1), std::max(height, 1))
{
    Allocate();
}

RenderTarget::~RenderTarget()
{
    Release();
}

void RenderTarget::Resize(int width, int height)
{
    const glm::ivec2 size(std::max(width, 1), std::max(height, 1));
    // Sizes are compared after clamping, so asking a 1 x 1 target for 0 x 0 changes nothing.
    if (size == m_Size)
    {
        return;
    }
    Release();
    m_Size = size;
    Allocate();
}

void RenderTarget::Allocate()
{
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);

    glGenTextures(1, &m_ColorTexture);
    glBindTexture(GL_TEXTURE_2D, m_ColorTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Size.x, m_Size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);

    glGenRenderbuffers(1, &m_DepthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, m_DepthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, m_Size.x, m_Size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);

    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_ColorTexture, 0);
    // Depth and stencil share one packed buffer, so it is attached to the combined attachment
    // point.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_DepthBuffer);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE)
    {
        // The names are freed before throwing, since the destructor does not run when the
        // constructor throws.
        Release();
        throw PlatformError("offscreen target " + std::to_string(m_Size.x) + " x " +
                            std::to_string(m_Size.y) + " is incomplete (status " + std::to_string(status) +
                            ")");
    }
}

void RenderTarget::Release()
{
    if (m_Framebuffer != 0)
    {
        glDeleteFramebuffers(1, &m_Framebuffer);
    }
    if (m_DepthBuffer != 0)
    {
        glDeleteRenderbuffers(1, &m_DepthBuffer);
    }
    if (m_ColorTexture != 0)
    {
        glDeleteTextures(1, &m_ColorTexture);
    }
    // Zeroed names let a second Release do nothing, for example in the destructor after a failed
    // Resize.
    m_Framebuffer = m_DepthBuffer = m_ColorTexture = 0;
}

void RenderTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, m_Size.x, m_Size.y);
}

void RenderTarget::BindDefault()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image RenderTarget::ReadPixels() const
{
    Image image(m_Size.x, m_Size.y);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> bottomUp(image.GetPixels().size());
    glReadPixels(0, 0, m_Size.x, m_Size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // GL counts rows from the bottom; images read from the top.
    const std::size_t rowBytes = static_cast<std::size_t>(m_Size.x) * 4u;
    for (int y = 0; y < m_Size.y; ++y)
    {
        // In a target 4 pixels high, image row 0 comes from GL row 3 and image row 3 from GL row
        // 0.
        std::memcpy(&image.GetPixels()[static_cast<std::size_t>(y) * rowBytes],
                    &bottomUp[static_cast<std::size_t>(m_Size.y - 1 - y) * rowBytes], rowBytes);
    }
    return image;
}

void RenderTarget::BlitToDefault(glm::ivec2 destinationSize) const
{
    // The source is this whole target and the destination is framebuffer 0, from its lower left
    // corner; both bindings end at 0, whatever was bound before.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, 0, 0, destinationSize.x, destinationSize.y,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace Engine
