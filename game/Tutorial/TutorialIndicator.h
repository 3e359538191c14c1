#pragma once

#include <glm/glm.hpp>
#include <string>

namespace Brelto::Tidewake::Tutorial
{

// The pointer of a step: the button it points at (by class, and which of the visible ones), which the
// step enables alone, the pointer's picture and its placement.
struct TutorialIndicator
{
    std::string m_Button;
    int m_ButtonIndex = 0;
    std::string m_IndicatorSprite = "mdi-hand-pointing-right";
    glm::vec2 m_PositionOffset{0.0f, 0.0f};
    glm::vec3 m_RotationOffset{0.0f, 0.0f, 0.0f};
    glm::vec2 m_Size{1.0f, 1.0f};
};

} // namespace Brelto::Tidewake::Tutorial
