#pragma once

#include "game/Data/StructureData.h"
#include "game/Elements/BaseElementManager.h"

namespace Brelto::Tidewake::Elements
{

// The Structure section of the boat in use.
class StructureElementManager final : public BaseElementManager
{
public:
    StructureElementManager(const Data::StructureData& sectionData,
                            std::shared_ptr<const ImprovementBoatScriptableObject> improvementBoat)
        : BaseElementManager(sectionData, std::move(improvementBoat))
    {
    }
};

} // namespace Brelto::Tidewake::Elements
