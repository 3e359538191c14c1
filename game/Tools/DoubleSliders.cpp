/*
 * Runs a two-thumb range slider. Initialization stores the range, makes the thumbs neighbours of
 * each other and subscribes to their toolkit sliders. From then on each value change goes through
 * Slider_OnValueChanged, which refuses moves too close to the other thumb, stores the index,
 * redraws the band and raises OnValueChanged. Stop drops the subscriptions and returns the indices
 * to the initial range.
 */
#include "game/Tools/DoubleSliders.h"

#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "game/Tools/AudioManager.h"
#include "game/Tools/SingleSlider.h"
#include "game/Tools/VibrationManager.h"

#include <cmath>
#include <tuple>

namespace Brelto::Tidewake::Tools
{

void DoubleSliders::Initialization(int minIndex, int maxIndex)
{
    m_InitialMinIndex = m_MinIndex = minIndex;
    m_InitialMaxIndex = m_MaxIndex = maxIndex;
    // With too few steps the thumbs could not keep apart, and the band width per step would divide by 0.
    m_IsMovable = maxIndex - minIndex > m_SliderNeighborOffset;
    const Engine::UI::RectTransform* fill = m_FillArea.Get();
    const Engine::UI::RectTransform* track = fill != nullptr ? fill->ParentRect() : nullptr;
    // Width of one index step on the track: a track 300 wide over indices 2 to 8 gives 300 / 6 =
    // 50. It is measured once here, so a later change of the track's size needs a new
    // Initialization.
    m_Offset =
        m_IsMovable && track != nullptr ? track->Size().x / static_cast<float>(maxIndex - minIndex) : 0.0f;
    SingleSlider* minSlider = m_MinSlider.Get();
    SingleSlider* maxSlider = m_MaxSlider.Get();
    if (minSlider != nullptr && maxSlider != nullptr)
    {
        minSlider->m_SliderNeighbor = m_MaxSlider;
        maxSlider->m_SliderNeighbor = m_MinSlider;
    }
    for (auto [slider, isMin, subscription] :
         {std::tuple{minSlider, true, &m_MinSubscription}, std::tuple{maxSlider, false, &m_MaxSubscription}})
    {
        if (slider == nullptr)
        {
            continue;
        }
        // The thumb is set up before its handler is attached below, so on a first setup, or one
        // after Stop, the values it sets are not taken for moves by the player.
        slider->Initialization(minIndex, maxIndex, isMin ? minIndex : maxIndex, m_SliderNeighborOffset,
                               isMin);
        if (Engine::UI::Slider* toolkit = slider->m_Slider.Get())
        {
            toolkit->SetInteractable(m_IsMovable);
            *subscription = toolkit->OnValueChanged.Subscribe(
                [this, isMin = isMin](float value) { Slider_OnValueChanged(isMin, value); }, this);
        }
    }
    ManageFillArea();
}

void DoubleSliders::Stop()
{
    // The subscriptions go first, so no thumb change can alter the indices once they are restored.
    m_MinSubscription.Reset();
    m_MaxSubscription.Reset();
    m_MinIndex = m_InitialMinIndex;
    m_MaxIndex = m_InitialMaxIndex;
    if (Engine::UI::RectTransform* fill = m_FillArea.Get())
    {
        // Zero horizontal offsets stretch the band over the whole track again; the vertical
        // offsets are kept as they were.
        fill->SetOffsets({0.0f, fill->OffsetMin().y}, {0.0f, fill->OffsetMax().y});
    }
}

void DoubleSliders::ResetValue()
{
    for (SingleSlider* slider : {m_MinSlider.Get(), m_MaxSlider.Get()})
    {
        if (slider != nullptr)
        {
            slider->ResetValue();
        }
    }
}

void DoubleSliders::Slider_OnValueChanged(bool isMin, float value)
{
    SingleSlider* slider = isMin ? m_MinSlider.Get() : m_MaxSlider.Get();
    if (slider == nullptr)
    {
        return;
    }
    if (slider->IsTooClose(value))
    {
        // The step back reports itself through this same handler; this move is dropped.
        slider->PushBack();
        return;
    }
    const int index = static_cast<int>(std::trunc(value));
    int& stored = isMin ? m_MinIndex : m_MaxIndex;
    // Only the sound and the vibration depend on a changed index. The band and the event below
    // follow every accepted move.
    if (index != stored)
    {
        if (auto* audio = AudioManager::Instance())
        {
            audio->PlayAudio(Data::AudioID::Drop);
        }
        VibrationManager::MediumImpact();
    }
    stored = index;
    ManageFillArea();
    // The event is static, so a listener hears every DoubleSliders and receives the range without
    // its sender.
    OnValueChanged.Invoke(m_MinIndex, m_MaxIndex);
}

void DoubleSliders::ManageFillArea()
{
    if (Engine::UI::RectTransform* fill = m_FillArea.Get())
    {
        // Each edge moves inwards by the steps its thumb has left its end. With 50 per step and an
        // initial range of 2 to 8, indices 4 and 7 give a left offset of 100 and a right offset of
        // -50.
        fill->SetOffsets(
            {m_Offset * static_cast<float>(m_MinIndex - m_InitialMinIndex), fill->OffsetMin().y},
            {-m_Offset * static_cast<float>(m_InitialMaxIndex - m_MaxIndex), fill->OffsetMax().y});
    }
}

} // namespace Brelto::Tidewake::Tools
