#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine::UI
{
class Slider;
}

namespace Brelto::Tidewake::Tools
{

// One thumb of a double slider: a whole-number slider over the indices of the range, aware of the other
// thumb so that the two never cross.
class SingleSlider : public Engine::Component
{
public:
    Engine::Ref<Engine::UI::Slider> m_Slider;
    Engine::Ref<SingleSlider> m_SliderNeighbor;
    int m_InitialIndex = 0;
    int m_SliderNeighborOffset = 0;
    bool m_IsMin = true;

    // Sets the range of indices, the starting index, the spacing kept from the neighbour and the side.
    void Initialization(int minIndex, int maxIndex, int initialIndex, int neighborOffset, bool isMin);
    // True when `value` leaves this thumb too close to its neighbour.
    bool IsTooClose(float value) const;
    // Moves the thumb one step away from its neighbour (a new move that reports itself).
    void PushBack();
    void ResetValue();
    float Value() const;
};

} // namespace Brelto::Tidewake::Tools
