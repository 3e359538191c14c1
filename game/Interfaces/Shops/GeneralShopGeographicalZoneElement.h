#pragma once

#include "game/Interfaces/Shops/GeneralShopElement.h"

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

class GeneralShopGeographicalZoneRequirementArea;
class GeneralShopGeographicalZoneRequirementJourney;

// The slot of a zone: its title, its two requirement rows and one state mark: locked, open to take,
// granted, or coming soon.
class GeneralShopGeographicalZoneElement : public GeneralShopElement
{
public:
    Engine::Ref<GeneralShopGeographicalZoneRequirementJourney>
        m_GeneralShopGeographicalZoneRequirementJourney;
    Engine::Ref<GeneralShopGeographicalZoneRequirementArea> m_GeneralShopGeographicalZoneRequirementArea;
    Engine::Ref<Engine::GameObject> m_LockVisual;
    Engine::Ref<Engine::GameObject> m_CheckVisual;
    Engine::Ref<Engine::GameObject> m_ComingSoonVisual;
    // Shown when the zone can be taken now.
    Engine::Ref<Engine::GameObject> m_OpenVisual;

    void ManageVisual() override;
};

} // namespace Brelto::Tidewake::Interfaces
