/*
 * Wraps one slider of a pair and compares its position with the neighbour's. IsTooClose only tests
 * a value; moving the thumb back is a separate call to PushBack.
 */
#include "game/Tools/SingleSlider.h"

#include "engine/UI/Slider.h"

namespace Brelto::Tidewake::Tools
{

void SingleSlider::Initialization(int minIndex, int maxIndex, int initialIndex, int neighborOffset,
                                  bool isMin)
{
    m_InitialIndex = initialIndex;
    m_SliderNeighborOffset = neighborOffset;
    m_IsMin = isMin;
    if (Engine::UI::Slider* slider = m_Slider.Get())
    {
        slider->SetWholeNumbers(true);
        slider->SetRange(static_cast<float>(minIndex), static_cast<float>(maxIndex));
        // Set without notifying, unlike PushBack and ResetValue, which go through SetValue.
        slider->SetValueWithoutNotify(static_cast<float>(initialIndex));
    }
}

bool SingleSlider::IsTooClose(float value) const
{
    const SingleSlider* neighbor = m_SliderNeighbor.Get();
    if (neighbor == nullptr)
    {
        return false;
    }
    const float offset = static_cast<float>(m_SliderNeighborOffset);
    // The limit itself counts as too close. With a spacing of 2 and the neighbour at 10, a min
    // thumb is refused 8 and allowed 7.
    return m_IsMin ? value >= neighbor->Value() - offset : value <= neighbor->Value() + offset;
}

void SingleSlider::PushBack()
{
    if (Engine::UI::Slider* slider = m_Slider.Get())
    {
        slider->SetValue(slider->Value() + (m_IsMin ? -1.0f : 1.0f));
    }
}

void SingleSlider::ResetValue()
{
    if (Engine::UI::Slider* slider = m_Slider.Get())
    {
        slider->SetValue(static_cast<float>(m_InitialIndex));
    }
}

float SingleSlider::Value() const
{
    const Engine::UI::Slider* slider = m_Slider.Get();
    // Without a slider the starting index stands in, so a neighbour still has a number to compare
    // with.
    return slider != nullptr ? slider->Value() : static_cast<float>(m_InitialIndex);
}

} // namespace Brelto::Tidewake::Tools
