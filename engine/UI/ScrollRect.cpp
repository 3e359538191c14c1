/*
 * Moves a content rectangle under a viewport, by drag, by glide and spring, or by normalized
 * position. A drag places the content from the point where it began, and Update samples the speed
 * meanwhile; once the drag ends, Update uses that speed to glide, or springs the content back.
 * CalculateOffset measures how far a proposed move leaves the content out of bounds, and
 * SetContentPosition is the one place that writes the position and raises OnValueChanged.
 */
#include "engine/UI/ScrollRect.h"

#include "engine/Core/GameObject.h"
#include "engine/Math/Mathf.h"
#include "engine/Time/Time.h"
#include "engine/UI/RectTransform.h"

#include <cmath>

namespace Engine::UI
{

namespace
{
// Pulling past an end meets a resistance that grows with the distance, never beyond the view's size.
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0.0f)
    {
        return 0.0f;
    }
    // The result keeps the sign of the pull and flattens out: in a view of 1000 units, a pull of
    // 100 gives about 52 and a pull of 1000 about 355.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// Critically damped spring towards a target over about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // Keeps the division below finite when the elasticity is zero.
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Having reached or passed the target, the spring stops there with no speed left instead of
    // swinging back.
    if ((target - current > 0.0f) == (result > target))
    {
        result = target;
        velocity = deltaTime > 0.0f ? (result - target) / deltaTime : 0.0f;
    }
    return result;
}
} // namespace

