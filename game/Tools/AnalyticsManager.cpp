/*
 * Applies the player's consent to the analytics backend and forwards events to it. It also turns
 * three saved flags into events, each carrying the saved journey count and two of them the boat
 * ID. The save managers are fetched on each call and may be null: the consent methods then still
 * reach the backend, whereas the flag pass does nothing.
 */
#include "game/Tools/AnalyticsManager.h"

#include "game/Boats/BoatSelector.h"
#include "game/Data/SaveAnalyticsManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"

namespace Brelto::Tidewake::Tools
{

namespace
{
Data::SaveManager* Save()
{
    return Data::SaveManager::Instance();
}
} // namespace

void AnalyticsManager::ManageAnalytics(bool isActive, bool save)
{
    // With save false only the backend changes, so a consent that is already stored can be applied
    // without writing it again.
    if (save && Save() != nullptr && Save()->_SavePlayerManager() != nullptr)
    {
        Save()->_SavePlayerManager()->SetAnalytics(isActive);
    }
    auto& service = Engine::Analytics::Backend();
    if (isActive)
    {
        service.StartDataCollection();
    }
    else
    {
        service.StopDataCollection();
    }
}

void AnalyticsManager::DeleteAnalytics()
{
    if (Save() != nullptr && Save()->_SavePlayerManager() != nullptr)
    {
        Save()->_SavePlayerManager()->SetAnalytics(false);
    }
    auto& service = Engine::Analytics::Backend();
    // Collection stops ahead of the deletion request, so that no new event is gathered behind it.
    service.StopDataCollection();
    service.RequestDataDeletion();
}

void AnalyticsManager::SendCustomEvent(const std::string& nameEvent,
                                       const Engine::AnalyticsParameters& parameters)
{
    Engine::Analytics::Backend().RecordEvent(nameEvent, parameters);
}

float AnalyticsManager::SailingCount()
{
    const auto* journeys = Save() != nullptr ? Save()->_SaveJourneyManager() : nullptr;
    return journeys != nullptr ? journeys->JourneyCount() : 0.0f;
}

void AnalyticsManager::ManageSpecificEventsWithParameters()
{
    auto* flags = Save() != nullptr ? Save()->_SaveAnalyticsManager() : nullptr;
    if (flags == nullptr)
    {
        return;
    }
    const auto* selector = Boats::BoatSelector::Instance();
    // Without a selector the events still go out, with -1 as the boat.
    const int boatID = selector != nullptr ? selector->BoatID() : -1;
    // Only the value 1 counts as pending. The flag is cleared before the event is sent, so the
    // next pass does not report it again.
    if (flags->_HasRepairedElement() == 1)
    {
        flags->ManageHasRepairedElement(false);
        SendCustomEvent(ANALYTICS_HAS_REPAIRED_ELEMENT_EVENT_NAME,
                        {{ANALYTICS_SAILING_COUNT_PARAMETER_NAME, SailingCount()}});
    }
    if (flags->_HasImprovedElement() == 1)
    {
        flags->ManageHasImprovedElement(false);
        SendCustomEvent(ANALYTICS_HAS_IMPROVED_ELEMENT_EVENT_NAME,
                        {{ANALYTICS_SAILING_COUNT_PARAMETER_NAME, SailingCount()},
                         {ANALYTICS_BOAT_ID_PARAMETER_NAME, boatID}});
    }
    // The three checks are independent, so one call can send up to three events.
    if (flags->_AllElementImproved() == 1)
    {
        flags->ManageAllElementImproved(false);
        SendCustomEvent(ANALYTICS_HAS_ALL_ELEMENT_IMPROVED_EVENT_NAME,
                        {{ANALYTICS_SAILING_COUNT_PARAMETER_NAME, SailingCount()},
                         {ANALYTICS_BOAT_ID_PARAMETER_NAME, boatID}});
    }
}

} // namespace Brelto::Tidewake::Tools
