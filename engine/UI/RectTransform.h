#pragma once

#include "engine/Core/Component.h"
#include "engine/UI/Rect.h"

#include <glm/glm.hpp>

namespace Engine::UI
{

class Canvas;

// Places an interface element inside its parent's rectangle. Coordinates are canvas units (reference
// pixels of the 1080 x 1920 portrait canvas), x to the right, y up.
//
// The anchors are fractions of the parent rectangle (0,0 bottom-left, 1,1 top-right); when both anchors
// coincide the element has a fixed size (m_SizeDelta), when they differ it stretches with its parent and
// m_SizeDelta is added to the stretched size. m_AnchoredPosition places the pivot relative to the anchor
// point. On top of this layout the game object's transform acts as an animation offset: its local position
// (x, y) moves the element, its local scale scales it and its z rotation turns it (counter-clockwise,
// degrees), both around the pivot.
class RectTransform : public Component
{
public:
    glm::vec2 m_AnchorMin{0.5f, 0.5f};
    glm::vec2 m_AnchorMax{0.5f, 0.5f};
    glm::vec2 m_Pivot{0.5f, 0.5f};
    glm::vec2 m_AnchoredPosition{0.0f, 0.0f};
    glm::vec2 m_SizeDelta{100.0f, 100.0f};

    void SetAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax)
    {
        m_AnchorMin = anchorMin;
        m_AnchorMax = anchorMax;
    }
    // Fills the parent, keeping the given insets (left, bottom) and (right, top) from its edges.
    void Stretch(glm::vec2 insetMin = {0.0f, 0.0f}, glm::vec2 insetMax = {0.0f, 0.0f});
    // Offsets of the rectangle's corners from their anchors.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax);

    RectTransform* ParentRect() const;
    // The canvas this element is drawn on: the nearest Canvas on itself or an ancestor.
    Canvas* GetCanvas() const;

    glm::vec2 Size() const;
    // The rectangle in the element's own space, whose origin is its pivot.
    Rect LocalRect() const;
    // From the element's own space to its parent's own space, animation offset included.
    glm::mat3 LocalToParentMatrix() const;
    // From the element's own space to canvas units.
    glm::mat3 LocalToCanvasMatrix() const;
    // Bounding box of the element in canvas units.
    Rect CanvasRect() const;
    glm::vec2 CanvasToLocal(glm::vec2 canvasPoint) const;
    // Converts a screen point (pixels, y down) to the element's own space; false when the point does not
    // reach the canvas (a world canvas seen edge-on or from behind).
    bool ScreenToLocal(glm::vec2 screenPoint, glm::vec2& local) const;
    // Screen pixels (y down) of a point of the element's own space.
    glm::vec2 LocalToScreen(glm::vec2 local) const;

private:
    bool IsCanvasRoot() const;
};

} // namespace Engine::UI
