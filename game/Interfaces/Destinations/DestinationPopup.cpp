/*
 * Fills the locked journey's popup by comparing each requirement with the player's save. Every row
 * gets the same three things: whether the requirement is unmet, what it asks, and what the player
 * has. The met or unmet verdict comes from the requirement's own checks, while the save is read
 * here for the current values shown beside it. The rows are references wired by BuildLayout, and a
 * missing one is skipped.
 */
#include "game/Interfaces/Destinations/DestinationPopup.h"

#include "engine/Core/GameObject.h"
#include "engine/Services/Localization.h"
#include "game/Content/GeneralShopGeographicalZoneScriptableObject.h"
#include "game/Data/EnumerationNames.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/VoyageDay.h"
#include "game/Interfaces/Destinations/RequirementElement.h"
#include "game/Tools/DistanceUnit.h"
#include "game/Tools/LocalizationManager.h"

#include <cmath>
#include <string>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
std::string Text(const std::string& key, const std::vector<std::string>& arguments = {})
{
    return Engine::Localization::Instance().GetString(key, arguments);
}

std::string Number(long long value)
{
    return Tools::LocalizationManager::FormatBigNumber(value);
}
} // namespace

void DestinationPopup::Initialization(const Journeys::JourneyScriptableObject::RequirementData& requirement)
{
    // Each manager may be missing; the rows then show level 1, 0 miles and 0 voyages instead of
    // failing.
    const auto* save = Data::SaveManager::Instance();
    const auto* player = save != nullptr ? save->_SavePlayerManager() : nullptr;
    const auto* boats = save != nullptr ? save->_SaveBoatManager() : nullptr;
    const auto* journeys = save != nullptr ? save->_SaveJourneyManager() : nullptr;
    const int level = player != nullptr ? player->PlayerLevel() : 1;
    // Rounded down, so 99.7 miles reads as 99 and not as a 100 the player has yet to reach.
    const auto miles = static_cast<long long>(std::floor(boats != nullptr ? boats->GetAllMilles() : 0.0f));
    const float count = journeys != nullptr ? journeys->JourneyCount() : 0.0f;
    if (auto* row = m_RequirementLevel.Get())
    {
        // The row's first argument means unmet, hence the negation here and in the rows below.
        row->Initialization(!requirement.IsLevelMet(),
                            Text("Requirement_Level", {Number(requirement.m_PlayerLevel)}),
                            Text("Requirement_Current", {Number(level)}));
    }
    if (auto* row = m_RequirementDistance.Get())
    {
        row->Initialization(!requirement.IsMilesMet(),
                            Text("Requirement_Miles", {Tools::DistanceUnit::Distance(
                                                          static_cast<float>(requirement.m_MilesTraveled))}),
                            Text("Requirement_Current", {Number(miles)}));
    }
    if (auto* row = m_RequirementJourney.Get())
    {
        row->Initialization(
            !requirement.IsJourneyCountMet(),
            Text("Requirement_Journeys", {Number(static_cast<long long>(requirement.m_JourneyCount))}),
            Text("Requirement_Current", {Number(static_cast<long long>(count))}));
    }
    if (auto* row = m_RequirementArea.Get())
    {
        // An unknown zone gives null and a general text instead of a title; the mark still follows
        // IsZoneMet.
        const auto* zone =
            Gameplay::VoyageDay::Library().GetGeographicalZoneID(requirement.m_GeographicalZoneType);
        const bool met = requirement.IsZoneMet();
        row->Initialization(!met,
                            zone != nullptr ? Text(zone->m_LocalizationTitleKey) : Text("Requirement_NoZone"),
                            Text(met ? "Requirement_Unlocked" : "Requirement_Locked"));
    }
    // Every journey's lock checks the accessory, the autopilot included, so its row always shows: a
    // journey is never locked for a reason the player cannot read.
    if (auto* row = m_RequirementAccessoryElement.Get())
    {
        const bool met = requirement.IsAccessoryMet();
        // The requirement's own key wins when it is set and has a translation. Otherwise the key
        // is built from the accessory type: a type named Radar would give "Accessory_Radar", so
        // each type that can be required needs such an entry.
        const std::string name =
            !requirement.m_AccessoryKey.empty() &&
                    Engine::Localization::Instance().HasKey(requirement.m_AccessoryKey)
                ? Text(requirement.m_AccessoryKey)
                : Text(std::string("Accessory_") + Data::EnumerationNames::Name(requirement.m_AccessoryType));
        row->Initialization(!met, name, Text(met ? "Requirement_OnBoard" : "Requirement_NotOnBoard"));
        // Shown explicitly, in case the row was hidden before; the other four rows keep the active
        // state they have.
        row->GetGameObject().SetActive(true);
    }
}

} // namespace Brelto::Tidewake::Interfaces
