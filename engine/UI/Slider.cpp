/*
 * Turns a value, or a pointer position along the rectangle, into a constrained number and moves
 * the fill and handle anchors to match. Pointer input passes through SetFromPointer,
 * SetNormalizedValue and SetValue and so notifies listeners. Range and rounding changes take the
 * silent SetValueWithoutNotify instead.
 */
#include "engine/UI/Slider.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine::UI
{

float Slider::Constrain(float value) const
{
    // The bounds may come in reverse order, as in SetRange(10, 0), so they are sorted before
    // clamping. NormalizedValue keeps the given order, which puts 10 at the left end.
    const float low = std::min(m_MinValue, m_MaxValue);
    const float high = std::max(m_MinValue, m_MaxValue);
    value = Mathf::Clamp(value, low, high);
    return m_WholeNumbers ? Mathf::RoundHalfEven(value) : value;
}

void Slider::SetRange(float minValue, float maxValue)
{
    m_MinValue = minValue;
    m_MaxValue = maxValue;
    SetValueWithoutNotify(m_Value);
}

void Slider::SetWholeNumbers(bool wholeNumbers)
{
    m_WholeNumbers = wholeNumbers;
    SetValueWithoutNotify(m_Value);
}

void Slider::SetValue(float value)
{
    const float constrained = Constrain(value);
    // With whole numbers, dragging from 3.1 to 3.4 gives 3 both times and stays silent.
    if (constrained == m_Value)
    {
        return;
    }
    m_Value = constrained;
    // The visuals move first, so a listener already sees the slider in its new state.
    ApplyVisuals();
    OnValueChanged.Invoke(m_Value);
}

void Slider::SetValueWithoutNotify(float value)
{
    m_Value = Constrain(value);
    ApplyVisuals();
}

float Slider::NormalizedValue() const
{
    // Equal bounds would divide by zero, so the slider then shows as empty.
    return m_MaxValue == m_MinValue ? 0.0f
                                    : Mathf::Clamp01((m_Value - m_MinValue) / (m_MaxValue - m_MinValue));
}

void Slider::SetNormalizedValue(float normalized)
{
    SetValue(Mathf::LerpUnclamped(m_MinValue, m_MaxValue, Mathf::Clamp01(normalized)));
}

void Slider::SetFromPointer(const PointerEventData& eventData)
{
    if (!IsActiveAndEnabled() || !IsInteractable())
    {
        return;
    }
    const auto* rect = GetGameObject().GetComponent<RectTransform>();
    glm::vec2 local;
    if (rect == nullptr || !rect->ScreenToLocal(eventData.m_Position, local))
    {
        return;
    }
    const Rect area = rect->LocalRect();
    // A rectangle without width has no position to derive and would divide by zero below.
    if (area.width <= 0.0f)
    {
        return;
    }
    SetNormalizedValue((local.x - area.x) / area.width);
}

void Slider::HandlePointerDown(const PointerEventData& eventData)
{
    Selectable::HandlePointerDown(eventData);
    SetFromPointer(eventData);
}

void Slider::HandleBeginDrag(const PointerEventData& eventData)
{
    SetFromPointer(eventData);
}

void Slider::HandleDrag(const PointerEventData& eventData)
{
    SetFromPointer(eventData);
}

void Slider::HandleEndDrag(const PointerEventData& /*eventData*/) {}

void Slider::Start()
{
    ApplyVisuals();
}

void Slider::ApplyVisuals()
{
    const float normalized = NormalizedValue();
    if (RectTransform* fill = m_FillRect.Get())
    {
        fill->m_AnchorMin.x = 0.0f;
        fill->m_AnchorMax.x = normalized;
    }
    if (RectTransform* handle = m_HandleRect.Get())
    {
        handle->m_AnchorMin.x = normalized;
        handle->m_AnchorMax.x = normalized;
    }
}

} // namespace Engine::UI
