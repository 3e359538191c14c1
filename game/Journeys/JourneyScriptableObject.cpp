/*
 * Reads a journey from its asset and tells whether the player may sail it. Each requirement is
 * checked against the saved progress at the moment of the call, with nothing cached, so an answer
 * can change after any save update. A manager that is not there counts as a requirement not met,
 * which keeps the journey locked. The combined checks build on one another: GetLocked() covers
 * progress, and the other two add the accessory rule.
 */
#include "game/Journeys/JourneyScriptableObject.h"

#include "game/Content/GeneralShopGeographicalZoneScriptableObject.h"
#include "game/Data/AccessoryData.h"
#include "game/Data/EnumerationNames.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveGeneralShopManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/CsvHelperManager.h"
#include "game/Game/LibraryManager.h"

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Journeys
{

namespace
{
Data::SaveManager* Save()
{
    return Data::SaveManager::Instance();
}
} // namespace

std::string JourneyScriptableObject::JourneyData::GetJourneyName() const
{
    // The name stays empty as well while the countries table is not available.
    auto* tables = Game::CsvHelperManager::Instance();
    auto* countries = tables != nullptr ? tables->_CountriesCsvHelper() : nullptr;
    if (countries == nullptr)
    {
        return {};
    }
    const auto& rows = countries->GetCountryData();
    if (m_Index < 0 || static_cast<std::size_t>(m_Index) >= rows.size())
    {
        return {};
    }
    return rows[static_cast<std::size_t>(m_Index)].m_Name;
}

bool JourneyScriptableObject::RequirementData::IsLevelMet() const
{
    auto* save = Save();
    auto* player = save != nullptr ? save->_SavePlayerManager() : nullptr;
    return player != nullptr && player->PlayerLevel() >= m_PlayerLevel;
}

bool JourneyScriptableObject::RequirementData::IsMilesMet() const
{
    auto* save = Save();
    auto* boats = save != nullptr ? save->_SaveBoatManager() : nullptr;
    // Only whole miles count: 249.9 becomes 249 and does not meet a requirement of 250.
    return boats != nullptr && std::floor(boats->GetAllMilles()) >= static_cast<float>(m_MilesTraveled);
}

bool JourneyScriptableObject::RequirementData::IsJourneyCountMet() const
{
    auto* save = Save();
    auto* journeys = save != nullptr ? save->_SaveJourneyManager() : nullptr;
    return journeys != nullptr && journeys->JourneyCount() >= m_JourneyCount;
}

bool JourneyScriptableObject::RequirementData::IsZoneMet() const
{
    auto* save = Save();
    auto* shop = save != nullptr ? save->_SaveGeneralShopManager() : nullptr;
    auto* library = Game::LibraryManager::Instance();
    if (shop == nullptr || library == nullptr)
    {
        return false;
    }
    // The requirement names a zone type, while the purchase is saved under the zone item's ID, so
    // the library translates one into the other.
    const auto* zone = library->GetGeographicalZoneID(m_GeographicalZoneType);
    return zone != nullptr && shop->GeographicalZonePurchased(zone->m_ID);
}

bool JourneyScriptableObject::RequirementData::IsAccessoryMet() const
{
    auto* save = Save();
    auto* boats = save != nullptr ? save->_SaveBoatManager() : nullptr;
    // The member pointer picks which part of the boat's section data is searched, here the
    // accessories. Types are compared as plain integers, as in HasAccessoryType().
    return boats != nullptr &&
           boats->IsElementTypeIDExist(static_cast<int>(m_AccessoryType), &Data::SectionData::_AccessoryData);
}

bool JourneyScriptableObject::RequirementData::HasAccessoryType(const std::vector<int>& elementTypeIDs,
                                                                Data::AccessoryType accessoryType)
{
    return std::find(elementTypeIDs.begin(), elementTypeIDs.end(), static_cast<int>(accessoryType)) !=
           elementTypeIDs.end();
}

bool JourneyScriptableObject::RequirementData::GetLocked() const
{
    // The accessory is left out because it depends on the boat and not on progress; the two
    // methods below add it from different sources.
    return !IsLevelMet() || !IsMilesMet() || !IsJourneyCountMet() || !IsZoneMet();
}

bool JourneyScriptableObject::RequirementData::GetRequirementLocked() const
{
    return GetLocked() || !IsAccessoryMet();
}

bool JourneyScriptableObject::RequirementData::GetMissionRequirementLocked(
    const std::vector<int>& elementTypeIDs) const
{
    // Only the accessory comes from the caller's list; level, miles, journey count and zone are
    // still read from the player's save.
    return GetLocked() || !HasAccessoryType(elementTypeIDs, m_AccessoryType);
}

std::shared_ptr<JourneyScriptableObject> JourneyScriptableObject::FromAsset(const Engine::AssetReader& reader)
{
    auto journey = std::make_shared<JourneyScriptableObject>();
    journey->m_Name = reader.Get<std::string>("name");
    journey->m_Id = reader.Get<int>("m_Id");
    // Waypoints keep the asset's order, which matters because FirstIndex() and LastIndex() take
    // the journey's ends from the front and back of this list.
    for (const auto& waypoint : reader.Array("m_JourneyData"))
    {
        JourneyData data;
        data.m_Index = waypoint.Get<int>("m_Index");
        for (const auto& point : waypoint.OptionalArray("m_BonusPoints"))
        {
            const auto& value = point.Json();
            // The shape is checked before the values are read, so a point such as [48.5] or one
            // holding text fails with a message about the expected form.
            if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
            {
                point.Fail("", "must be [latitude, longitude] in degrees");
            }
            data.m_BonusPoints.emplace_back(value[0].get<float>(), value[1].get<float>());
        }
        journey->m_JourneyData.push_back(std::move(data));
    }
    // A single waypoint would be both first and last, and the journey would join a country to
    // itself.
    if (journey->m_JourneyData.size() < 2)
    {
        reader.Fail("m_JourneyData", "needs at least its two ends");
    }
    // The distance is read without a fallback value, unlike the price and gains below, which
    // become 0 when left out.
    journey->m_JourneyDistance = reader.Get<float>("m_JourneyDistance");
    journey->m_JourneySOSPrice = reader.Get<int>("m_JourneySOSPrice", 0);
    journey->m_JourneyWeatherTokenGain = reader.Get<int>("m_JourneyWeatherTokenGain", 0);
    journey->m_JourneyDiamondGain = reader.Get<int>("m_JourneyDiamondGain", 0);
    const auto requirement = reader.Child("m_RequirementData");
    auto& data = journey->m_RequirementData;
    data.m_PlayerLevel = requirement.Get<int>("m_PlayerLevel", 0);
    data.m_MilesTraveled = requirement.Get<int>("m_MilesTraveled", 0);
    data.m_JourneyCount = requirement.Get<float>("m_JourneyCount", 0.0f);
    data.m_GeographicalZoneType =
        Data::EnumerationNames::Read<Data::GeographicalZoneType>(requirement, "m_GeographicalZoneType");
    // An asset that leaves this field out therefore requires an Autopilot, not no accessory; the
    // zone type above has no such fallback.
    data.m_AccessoryType = Data::EnumerationNames::Read<Data::AccessoryType>(requirement, "m_AccessoryType",
                                                                             Data::AccessoryType::Autopilot);
    data.m_AccessoryKey = requirement.Get<std::string>("m_AccessoryKey", "");
    return journey;
}

bool JourneyScriptableObject::Joins(int departureID, int destinationID) const
{
    const int first = FirstIndex();
    const int last = LastIndex();
    // For a journey with waypoints 4, 6 and 9, both (4, 9) and (9, 4) match, but (4, 6) does not,
    // since stops between the ends are not compared.
    return (first == departureID && last == destinationID) || (first == destinationID && last == departureID);
}

} // namespace Brelto::Tidewake::Journeys
