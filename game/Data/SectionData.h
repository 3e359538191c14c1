#pragma once

#include "engine/Json/JsonRecord.h"
#include "game/Data/AcastillageData.h"
#include "game/Data/AccessoryData.h"
#include "game/Data/EngineData.h"
#include "game/Data/Enumerations.h"
#include "game/Data/StructureData.h"

namespace Brelto::Tidewake::Data
{

// The element state of a whole boat, one record per section. A section is chosen by a pointer to one of
// the four members (`&SectionData::_StructureData`, ...), whose type is that section's record class.
class SectionData
{
public:
    // A new boat: structure elements 0 to 3 and elements 0 and 1 of every other section, as new.
    SectionData();

    template <typename T> using Section = T SectionData::*;

    template <typename T> static void AddImprovementData(int elementID, int typeID, T& sectionData)
    {
        sectionData.AddImprovements(elementID);
        sectionData.AddElementTypeID(typeID);
    }
    // Throws std::out_of_range when the ID is not unlocked.
    template <typename T> static void UpdateMaintenanceData(int ID, T& sectionData, float value)
    {
        sectionData.UpdateMaintenances(RequireImprovementIndex(ID, sectionData), value);
    }
    template <typename T> static void UpdateOverviewData(int index, int ID, T& sectionData)
    {
        sectionData.UpdateOverviews(index, ID);
    }
    template <typename T> static void RemoveNewElementID(int ID, T& sectionData)
    {
        sectionData.RemoveNewElementID(ID);
    }

    // The record of a section by its type; nothing for a value outside the four sections.
    BaseSectionData* Get(SectionType sectionType);
    const BaseSectionData* Get(SectionType sectionType) const;
    bool Repair();

    StructureData _StructureData;
    AcastillageData _AcastillageData;
    EngineData _EngineData;
    AccessoryData _AccessoryData;

    bool operator==(const SectionData&) const = default;
    ENGINE_JSON_RECORD(SectionData, _StructureData, _AcastillageData, _EngineData, _AccessoryData)

private:
    static int RequireImprovementIndex(int ID, const BaseSectionData& sectionData);
};

} // namespace Brelto::Tidewake::Data
