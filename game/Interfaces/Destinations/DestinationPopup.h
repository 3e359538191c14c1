#pragma once

#include "engine/Core/Ref.h"
#include "game/Interfaces/Kit/BaseInterfacePopup.h"
#include "game/Journeys/JourneyScriptableObject.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;
class RequirementElement;

// A journey that is still locked, with what unlocks it: level, miles sailed, voyages made, zone and the
// accessory the boat must carry. Every requirement the lock checks has its row.
class DestinationPopup : public BaseInterfacePopup
{
public:
    // Lays the screen out with the kit (in DestinationPopupLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);

    Engine::Ref<RequirementElement> m_RequirementLevel;
    Engine::Ref<RequirementElement> m_RequirementDistance;
    Engine::Ref<RequirementElement> m_RequirementJourney;
    Engine::Ref<RequirementElement> m_RequirementArea;
    Engine::Ref<RequirementElement> m_RequirementAccessoryElement;

    void Initialization(const Journeys::JourneyScriptableObject::RequirementData& requirement);
};

} // namespace Brelto::Tidewake::Interfaces
