/*
 * Collects the filter from events raised by the panel's controls and hands it to the boat selector
 * on request. The controls' events are static, so this class holds no link from a value to the
 * control that sent it. Initialization subscribes before it starts the elements, and Stop ends
 * both.
 */
#include "game/Interfaces/Shops/BoatShopScrollElements.h"

#include "game/Boats/BoatSelector.h"
#include "game/Interfaces/Buttons/ValidateButton.h"
#include "game/Interfaces/Shops/BaseBoatShopElement.h"
#include "game/Interfaces/Shops/BoatShopCheckBoxBrandElement.h"
#include "game/Interfaces/Shops/BoatShopCheckBoxTypeElement.h"
#include "game/Interfaces/Shops/BoatShopSliderElement.h"
#include "game/Interfaces/Shops/ResetButton.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
// Sets or clears one flag and leaves the other bits alone: mask 5 with flag 2 becomes 7 when
// active, and 7 with flag 2 becomes 5 when not.
template <typename E> E WithFlag(E mask, E flag, bool active)
{
    const int bits = static_cast<int>(mask);
    const int bit = static_cast<int>(flag);
    return static_cast<E>(active ? bits | bit : bits & ~bit);
}
} // namespace

void BoatShopScrollElements::Initialization()
{
    // Drops subscriptions left from an earlier call, which would otherwise pile up in the vector
    // and handle each event twice.
    Stop();
    m_BoatTypes = static_cast<Data::BoatType>(0);
    m_BoatBrands = static_cast<Data::BoatBrand>(0);
    m_Subscriptions.push_back(BoatShopCheckBoxTypeElement::OnToggleValueChanged.Subscribe(
        [this](Data::BoatType type, bool active) { m_BoatTypes = WithFlag(m_BoatTypes, type, active); },
        this));
    m_Subscriptions.push_back(BoatShopCheckBoxBrandElement::OnToggleValueChanged.Subscribe(
        [this](Data::BoatBrand brand, bool active) { m_BoatBrands = WithFlag(m_BoatBrands, brand, active); },
        this));
    m_Subscriptions.push_back(BoatShopSliderElement::OnSliderValueChanged.Subscribe(
        [this](int minSize, int maxSize)
        {
            m_MinSize = minSize;
            m_MaxSize = maxSize;
        },
        this));
    // Runs after the subscriptions above because elements can report their starting values from
    // Initialization, as the size slider does; subscribing later would miss them.
    for (const auto& reference : m_BoatShopElements)
    {
        if (BaseBoatShopElement* element = reference.Get())
        {
            element->Initialization();
        }
    }
    m_Subscriptions.push_back(ValidateButton::OnButtonClicked.Subscribe([this] { ApplyFilter(); }, this));
    m_Subscriptions.push_back(
        ResetButton::OnButtonClicked.Subscribe([this] { ResetButton_OnButtonClicked(); }, this));
}

void BoatShopScrollElements::Stop()
{
    for (const auto& reference : m_BoatShopElements)
    {
        if (BaseBoatShopElement* element = reference.Get())
        {
            element->Stop();
        }
    }
    m_Subscriptions.clear();
}

void BoatShopScrollElements::ApplyFilter() const
{
    if (auto* selector = Boats::BoatSelector::Instance())
    {
        selector->InitializationFilterBoats(m_BoatTypes, m_BoatBrands, m_MinSize, m_MaxSize);
    }
}

void BoatShopScrollElements::ResetButton_OnButtonClicked()
{
    for (const auto& reference : m_BoatShopElements)
    {
        if (BaseBoatShopElement* element = reference.Get())
        {
            element->ResetValue();
        }
    }
    // Comes after the loop so that the filter is sent once, with the values the controls have
    // reported by then.
    ApplyFilter();
}

} // namespace Brelto::Tidewake::Interfaces
