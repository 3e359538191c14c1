#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Engine::UI
{
class RectTransform;
}

namespace Brelto::Tidewake::Tools
{

class SingleSlider;

// A range slider over whole indices: two thumbs that keep more than m_SliderNeighborOffset steps apart,
// and the highlighted band between them. Each new index plays a click and reports the range.
class DoubleSliders : public Engine::Component
{
public:
    static inline Engine::Event<int, int> OnValueChanged;

    Engine::Ref<SingleSlider> m_MinSlider;
    Engine::Ref<SingleSlider> m_MaxSlider;
    Engine::Ref<Engine::UI::RectTransform> m_FillArea;
    int m_SliderNeighborOffset = 0;

    // A range too short to keep the thumbs apart (a single size, for instance) leaves both thumbs still
    // and the band across the whole track.
    void Initialization(int minIndex, int maxIndex);
    void Stop();
    void ResetValue();

    int MinIndex() const { return m_MinIndex; }
    int MaxIndex() const { return m_MaxIndex; }
    float Offset() const { return m_Offset; }
    bool IsMovable() const { return m_IsMovable; }

private:
    void Slider_OnValueChanged(bool isMin, float value);
    void ManageFillArea();

    int m_InitialMinIndex = 0;
    int m_InitialMaxIndex = 0;
    int m_MinIndex = 0;
    int m_MaxIndex = 0;
    float m_Offset = 0.0f;
    bool m_IsMovable = false;
    Engine::Subscription m_MinSubscription;
    Engine::Subscription m_MaxSubscription;
};

} // namespace Brelto::Tidewake::Tools
