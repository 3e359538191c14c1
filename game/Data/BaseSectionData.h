#pragma once

#include "engine/Json/JsonRecord.h"

#include <vector>

namespace Brelto::Tidewake::Data
{

// The saved element state of one section of a boat (or of a mission's boat): which elements are unlocked,
// their conditions, the element types present, the overview slots and the IDs not yet looked at.
class BaseSectionData
{
public:
    BaseSectionData() = default;
    // The starting state for elements already unlocked: each at condition 1, its ID also recorded as a
    // present type and fitted in the overview slot of the same rank.
    explicit BaseSectionData(const std::vector<int>& alreadyUnlockedIds);

    // Appends the ID as unlocked (condition 1) and as new, even when it is listed already.
    void AddImprovements(int ID);
    // Throws std::out_of_range for an index outside the conditions.
    void UpdateMaintenances(int index, float value);
    void AddElementTypeID(int ID);
    // Grows the slots with -1 up to `index`; throws std::out_of_range for a negative index.
    void UpdateOverviews(int index, int ID);
    void RemoveNewElementID(int ID);

    // Position of an unlocked ID in _Improvements, -1 when it is not unlocked.
    int IndexOfImprovement(int ID) const;
    // Makes a record read from saved text consistent: one condition per unlocked ID (a missing condition
    // reads as 1, extra ones are dropped). Returns whether anything changed.
    bool Repair();

    std::vector<int> _Improvements;
    std::vector<float> _Maintenances;
    std::vector<int> _ElementTypeIDs;
    std::vector<int> _Overviews;
    std::vector<int> _NewElementIDs;

    bool operator==(const BaseSectionData&) const = default;
    ENGINE_JSON_RECORD(BaseSectionData, _Improvements, _Maintenances, _ElementTypeIDs, _Overviews,
                       _NewElementIDs)
};

} // namespace Brelto::Tidewake::Data
