#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/IDragHandler.h"

#include <glm/glm.hpp>

namespace Engine::UI
{

class RectTransform;

enum class ScrollMovementType
{
    Unrestricted,
    // The content can be pulled past its ends and springs back.
    Elastic,
    // The content stops at its ends.
    Clamped,
};

// A viewport showing part of a larger content rectangle (a direct child of the viewport) that the player
// drags on the enabled axes; released, it glides on and slows down. Normalized positions follow the
// usual convention: horizontal 0 shows the left end, vertical 1 shows the top and 0 the bottom.
class ScrollRect : public Component, public IDragHandler
{
public:
    Event<glm::vec2> OnValueChanged;

    Ref<RectTransform> m_Content;
    // Null: the scroll view's own rectangle.
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    ScrollMovementType m_MovementType = ScrollMovementType::Elastic;
    // Seconds the content takes to spring back.
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    // Share of the speed left after one second of gliding.
    float m_DecelerationRate = 0.135f;

    glm::vec2 Velocity() const { return m_Velocity; }
    void StopMovement() { m_Velocity = glm::vec2(0.0f); }
    bool IsDragging() const { return m_Dragging; }

    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float position);
    void SetVerticalNormalizedPosition(float position);

    void HandleBeginDrag(const PointerEventData& eventData) override;
    void HandleDrag(const PointerEventData& eventData) override;
    void HandleEndDrag(const PointerEventData& eventData) override;
    void Update() override;

private:
    RectTransform* Viewport() const;
    // Content and viewport rectangles in the viewport's space.
    bool Bounds(glm::vec2& contentMin, glm::vec2& contentMax, glm::vec2& viewMin, glm::vec2& viewMax) const;
    // How far the content must move to sit inside its bounds once moved by `delta`.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);

    glm::vec2 m_Velocity{0.0f};
    glm::vec2 m_PointerStart{0.0f};
    glm::vec2 m_ContentStart{0.0f};
    glm::vec2 m_PreviousPosition{0.0f};
    bool m_Dragging = false;
    bool m_HasPrevious = false;
};

} // namespace Engine::UI