RectTransform* ScrollRect::Viewport() const
{
    if (RectTransform* viewport = m_Viewport.Get())
    {
        return viewport;
    }
    return GetGameObject().GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(glm::vec2& contentMin, glm::vec2& contentMax, glm::vec2& viewMin,
                        glm::vec2& viewMax) const
{
    const RectTransform* content = m_Content.Get();
    const RectTransform* viewport = Viewport();
    // On false the four outputs are left unset, so callers must check the result before reading
    // them.
    if (content == nullptr || viewport == nullptr)
    {
        return false;
    }
    const Rect view = viewport->LocalRect();
    viewMin = view.Min();
    viewMax = view.Max();
    // This lands in the viewport's space because the content is its direct child.
    const glm::mat3 toView = content->LocalToParentMatrix();
    const Rect local = content->LocalRect();
    const glm::vec2 a = glm::vec2(toView * glm::vec3(local.Min(), 1.0f));
    const glm::vec2 b = glm::vec2(toView * glm::vec3(local.Max(), 1.0f));
    // A negative scale can swap the corners, so they are sorted again.
    contentMin = glm::min(a, b);
    contentMax = glm::max(a, b);
    return true;
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const
{
    glm::vec2 offset(0.0f);
    if (m_MovementType == ScrollMovementType::Unrestricted)
    {
        return offset;
    }
    glm::vec2 contentMin, contentMax, viewMin, viewMax;
    if (!Bounds(contentMin, contentMax, viewMin, viewMax))
    {
        return offset;
    }
    // Applying the move to the measured bounds lets callers test a position before they set it.
    contentMin += delta;
    contentMax += delta;
    if (m_Horizontal)
    {
        // Content that fits is handled first and pinned to the left, since the edge tests below
        // assume it is larger than the view.
        if (contentMax.x - contentMin.x <= viewMax.x - viewMin.x)
        {
            offset.x = viewMin.x - contentMin.x;
        }
        else if (contentMin.x > viewMin.x)
        {
            offset.x = viewMin.x - contentMin.x;
        }
        else if (contentMax.x < viewMax.x)
        {
            offset.x = viewMax.x - contentMax.x;
        }
    }
    if (m_Vertical)
    {
        // A short list stays pinned to the top.
        if (contentMax.y - contentMin.y <= viewMax.y - viewMin.y)
        {
            offset.y = viewMax.y - contentMax.y;
        }
        else if (contentMax.y < viewMax.y)
        {
            // With a view from 0 to 100 and content from -250 to 50, a gap of 50 shows at the top
            // and the offset is +50.
            offset.y = viewMax.y - contentMax.y;
        }
        else if (contentMin.y > viewMin.y)
        {
            offset.y = viewMin.y - contentMin.y;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position)
{
    RectTransform* content = m_Content.Get();
    if (content == nullptr)
    {
        return;
    }
    if (!m_Horizontal)
    {
        position.x = content->m_AnchoredPosition.x;
    }
    if (!m_Vertical)
    {
        position.y = content->m_AnchoredPosition.y;
    }
    if (position != content->m_AnchoredPosition)
    {
        // Stored before the event is raised, so listeners that read the position see the new one.
        // An unchanged position raises nothing.
        content->m_AnchoredPosition = position;
        OnValueChanged.Invoke(NormalizedPosition());
    }
}

glm::vec2 ScrollRect::NormalizedPosition() const
{
    glm::vec2 contentMin, contentMax, viewMin, viewMax;
    glm::vec2 result(0.0f);
    if (!Bounds(contentMin, contentMax, viewMin, viewMax))
    {
        return result;
    }
    const glm::vec2 hidden = (contentMax - contentMin) - (viewMax - viewMin);
    // With content 300 high in a view of 100, 200 is hidden: a bottom edge 200 below the view's
    // gives 1, the top, and level edges give 0. Values leave the 0 to 1 range while the content is
    // pulled past an end. With nothing hidden, fixed values avoid a division by zero.
    result.x = hidden.x > 0.0f ? (viewMin.x - contentMin.x) / hidden.x : 0.0f;
    result.y = hidden.y > 0.0f ? (viewMin.y - contentMin.y) / hidden.y : 1.0f;
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position)
{
    glm::vec2 contentMin, contentMax, viewMin, viewMax;
    RectTransform* content = m_Content.Get();
    if (content == nullptr || !Bounds(contentMin, contentMax, viewMin, viewMax))
    {
        return;
    }
    const glm::vec2 hidden = glm::max((contentMax - contentMin) - (viewMax - viewMin), glm::vec2(0.0f));
    // Inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's lower edge 50 below
    // the view's.
    const glm::vec2 desiredMin = viewMin - position * hidden;
    glm::vec2 target = content->m_AnchoredPosition + (desiredMin - contentMin);
    // Axes the view does not scroll, or with nothing hidden, keep their place.
    if (hidden.x <= 0.0f)
    {
        target.x = content->m_AnchoredPosition.x;
    }
    if (hidden.y <= 0.0f)
    {
        target.y = content->m_AnchoredPosition.y;
    }
    // SetContentPosition holds back an axis that is switched off, so both are switched on around
    // the call and then restored.
    const bool horizontal = m_Horizontal;
    const bool vertical = m_Vertical;
    m_Horizontal = true;
    m_Vertical = true;
    SetContentPosition(target);
    m_Horizontal = horizontal;
    m_Vertical = vertical;
    // Otherwise an earlier glide would carry the content away from the place just set.
    m_Velocity = glm::vec2(0.0f);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position)
{
    SetNormalizedPosition({position, NormalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float position)
{
    SetNormalizedPosition({NormalizedPosition().x, position});
}

void ScrollRect::HandleBeginDrag(const PointerEventData& eventData)
{
    RectTransform* viewport = Viewport();
    RectTransform* content = m_Content.Get();
    if (viewport == nullptr || content == nullptr || !IsActiveAndEnabled())
    {
        return;
    }
    glm::vec2 local;
    // Checks that the pointer reaches the canvas, and supplies the fallback start if the press
    // position does not.
    if (!viewport->ScreenToLocal(eventData.m_Position, local))
    {
        return;
    }
    // From where the finger went down, so the content stays under it despite the drag threshold.
    if (!viewport->ScreenToLocal(eventData.m_PressPosition, m_PointerStart))
    {
        m_PointerStart = local;
    }
    m_ContentStart = content->m_AnchoredPosition;
    // Catching gliding content stops it at once.
    m_Velocity = glm::vec2(0.0f);
    m_Dragging = true;
    // The first Update of the drag then records a position without deriving a speed from one
    // sampled before the drag.
    m_HasPrevious = false;
}

void ScrollRect::HandleDrag(const PointerEventData& eventData)
{
    RectTransform* viewport = Viewport();
    RectTransform* content = m_Content.Get();
    if (!m_Dragging || viewport == nullptr || content == nullptr)
    {
        return;
    }
    glm::vec2 local;
    if (!viewport->ScreenToLocal(eventData.m_Position, local))
    {
        return;
    }
    // Computed from the start of the drag rather than by adding up movements, so the resistance
    // applied below does not build up from event to event.
    glm::vec2 position = m_ContentStart + (local - m_PointerStart);
    const glm::vec2 offset = CalculateOffset(position - content->m_AnchoredPosition);
    // This puts the content exactly at its end, which is the final answer when clamped. Elastic
    // movement then gives part of the pull back: 100 past the end of a 1000-unit view leaves it
    // about 52 past.
    position += offset;
    if (m_MovementType == ScrollMovementType::Elastic)
    {
        const Rect view = viewport->LocalRect();
        if (offset.x != 0.0f)
        {
            position.x -= RubberDelta(offset.x, view.width);
        }
        if (offset.y != 0.0f)
        {
            position.y -= RubberDelta(offset.y, view.height);
        }
    }
    SetContentPosition(position);
}

void ScrollRect::HandleEndDrag(const PointerEventData& /*eventData*/)
{
    // The velocity is kept, as Update needs it for the glide.
    m_Dragging = false;
}

void ScrollRect::Update()
{
    RectTransform* content = m_Content.Get();
    const float deltaTime = Time::DeltaTime();
    // The drag speed below is divided by the frame time, so a frame with no elapsed time is
    // skipped entirely.
    if (content == nullptr || deltaTime <= 0.0f)
    {
        return;
    }
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!m_Dragging && (offset != glm::vec2(0.0f) || m_Velocity != glm::vec2(0.0f)))
    {
        glm::vec2 position = content->m_AnchoredPosition;
        for (int axis = 0; axis < 2; ++axis)
        {
            // Chosen for each axis on its own: one can spring back while the other still glides.
            // The spring starts from the current speed, so a fast glide runs past the end before
            // it returns.
            if (m_MovementType == ScrollMovementType::Elastic && offset[axis] != 0.0f)
            {
                float speed = m_Velocity[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, m_Elasticity, deltaTime);
                if (std::fabs(speed) < 1.0f)
                {
                    speed = 0.0f;
                }
                m_Velocity[axis] = speed;
            }
            else if (m_Inertia)
            {
                // Raising the rate to the frame time makes the slowdown independent of the frame
                // rate: at 0.135, a speed of 1000 is 135 after one second however many frames that
                // took.
                m_Velocity[axis] *= std::pow(m_DecelerationRate, deltaTime);
                if (std::fabs(m_Velocity[axis]) < 1.0f)
                {
                    m_Velocity[axis] = 0.0f;
                }
                position[axis] += m_Velocity[axis] * deltaTime;
            }
            else
            {
                m_Velocity[axis] = 0.0f;
            }
        }
        if (m_MovementType == ScrollMovementType::Clamped)
        {
            // The glide may have crossed an end during this frame, so the new position is pulled
            // back before it is applied.
            position += CalculateOffset(position - content->m_AnchoredPosition);
        }
        SetContentPosition(position);
    }
    if (m_Dragging && m_Inertia)
    {
        const glm::vec2 position = content->m_AnchoredPosition;
        if (m_HasPrevious)
        {
            const glm::vec2 frameVelocity = (position - m_PreviousPosition) / deltaTime;
            // Blending smooths uneven frames: one of 0.02 seconds contributes 20 percent, one of
            // 0.1 or longer replaces the speed. Holding the finger still lets the speed fade
            // before release.
            m_Velocity = glm::mix(m_Velocity, frameVelocity, Mathf::Clamp01(deltaTime * 10.0f));
        }
        m_HasPrevious = true;
    }
    m_PreviousPosition = content->m_AnchoredPosition;
    // A speed on an axis that cannot move would keep the gliding branch above running for nothing.
    if (!m_Horizontal)
    {
        m_Velocity.x = 0.0f;
    }
    if (!m_Vertical)
    {
        m_Velocity.y = 0.0f;
    }
}

} // namespace Engine::UI
