#pragma once

#include "game/Data/BaseSectionData.h"

namespace Brelto::Tidewake::Data
{

// The saved state of the Acastillage section; its own class so that a section can be chosen by type.
class AcastillageData : public BaseSectionData
{
public:
    AcastillageData() = default;
    explicit AcastillageData(const std::vector<int>& alreadyUnlockedIds) : BaseSectionData(alreadyUnlockedIds)
    {
    }

    bool operator==(const AcastillageData&) const = default;
    ENGINE_JSON_RECORD(AcastillageData, _Improvements, _Maintenances, _ElementTypeIDs, _Overviews,
                       _NewElementIDs)
};

} // namespace Brelto::Tidewake::Data
