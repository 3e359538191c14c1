/*
 * Turns slider positions into boat sizes: the sliders work with indices into m_Sizes, while the
 * texts and the outgoing event carry the sizes themselves. Both the initial range and later slider
 * changes pass through ManageRange.
 */
#include "game/Interfaces/Shops/BoatShopSliderElement.h"

#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Tools/DoubleSliders.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

void BoatShopSliderElement::Initialization()
{
    // ManageRange needs at least one size, so an empty list ends here, before the call and the
    // subscription that lead to it.
    if (m_Sizes.empty())
    {
        return;
    }
    m_MinIndex = 0;
    m_MaxIndex = static_cast<int>(m_Sizes.size()) - 1;
    // Called directly so that the texts and listeners get the full range even when there is no
    // slider.
    ManageRange(m_MinIndex, m_MaxIndex);
    if (Tools::DoubleSliders* sliders = m_DoubleSliders.Get())
    {
        sliders->Initialization(m_MinIndex, m_MaxIndex);
        m_SliderSubscription = Tools::DoubleSliders::OnValueChanged.Subscribe(
            [this](int minIndex, int maxIndex) { ManageRange(minIndex, maxIndex); }, this);
    }
}

void BoatShopSliderElement::Stop()
{
    if (Tools::DoubleSliders* sliders = m_DoubleSliders.Get())
    {
        sliders->Stop();
    }
    m_SliderSubscription.Reset();
}

void BoatShopSliderElement::ResetValue()
{
    if (Tools::DoubleSliders* sliders = m_DoubleSliders.Get())
    {
        sliders->ResetValue();
    }
}

// Clamps both indices to the list before reading it. With sizes 30, 40 and 50, last is 2, so
// indices 1 and 5 become 1 and 2 and the event carries 40 and 50.
void BoatShopSliderElement::ManageRange(int minIndex, int maxIndex)
{
    const int last = static_cast<int>(m_Sizes.size()) - 1;
    m_MinIndex = std::clamp(minIndex, 0, last);
    m_MaxIndex = std::clamp(maxIndex, 0, last);
    const auto& localization = Engine::Localization::Instance();
    const int minSize = m_Sizes[static_cast<std::size_t>(m_MinIndex)];
    const int maxSize = m_Sizes[static_cast<std::size_t>(m_MaxIndex)];
    if (Engine::UI::Text* text = m_MinSizeText.Get())
    {
        text->m_Text = localization.GetString("BoatShop_SizeFeet", {std::to_string(minSize)});
    }
    if (Engine::UI::Text* text = m_MaxSizeText.Get())
    {
        text->m_Text = localization.GetString("BoatShop_SizeFeet", {std::to_string(maxSize)});
    }
    OnSliderValueChanged.Invoke(minSize, maxSize);
}

} // namespace Brelto::Tidewake::Interfaces
