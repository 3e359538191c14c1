/*
 * Works out sizes and matrices on demand from the anchors, the pivot and the transform, climbing
 * through the parents on each call. Size feeds LocalRect, which feeds LocalToParentMatrix, and
 * LocalToCanvasMatrix chains those matrices for the conversions to and from canvas and screen. No
 * result is stored, so a change to an ancestor shows in the next query. An object with a Canvas
 * ends the climb: it takes its size from the canvas and its matrix is the identity.
 */
#include "engine/UI/RectTransform.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Canvas.h"

#include <cmath>

namespace Engine::UI
{

namespace
{
glm::mat3 Translation(glm::vec2 offset)
{
    glm::mat3 result(1.0f);
    result[2] = glm::vec3(offset, 1.0f);
    return result;
}

// The z angle of a rotation, read from where it sends the x axis, so that any quaternion a caller
// builds gives the turn the player sees.
float ZAngle(const glm::quat& rotation)
{
    const glm::vec3 axis = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    return std::atan2(axis.y, axis.x);
}
} // namespace

bool RectTransform::IsCanvasRoot() const
{
    return GetGameObject().GetComponent<Canvas>() != nullptr;
}

void RectTransform::Stretch(glm::vec2 insetMin, glm::vec2 insetMax)
{
    m_AnchorMin = {0.0f, 0.0f};
    m_AnchorMax = {1.0f, 1.0f};
    // Offsets grow towards the top right, so the far inset is negated. Insets of 10 on both sides
    // give a size delta of -20, and a parent 100 wide leaves 80.
    SetOffsets(insetMin, -insetMax);
}

glm::vec2 RectTransform::OffsetMin() const
{
    return m_AnchoredPosition - m_SizeDelta * m_Pivot;
}

glm::vec2 RectTransform::OffsetMax() const
{
    return m_AnchoredPosition + m_SizeDelta * (glm::vec2(1.0f) - m_Pivot);
}

// Inverse of OffsetMin and OffsetMax. The size is set first because the position depends on it.
void RectTransform::SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax)
{
    m_SizeDelta = offsetMax - offsetMin;
    m_AnchoredPosition = offsetMin + m_SizeDelta * m_Pivot;
}

RectTransform* RectTransform::ParentRect() const
{
    if (IsCanvasRoot())
    {
        return nullptr;
    }
    const Transform* parent = GetTransform().GetParent();
    // Looks at the direct parent alone: a parent without a RectTransform ends the layout chain,
    // though GetCanvas still climbs past it.
    return parent != nullptr ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const
{
    for (const Transform* node = &GetTransform(); node != nullptr; node = node->GetParent())
    {
        if (auto* canvas = node->GetGameObject().GetComponent<Canvas>())
        {
            return canvas;
        }
    }
    return nullptr;
}

glm::vec2 RectTransform::Size() const
{
    if (auto* canvas = GetGameObject().GetComponent<Canvas>())
    {
        return canvas->Size();
    }
    const RectTransform* parent = ParentRect();
    // Without a parent rectangle the anchors span nothing, and m_SizeDelta alone is the size.
    const glm::vec2 parentSize = parent != nullptr ? parent->Size() : glm::vec2(0.0f);
    return (m_AnchorMax - m_AnchorMin) * parentSize + m_SizeDelta;
}

Rect RectTransform::LocalRect() const
{
    const glm::vec2 size = Size();
    // A canvas has its origin at its bottom-left corner, whatever m_Pivot says.
    const glm::vec2 pivot = IsCanvasRoot() ? glm::vec2(0.0f) : m_Pivot;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::mat3 RectTransform::LocalToParentMatrix() const
{
    if (IsCanvasRoot())
    {
        return glm::mat3(1.0f);
    }
    glm::vec2 pivotPosition = m_AnchoredPosition;
    if (const RectTransform* parent = ParentRect())
    {
        const Rect parentRect = parent->LocalRect();
        const glm::vec2 anchorLow = parentRect.Min() + m_AnchorMin * parentRect.Size();
        const glm::vec2 anchorHigh = parentRect.Min() + m_AnchorMax * parentRect.Size();
        // The pivot picks the reference point between the two anchors: across a parent spanning
        // -100 to 100 with anchors 0 and 1, a pivot of 0.5 gives 0.
        pivotPosition += anchorLow + (anchorHigh - anchorLow) * m_Pivot;
    }
    const Transform& transform = GetTransform();
    pivotPosition += glm::vec2(transform.m_LocalPosition);
    const float angle = ZAngle(transform.m_LocalRotation);
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    glm::mat3 result(1.0f);
    // The columns hold scale followed by rotation. Translating last keeps both centred on the
    // pivot, the origin of local space.
    result[0] = glm::vec3(c * transform.m_LocalScale.x, s * transform.m_LocalScale.x, 0.0f);
    result[1] = glm::vec3(-s * transform.m_LocalScale.y, c * transform.m_LocalScale.y, 0.0f);
    return Translation(pivotPosition) * result;
}

glm::mat3 RectTransform::LocalToCanvasMatrix() const
{
    glm::mat3 result = LocalToParentMatrix();
    for (const RectTransform* parent = ParentRect(); parent != nullptr; parent = parent->ParentRect())
    {
        // Each outer matrix goes on the left, so a point passes through the innermost element
        // first.
        result = parent->LocalToParentMatrix() * result;
    }
    return result;
}

Rect RectTransform::CanvasRect() const
{
    return LocalRect().Bounds(LocalToCanvasMatrix());
}

glm::vec2 RectTransform::CanvasToLocal(glm::vec2 canvasPoint) const
{
    return glm::vec2(glm::inverse(LocalToCanvasMatrix()) * glm::vec3(canvasPoint, 1.0f));
}

bool RectTransform::ScreenToLocal(glm::vec2 screenPoint, glm::vec2& local) const
{
    const Canvas* canvas = GetCanvas();
    glm::vec2 canvasPoint;
    if (canvas == nullptr || !canvas->ScreenToCanvas(screenPoint, canvasPoint))
    {
        return false;
    }
    local = CanvasToLocal(canvasPoint);
    return true;
}

glm::vec2 RectTransform::LocalToScreen(glm::vec2 local) const
{
    const glm::vec2 canvasPoint = glm::vec2(LocalToCanvasMatrix() * glm::vec3(local, 1.0f));
    const Canvas* canvas = GetCanvas();
    return canvas != nullptr ? canvas->CanvasToScreen(canvasPoint) : canvasPoint;
}

} // namespace Engine::UI
