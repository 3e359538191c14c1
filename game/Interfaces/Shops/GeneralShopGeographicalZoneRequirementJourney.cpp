#include "game/Interfaces/Shops/GeneralShopGeographicalZoneRequirementJourney.h"

#include "engine/Core/GameObject.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Tools/LocalizationManager.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

void GeneralShopGeographicalZoneRequirementJourney::ManageVisual(int journeyCountDone,
                                                                 int journeyCountRequired)
{
    // A zone that asks for no voyage (the one owned from the start) says so instead of "0 / 0".
    const bool asked = journeyCountRequired > 0;
    const bool met = journeyCountDone >= journeyCountRequired;
    if (Engine::GameObject* on = m_IsOn.Get())
    {
        on->SetActive(met);
    }
    if (Engine::GameObject* off = m_IsOff.Get())
    {
        off->SetActive(!met);
    }
    if (Engine::UI::Text* text = m_LocalizationRequirementJourney.Get(); text != nullptr && !asked)
    {
        text->m_Text = Engine::Localization::Instance().GetString("Zone_Requirement_None");
    }
    else if (text != nullptr)
    {
        // Past the requirement the row reads "5 / 5": what counts is that it is met.
        text->m_Text = Engine::Localization::Instance().GetString(
            "Zone_Requirement_Journeys",
            {Tools::LocalizationManager::FormatBigNumber(std::min(journeyCountDone, journeyCountRequired)),
             Tools::LocalizationManager::FormatBigNumber(journeyCountRequired)});
    }
}

} // namespace Brelto::Tidewake::Interfaces
