#pragma once

#include "engine/Json/JsonRecord.h"

#include <vector>

namespace Brelto::Tidewake::Data
{

// The player's customization items of one kind: those bought, and those currently applied.
class CustomizationData
{
public:
    void AddUnlockedElement(int ID) { _UnlockedElements.push_back(ID); }
    // Whether the list changed.
    bool AddAddedElement(int ID);
    bool RemoveAddedElement(int ID);

    std::vector<int> _UnlockedElements;
    std::vector<int> _AddedElements;

    bool operator==(const CustomizationData&) const = default;
    ENGINE_JSON_RECORD(CustomizationData, _UnlockedElements, _AddedElements)
};

} // namespace Brelto::Tidewake::Data
