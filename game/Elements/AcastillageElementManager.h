#pragma once

#include "game/Data/AcastillageData.h"
#include "game/Elements/BaseElementManager.h"

namespace Brelto::Tidewake::Elements
{

// The Acastillage section of the boat in use.
class AcastillageElementManager final : public BaseElementManager
{
public:
    AcastillageElementManager(const Data::AcastillageData& sectionData,
                              std::shared_ptr<const ImprovementBoatScriptableObject> improvementBoat)
        : BaseElementManager(sectionData, std::move(improvementBoat))
    {
    }
};

} // namespace Brelto::Tidewake::Elements
