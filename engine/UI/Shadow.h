#pragma once

#include "engine/Core/Component.h"
#include "engine/Math/Mathf.h"

#include <glm/glm.hpp>

namespace Engine::UI
{

// Soft drop shadow under the Image of the same object; disabling the component removes it.
class Shadow : public Component
{
public:
    Color m_EffectColor{0.0f, 0.0f, 0.0f, 0.25f};
    // Offset of the shadow in canvas units; negative y puts it below the image.
    glm::vec2 m_EffectDistance{0.0f, -8.0f};
    float m_BlurRadius = 24.0f;
};

} // namespace Engine::UI
