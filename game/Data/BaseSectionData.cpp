/*
 * Edits the saved element lists of a section. _Improvements and _Maintenances run in parallel, so
 * a position found with IndexOfImprovement also addresses the condition in UpdateMaintenances.
 * Additions extend both lists together, and Repair restores equal lengths after loading.
 */
#include "game/Data/BaseSectionData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Brelto::Tidewake::Data
{

BaseSectionData::BaseSectionData(const std::vector<int>& alreadyUnlockedIds)
    : _Improvements(alreadyUnlockedIds), _Maintenances(alreadyUnlockedIds.size(), 1.0f),
      _ElementTypeIDs(alreadyUnlockedIds), _Overviews(alreadyUnlockedIds)
{
}

void BaseSectionData::AddImprovements(int ID)
{
    _Improvements.push_back(ID);
    _NewElementIDs.push_back(ID);
    _Maintenances.push_back(1.0f);
}

// The value is stored as given, without clamping. The negative test comes first because the cast
// would turn -1 into a huge index.
void BaseSectionData::UpdateMaintenances(int index, float value)
{
    if (index < 0 || static_cast<std::size_t>(index) >= _Maintenances.size())
    {
        throw std::out_of_range("condition position " + std::to_string(index) + " is outside the " +
                                std::to_string(_Maintenances.size()) + " saved conditions");
    }
    _Maintenances[static_cast<std::size_t>(index)] = value;
}

void BaseSectionData::AddElementTypeID(int ID)
{
    if (std::find(_ElementTypeIDs.begin(), _ElementTypeIDs.end(), ID) == _ElementTypeIDs.end())
    {
        _ElementTypeIDs.push_back(ID);
    }
}

void BaseSectionData::UpdateOverviews(int index, int ID)
{
    if (index < 0)
    {
        throw std::out_of_range("overview slot " + std::to_string(index) + " does not exist");
    }
    // With 2 slots and index 4, slots 2, 3 and 4 are filled with -1, then slot 4 takes the ID.
    while (_Overviews.size() <= static_cast<std::size_t>(index))
    {
        _Overviews.push_back(-1);
    }
    _Overviews[static_cast<std::size_t>(index)] = ID;
}

void BaseSectionData::RemoveNewElementID(int ID)
{
    // Erases the first match only; an unknown ID changes nothing.
    if (auto it = std::find(_NewElementIDs.begin(), _NewElementIDs.end(), ID); it != _NewElementIDs.end())
    {
        _NewElementIDs.erase(it);
    }
}

int BaseSectionData::IndexOfImprovement(int ID) const
{
    const auto it = std::find(_Improvements.begin(), _Improvements.end(), ID);
    return it == _Improvements.end() ? -1 : static_cast<int>(it - _Improvements.begin());
}

bool BaseSectionData::Repair()
{
    if (_Maintenances.size() == _Improvements.size())
    {
        return false;
    }
    // Only the tail changes, so conditions already paired with an ID keep their positions.
    _Maintenances.resize(_Improvements.size(), 1.0f);
    return true;
}

} // namespace Brelto::Tidewake::Data
