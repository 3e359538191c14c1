/*
 * Shows which zone has to be opened first and whether it is, working only from the two values
 * passed in. Without a required zone both marks go off and both texts are emptied, so a redraw
 * leaves nothing behind from an earlier zone.
 */
#include "game/Interfaces/Shops/GeneralShopGeographicalZoneRequirementArea.h"

#include "engine/Core/GameObject.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Content/GeneralShopGeographicalZoneScriptableObject.h"

namespace Brelto::Tidewake::Interfaces
{

void GeneralShopGeographicalZoneRequirementArea::ManageVisual(
    const GeneralShopGeographicalZoneScriptableObject* required, bool granted)
{
    const auto& localization = Engine::Localization::Instance();
    if (Engine::GameObject* on = m_IsOn.Get())
    {
        on->SetActive(required != nullptr && granted);
    }
    if (Engine::GameObject* off = m_IsOff.Get())
    {
        off->SetActive(required != nullptr && !granted);
    }
    if (Engine::UI::Text* area = m_LocalizationRequirementArea.Get())
    {
        area->m_Text = required != nullptr ? localization.GetString(required->m_LocalizationTitleKey) : "";
    }
    if (Engine::UI::Text* status = m_LocalizationRequirementStatus.Get())
    {
        // `granted` counts only when there is a zone, so null is tested first, in step with the
        // marks above: one of them is on with a zone, none without.
        status->m_Text = required == nullptr ? ""
                         : granted           ? localization.GetString(m_LocalizationUnLockedKey)
                                             : localization.GetString(m_LocalizationLockedKey);
    }
}

} // namespace Brelto::Tidewake::Interfaces
