#pragma once

#include "game/Data/EngineData.h"
#include "game/Elements/BaseElementManager.h"

namespace Brelto::Tidewake::Elements
{

// The Engine section of the boat in use.
class EngineElementManager final : public BaseElementManager
{
public:
    EngineElementManager(const Data::EngineData& sectionData,
                         std::shared_ptr<const ImprovementBoatScriptableObject> improvementBoat)
        : BaseElementManager(sectionData, std::move(improvementBoat))
    {
    }
};

} // namespace Brelto::Tidewake::Elements
