#pragma once

#include "game/Data/AccessoryData.h"
#include "game/Elements/BaseElementManager.h"

namespace Brelto::Tidewake::Elements
{

// The Accessory section of the boat in use.
class AccessoryElementManager final : public BaseElementManager
{
public:
    AccessoryElementManager(const Data::AccessoryData& sectionData,
                            std::shared_ptr<const ImprovementBoatScriptableObject> improvementBoat)
        : BaseElementManager(sectionData, std::move(improvementBoat))
    {
    }
};

} // namespace Brelto::Tidewake::Elements
