#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/Shops/BaseBoatShopElement.h"

#include <vector>

namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Tools
{
class DoubleSliders;
}

namespace Brelto::Tidewake::Interfaces
{

// The size range of the filter panel: a double slider over the sizes of the shop's boats, with the two
// bounds written beside it in feet.
class BoatShopSliderElement : public BaseBoatShopElement
{
public:
    static inline Engine::Event<int, int> OnSliderValueChanged;

    // The selectable sizes, ascending.
    std::vector<int> m_Sizes;
    Engine::Ref<Tools::DoubleSliders> m_DoubleSliders;
    Engine::Ref<Engine::UI::Text> m_MinSizeText;
    Engine::Ref<Engine::UI::Text> m_MaxSizeText;

    void Initialization() override;
    void Stop() override;
    void ResetValue() override;

    int MinIndex() const { return m_MinIndex; }
    int MaxIndex() const { return m_MaxIndex; }

private:
    void ManageRange(int minIndex, int maxIndex);

    int m_MinIndex = 0;
    int m_MaxIndex = 0;
    Engine::Subscription m_SliderSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
