#pragma once

#include "engine/Core/Event.h"
#include "engine/UI/IDragHandler.h"
#include "engine/UI/Selectable.h"

namespace Engine::UI
{

class RectTransform;

// A value between a minimum and a maximum, set by pressing or dragging along the slider's rectangle (left
// to right). The fill stretches from the left end to the value and the handle sits on it.
class Slider : public Selectable, public IDragHandler
{
public:
    Event<float> OnValueChanged;

    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;

    float MinValue() const { return m_MinValue; }
    float MaxValue() const { return m_MaxValue; }
    bool WholeNumbers() const { return m_WholeNumbers; }
    // Changing the range or the rounding keeps the value inside it, without notifying.
    void SetRange(float minValue, float maxValue);
    void SetWholeNumbers(bool wholeNumbers);

    float Value() const { return m_Value; }
    // Clamps (and rounds, halves to even, for whole numbers); notifies only if the value changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void HandlePointerDown(const PointerEventData& eventData) override;
    void HandleBeginDrag(const PointerEventData& eventData) override;
    void HandleDrag(const PointerEventData& eventData) override;
    void HandleEndDrag(const PointerEventData& eventData) override;
    void Start() override;

private:
    float Constrain(float value) const;
    void SetFromPointer(const PointerEventData& eventData);
    void ApplyVisuals();
    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    bool m_WholeNumbers = false;
    float m_Value = 0.0f;
};

} // namespace Engine::UI
