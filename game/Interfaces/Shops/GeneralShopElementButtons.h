#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

#include <vector>

namespace Brelto::Tidewake::Interfaces
{

class GeneralShopElement;
class GeneralShopElementScriptableObject;

// The item slots of one general shop section. A section of zones redraws all its slots whenever any zone
// is granted, since a grant can open the zone that follows.
class GeneralShopElementButtons : public Engine::Component
{
public:
    std::vector<Engine::Ref<GeneralShopElement>> m_GeneralShopElement;
    bool m_IsGeographicalZone = false;

    // Puts item j of the section into slot j; a section never has more items than slots.
    void Initialization(const GeneralShopElementScriptableObject& section);
    void Stop();
    void ManageVisual();

private:
    Engine::Subscription m_ZoneSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
