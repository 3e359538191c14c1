/*
 * Runs the steps of a frame over a window, a renderer and an input object it does not own, which
 * must outlive it. PollEvents brackets the event pump with the input's begin and end calls, and
 * Render draws the scene before the overlay.
 */
#include "engine/Platform/FrameDriver.h"

#include "engine/Render/RenderTarget.h"
#include "engine/Render/Renderer.h"

#include <GLES3/gl3.h>

namespace Engine
{

FrameDriver::FrameDriver(const WindowOptions& options, Input& input)
    : m_Window(std::make_unique<Window>(options)), m_Renderer(std::make_unique<Renderer>()), m_Input(&input)
{
    m_Input->SetScreenSize(m_Window->GetFramebufferSize());
}

FrameDriver::~FrameDriver()
{
    // GPU objects of the renderer go while the context still exists.
    m_Renderer.reset();
}

FrameEvents FrameDriver::PollEvents(float deltaTime)
{
    m_Input->SetScreenSize(m_Window->GetFramebufferSize());
    m_Input->BeginFrame(deltaTime);
    const FrameEvents events = m_Window->PollEvents(m_Input);
    m_Input->EndEvents();
    return events;
}

void FrameDriver::Render(Scene* scene)
{
    m_Window->BeginFrame();
    if (!m_DrawsPixels)
    {
        // Discard also makes glClear do nothing, so the target keeps its old pixels.
        glEnable(GL_RASTERIZER_DISCARD);
    }
    const glm::ivec2 size = m_Window->GetFramebufferSize();
    // glClear obeys the depth mask, so depth would stay uncleared with writes off.
    glDepthMask(GL_TRUE);
    glClearColor(m_ClearColor.r, m_ClearColor.g, m_ClearColor.b, m_ClearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (scene != nullptr)
    {
        m_Renderer->Render(*scene, size);
    }
    if (m_Overlay)
    {
        m_Window->GetFrameTarget().Bind();
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha has its own source factor so that an opaque frame stays opaque: 0.5 over 1 gives
        // 0.5 + 0.5 = 1, not 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        m_Overlay(size);
        glDepthMask(GL_TRUE);
    }
    glDisable(GL_RASTERIZER_DISCARD);
}

bool FrameDriver::SaveScreenshot(const std::string& path, std::string* error) const
{
    return m_Window->SaveScreenshot(path, error);
}

void FrameDriver::Present()
{
    m_Window->Present();
}

} // namespace Engine
