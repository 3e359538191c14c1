#include "engine/Render/Renderer.h"

#include "engine/Core/Scene.h"

namespace Engine
{

struct Renderer::Impl
{
};

Renderer::Renderer() : m_Impl(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

void Renderer::Render(Scene& /*scene*/, glm::ivec2 /*framebufferSize*/)
{
    m_DrawCalls = 0;
}

} // namespace Engine
