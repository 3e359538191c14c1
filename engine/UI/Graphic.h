#pragma once

#include "engine/Core/Component.h"
#include "engine/Math/Mathf.h"

namespace Engine::UI
{

class RectTransform;

// Something drawn in an interface rectangle. Graphics are what the pointer hits: a graphic with
// m_RaycastTarget set catches the pointer for its object and the objects above it in the tree.
class Graphic : public Component
{
public:
    Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_RaycastTarget = true;
    // Set by a selectable's looks (normal, pressed, disabled); multiplies m_Color when drawn.
    Color m_TintColor{1.0f, 1.0f, 1.0f, 1.0f};

    RectTransform* GetRectTransform() const;
    Color DrawColor() const
    {
        return Color{m_Color.r * m_TintColor.r, m_Color.g * m_TintColor.g, m_Color.b * m_TintColor.b,
                     m_Color.a * m_TintColor.a};
    }
};

} // namespace Engine::UI
