/*
 * Provides the starting state of a boat's four sections, lookup by section type and a repair that
 * spans them all.
 */
#include "game/Data/SectionData.h"

#include <stdexcept>
#include <string>

namespace Brelto::Tidewake::Data
{

SectionData::SectionData()
    : _StructureData({0, 1, 2, 3}), _AcastillageData({0, 1}), _EngineData({0, 1}), _AccessoryData({0, 1})
{
}

// Reuses the const overload so that the switch exists once. Casting const away is legal because
// this object is not const.
BaseSectionData* SectionData::Get(SectionType sectionType)
{
    return const_cast<BaseSectionData*>(static_cast<const SectionData*>(this)->Get(sectionType));
}

const BaseSectionData* SectionData::Get(SectionType sectionType) const
{
    switch (sectionType)
    {
    case SectionType::Structure:
        return &_StructureData;
    case SectionType::Acastillage:
        return &_AcastillageData;
    case SectionType::Engine:
        return &_EngineData;
    case SectionType::Accessory:
        return &_AccessoryData;
    }
    return nullptr;
}

// Each Repair call stands left of || so that short-circuiting cannot skip a section after an
// earlier one changed.
bool SectionData::Repair()
{
    bool changed = _StructureData.Repair();
    changed = _AcastillageData.Repair() || changed;
    changed = _EngineData.Repair() || changed;
    changed = _AccessoryData.Repair() || changed;
    return changed;
}

// Turns an element ID into its position, treating a negative result as not unlocked, so callers
// can index without a further check.
int SectionData::RequireImprovementIndex(int ID, const BaseSectionData& sectionData)
{
    const int index = sectionData.IndexOfImprovement(ID);
    if (index < 0)
    {
        throw std::out_of_range("element " + std::to_string(ID) + " is not unlocked in this section");
    }
    return index;
}

} // namespace Brelto::Tidewake::Data
