/*
 * Drives the slots of one shop section as a group, passing start, stop and redraw on to each.
 * Slots whose reference no longer resolves are skipped throughout.
 */
#include "game/Interfaces/Shops/GeneralShopElementButtons.h"

#include "game/Content/GeneralShopElementScriptableObject.h"
#include "game/Content/GeneralShopGeographicalZoneScriptableObject.h"
#include "game/Interfaces/Shops/GeneralShopElement.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

void GeneralShopElementButtons::Initialization(const GeneralShopElementScriptableObject& section)
{
    // The smaller size bounds the loop, so neither list is read past its end: 7 items and 5 slots
    // fill 5 slots.
    const std::size_t count = std::min(section.m_GeneralShopElements.size(), m_GeneralShopElement.size());
    for (std::size_t j = 0; j < count; ++j)
    {
        if (GeneralShopElement* slot = m_GeneralShopElement[j].Get())
        {
            slot->Initializtion(section.m_GeneralShopElements[j]);
        }
    }
    if (m_IsGeographicalZone)
    {
        // The granted zone is ignored, because the whole section is redrawn. Initialization and
        // Stop belong in pairs, since Stop ends this subscription.
        m_ZoneSubscription = GeneralShopGeographicalZoneScriptableObject::OnBuyElement.Subscribe(
            [this](const GeneralShopGeographicalZoneScriptableObject*) { ManageVisual(); }, this);
    }
}

void GeneralShopElementButtons::Stop()
{
    m_ZoneSubscription.Reset();
    for (const auto& reference : m_GeneralShopElement)
    {
        if (GeneralShopElement* slot = reference.Get())
        {
            slot->Stop();
        }
    }
}

void GeneralShopElementButtons::ManageVisual()
{
    for (const auto& reference : m_GeneralShopElement)
    {
        if (GeneralShopElement* slot = reference.Get())
        {
            slot->ManageVisual();
        }
    }
}

} // namespace Brelto::Tidewake::Interfaces
