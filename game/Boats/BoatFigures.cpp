/*
 * Walks a catalogue boat's improvement lists against a default-constructed SectionData, which
 * stands for the new boat's state. Each list's section type selects the ids of its fitted parts,
 * and those ids index that same list's elements. Comfort adds up over the lists while speeds keep
 * the maximum, so the hours under engine are worked out last.
 */
#include "game/Boats/BoatFigures.h"

#include "game/Boats/BoatScriptableObject.h"
#include "game/Data/SectionData.h"

#include <algorithm>

namespace Brelto::Tidewake::Boats
{

namespace
{
// The result refers into `sections`, which must outlive it. Accessory and any value outside the
// enum share the final return.
const Data::BaseSectionData& Delivered(const Data::SectionData& sections, Data::SectionType type)
{
    switch (type)
    {
    case Data::SectionType::Structure:
        return sections._StructureData;
    case Data::SectionType::Acastillage:
        return sections._AcastillageData;
    case Data::SectionType::Engine:
        return sections._EngineData;
    case Data::SectionType::Accessory:
        break;
    }
    return sections._AccessoryData;
}
} // namespace

BoatFigures BoatFigures::Of(const BoatScriptableObject& boat, float tankLitres)
{
    BoatFigures figures;
    figures.m_TankLitres = std::max(tankLitres, 0.0f);
    const Data::SectionData delivered;
    for (const auto& list : boat.ImprovementBoats())
    {
        if (list == nullptr)
        {
            continue;
        }
        const auto& section = Delivered(delivered, list->_SectionType());
        const auto values = list->GetElementValues(section._Improvements, section._Maintenances);
        figures.m_Comfort += values.m_ElementsTypeValue.m_ComfortValue;
        figures.m_ComfortMax += values.m_ElementsTotalValue.m_ComfortValue;
        for (const int id : section._Improvements)
        {
            // The range tests come first, so the null test never indexes outside the list.
            if (id < 0 || static_cast<std::size_t>(id) >= list->Elements().size() ||
                list->Elements()[static_cast<std::size_t>(id)] == nullptr)
            {
                continue;
            }
            const auto& element = *list->Elements()[static_cast<std::size_t>(id)];
            if (list->_SectionType() == Data::SectionType::Acastillage)
            {
                figures.m_SailKnots = std::max(figures.m_SailKnots, element.GetKnotSpeed());
            }
            else if (list->_SectionType() == Data::SectionType::Engine &&
                     element.GetKnotSpeed() > figures.m_EngineKnots)
            {
                // Speed and consumption change together, so both describe one engine; on equal
                // speeds the first one found stays.
                figures.m_EngineKnots = element.GetKnotSpeed();
                figures.m_EngineLitresPerHour = std::max(element.GetFuelConsumption(), 0.0f);
            }
        }
    }
    // With 100 litres and 5 litres an hour this gives 20 hours; zero consumption gives 0 instead
    // of dividing.
    figures.m_EngineHours =
        figures.m_EngineLitresPerHour > 0.0f ? figures.m_TankLitres / figures.m_EngineLitresPerHour : 0.0f;
    return figures;
}

} // namespace Brelto::Tidewake::Boats
