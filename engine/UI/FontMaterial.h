#pragma once

#include "engine/Math/Mathf.h"

#include <glm/glm.hpp>
#include <string>

namespace Engine::UI
{

// A named look for text: the font face plus its effects. Texts refer to a material by name and can
// switch to another one at run time (a title turning into its outlined form, say).
struct FontMaterial
{
    std::string m_Name;
    // File name inside the fonts folder.
    std::string m_FontFile;
    // Outline thickness as a fraction of the font size; 0 for none.
    float m_OutlineWidth = 0.0f;
    Color m_OutlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Soft copy drawn under the text, offset by a fraction of the font size (y up); alpha 0 for none.
    Color m_UnderlayColor{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec2 m_UnderlayOffset{0.0f, -0.05f};
    // When set, the face takes this colour instead of the text's own colour.
    bool m_OverrideFaceColor = false;
    Color m_FaceColor{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Engine::UI
