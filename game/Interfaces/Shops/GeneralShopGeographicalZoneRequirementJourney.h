#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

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

// The journey row of a zone slot: voyages finished out of the voyages required, met or not.
class GeneralShopGeographicalZoneRequirementJourney : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_IsOn;
    Engine::Ref<Engine::GameObject> m_IsOff;
    Engine::Ref<Engine::UI::Text> m_LocalizationRequirementJourney;

    void ManageVisual(int journeyCountDone, int journeyCountRequired);
};

} // namespace Brelto::Tidewake::Interfaces
