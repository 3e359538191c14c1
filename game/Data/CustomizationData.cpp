/*
 * Keeps the applied items free of duplicates by searching before each change.
 */
#include "game/Data/CustomizationData.h"

#include <algorithm>

namespace Brelto::Tidewake::Data
{

bool CustomizationData::AddAddedElement(int ID)
{
    if (std::find(_AddedElements.begin(), _AddedElements.end(), ID) != _AddedElements.end())
    {
        return false;
    }
    _AddedElements.push_back(ID);
    return true;
}

// Erasing closes the gap, so the remaining items keep their order; an ID that is not applied
// returns false.
bool CustomizationData::RemoveAddedElement(int ID)
{
    const auto it = std::find(_AddedElements.begin(), _AddedElements.end(), ID);
    if (it == _AddedElements.end())
    {
        return false;
    }
    _AddedElements.erase(it);
    return true;
}

} // namespace Brelto::Tidewake::Data
