#pragma once

#include "engine/UI/Graphic.h"

#include <glm/glm.hpp>
#include <string>

namespace Engine::UI
{

enum class ImageFillMethod
{
    // Grows from the left edge.
    Horizontal,
    // Grows from the bottom edge.
    Vertical,
    // A pie growing clockwise from the top.
    Radial360,
};

// A rectangle of colour, optionally rounded, outlined, with a vertical gradient, or showing a sprite from
// the sprite library. A Shadow component on the same object adds a soft drop shadow.
class Image : public Graphic
{
public:
    // Empty: a plain panel. Otherwise a sprite name of the SpriteLibrary ("mdi-anchor", "flag-FR", a
    // registered pictogram, ...).
    std::string m_Sprite;
    bool m_PreserveAspect = true;
    float m_CornerRadius = 0.0f;
    float m_OutlineWidth = 0.0f;
    Color m_OutlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    // When set, the colour fades from m_Color at the top to m_GradientColor at the bottom.
    bool m_UseGradient = false;
    Color m_GradientColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_Filled = false;
    ImageFillMethod m_FillMethod = ImageFillMethod::Horizontal;
    float m_FillAmount = 1.0f;
    // Placement of the sprite's texture in the rectangle, which repeats: scale 2 tiles it twice; an
    // offset scrolls it (a moving water pattern).
    glm::vec2 m_TextureScale{1.0f, 1.0f};
    glm::vec2 m_TextureOffset{0.0f, 0.0f};
};

} // namespace Engine::UI
