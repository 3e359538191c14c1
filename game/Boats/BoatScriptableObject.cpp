/*
 * Turns one boat asset into an object and works out from its section lists which elements a boat
 * starts with. FromAsset fills the fields and builds the lists, which the other methods then only
 * read. Validate is a separate step that FromAsset does not run, and it returns the problems it
 * finds instead of throwing. ComputeSectionData looks up each section's list through
 * GetImprovementBoat and draws how much of it is unlocked, so two calls on the same boat can give
 * different results.
 */
#include "game/Boats/BoatScriptableObject.h"

#include "game/Data/EnumerationNames.h"
#include "game/Tools/Random.h"

#include <cmath>

namespace Brelto::Tidewake::Boats
{

namespace
{
// Both the draw over a whole boat and Validate walk this table, so a section left out of it would
// be neither unlocked nor checked.
constexpr Data::SectionType SECTIONS[] = {Data::SectionType::Structure, Data::SectionType::Acastillage,
                                          Data::SectionType::Engine, Data::SectionType::Accessory};
} // namespace

std::shared_ptr<BoatScriptableObject>
BoatScriptableObject::FromAsset(const Engine::AssetReader& reader,
                                const Elements::ElementScriptableObject::ElementResolver& resolve)
{
    auto boat = std::make_shared<BoatScriptableObject>();
    boat->m_Name = reader.Get<std::string>("name");
    boat->m_BoatType = Data::EnumerationNames::Read<Data::BoatType>(reader, "m_BoatType");
    boat->m_LocalizationKeyType = reader.Get<std::string>("m_LocalizationKeyType", "");
    boat->m_BoatBrand = Data::EnumerationNames::Read<Data::BoatBrand>(reader, "m_BoatBrand");
    boat->m_LocalizationKeyBrand = reader.Get<std::string>("m_LocalizationKeyBrand", "");
    boat->m_Size = reader.Get<int>("m_Size");
    boat->m_LocalizationKeyDescription = reader.Get<std::string>("m_LocalizationKeyDescription", "");
    boat->m_LocalizationKeyName = reader.Get<std::string>("m_LocalizationKeyName", "");
    boat->m_SoftPrice = reader.Get<int>("m_SoftPrice", 0);
    boat->m_HardPrice = reader.Get<int>("m_HardPrice", 0);
    boat->m_PayRatio = reader.Get<float>("m_PayRatio", 1.0f);
    // The order in the asset is kept: lookups take the first match, and Validate reports lists by
    // their index.
    for (const auto& list : reader.Array("m_ImprovementBoats"))
    {
        boat->m_ImprovementBoats.push_back(
            Elements::ImprovementBoatScriptableObject::FromAsset(list, resolve));
    }
    boat->m_Id = reader.Get<int>("m_Id");
    boat->m_Version = reader.Get<int>("m_Version", 0);
    boat->m_PositionID = reader.Get<int>("m_PositionID");
    boat->m_IsAccessInBoatShop = reader.Get<bool>("m_IsAccessInBoatShop", true);
    return boat;
}

const Elements::ImprovementBoatScriptableObject*
BoatScriptableObject::GetImprovementBoat(Data::SectionType sectionType) const
{
    // The returned pointer is borrowed from the boat's shared list, so it must not outlive that
    // list.
    for (const auto& list : m_ImprovementBoats)
    {
        if (list->m_SectionType == sectionType)
        {
            return list.get();
        }
    }
    return nullptr;
}

Data::SectionData BoatScriptableObject::ComputeSectionData(float ratioMinDifficulty,
                                                           float ratioMaxDifficulty) const
{
    Data::SectionData sectionData;
    for (const auto section : SECTIONS)
    {
        // A section with no list is skipped and keeps its default state in the result.
        if (const auto* list = GetImprovementBoat(section))
        {
            ComputeSectionData(*list, *sectionData.Get(section), ratioMinDifficulty, ratioMaxDifficulty);
        }
    }
    return sectionData;
}

// Raises one section to a drawn length and returns the same object it was given. With 10 elements
// and ratios 0.25 and 0.75, low is 2 (from 2.5) and high is 7 (from 7.5).
Data::BaseSectionData&
BoatScriptableObject::ComputeSectionData(const Elements::ImprovementBoatScriptableObject& improvement,
                                         Data::BaseSectionData& currentSectionData, float ratioMinDifficulty,
                                         float ratioMaxDifficulty)
{
    const auto& elements = improvement.m_Elements;
    const float count = static_cast<float>(elements.size());
    const int low = static_cast<int>(std::trunc(count * ratioMinDifficulty));
    const int high = static_cast<int>(std::trunc(count * ratioMaxDifficulty));
    // Equal bounds need no draw, so no random number is used up for them.
    int end = low == high ? low : Tools::Random::Range(low, high);
    // A ratio above 1 would otherwise index past the end of the list.
    end = std::min(end, static_cast<int>(elements.size()));
    // Starts after the improvements already held, taking their count as the prefix unlocked so
    // far: with 3 held and an end of 5, only elements 3 and 4 are added. If end is not above that
    // count, nothing is added or removed.
    for (int k = static_cast<int>(currentSectionData._Improvements.size()); k < end; ++k)
    {
        const auto& element = *elements[static_cast<std::size_t>(k)];
        currentSectionData.AddImprovements(element.m_ElementImprovementData.m_ID);
        currentSectionData.AddElementTypeID(element.GetElementTypeID());
    }
    return currentSectionData;
}

std::vector<Engine::AssetError> BoatScriptableObject::Validate(const std::string& file) const
{
    std::vector<Engine::AssetError> problems;
    for (const auto section : SECTIONS)
    {
        int count = 0;
        for (const auto& list : m_ImprovementBoats)
        {
            count += list->m_SectionType == section ? 1 : 0;
        }
        // Catches both a missing list and a duplicate, which GetImprovementBoat would never reach.
        if (count != 1)
        {
            problems.emplace_back(file, "m_ImprovementBoats",
                                  "has " + std::to_string(count) + " lists for the " +
                                      Data::EnumerationNames::Name(section) +
                                      " section; a boat needs exactly one");
        }
    }
    // The index goes into the field path, so a problem in the third list is reported under
    // m_ImprovementBoats[2].
    for (std::size_t i = 0; i < m_ImprovementBoats.size(); ++i)
    {
        for (auto& problem :
             m_ImprovementBoats[i]->Validate(file, "m_ImprovementBoats[" + std::to_string(i) + "]"))
        {
            problems.push_back(std::move(problem));
        }
    }
    return problems;
}

} // namespace Brelto::Tidewake::Boats
