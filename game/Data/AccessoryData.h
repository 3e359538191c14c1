#pragma once

#include "game/Data/BaseSectionData.h"

namespace Brelto::Tidewake::Data
{

// The saved state of the Accessory section; its own class so that a section can be chosen by type.
class AccessoryData : public BaseSectionData
{
public:
    AccessoryData() = default;
    explicit AccessoryData(const std::vector<int>& alreadyUnlockedIds) : BaseSectionData(alreadyUnlockedIds)
    {
    }

    bool operator==(const AccessoryData&) const = default;
    ENGINE_JSON_RECORD(AccessoryData, _Improvements, _Maintenances, _ElementTypeIDs, _Overviews,
                       _NewElementIDs)
};

} // namespace Brelto::Tidewake::Data
