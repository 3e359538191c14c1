#pragma once

#include "game/Data/BaseSectionData.h"

namespace Brelto::Tidewake::Data
{

// The saved state of the Structure section; its own class so that a section can be chosen by type.
class StructureData : public BaseSectionData
{
public:
    StructureData() = default;
    explicit StructureData(const std::vector<int>& alreadyUnlockedIds) : BaseSectionData(alreadyUnlockedIds)
    {
    }

    bool operator==(const StructureData&) const = default;
    ENGINE_JSON_RECORD(StructureData, _Improvements, _Maintenances, _ElementTypeIDs, _Overviews,
                       _NewElementIDs)
};

} // namespace Brelto::Tidewake::Data
