#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <string>

namespace Engine
{
class GameObject;
}

namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

class GeneralShopGeographicalZoneScriptableObject;

// The area row of a zone slot: the zone to open first and whether it is open. A zone without one shows
// the row empty and unmarked.
class GeneralShopGeographicalZoneRequirementArea : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_IsOn;
    Engine::Ref<Engine::GameObject> m_IsOff;
    Engine::Ref<Engine::UI::Text> m_LocalizationRequirementArea;
    Engine::Ref<Engine::UI::Text> m_LocalizationRequirementStatus;
    std::string m_LocalizationLockedKey;
    std::string m_LocalizationUnLockedKey;

    // `required` is the zone item needed first, or none.
    void ManageVisual(const GeneralShopGeographicalZoneScriptableObject* required, bool granted);
};

} // namespace Brelto::Tidewake::Interfaces
