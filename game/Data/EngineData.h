#pragma once

#include "game/Data/BaseSectionData.h"

namespace Brelto::Tidewake::Data
{

// The saved state of the Engine section; its own class so that a section can be chosen by type.
class EngineData : public BaseSectionData
{
public:
    EngineData() = default;
    explicit EngineData(const std::vector<int>& alreadyUnlockedIds) : BaseSectionData(alreadyUnlockedIds) {}

    bool operator==(const EngineData&) const = default;
    ENGINE_JSON_RECORD(EngineData, _Improvements, _Maintenances, _ElementTypeIDs, _Overviews, _NewElementIDs)
};

} // namespace Brelto::Tidewake::Data
