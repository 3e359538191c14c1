/*
 * Connects the eight save managers to one root and starts their loading. The references are filled
 * by SetManagers, either with managers the scene already has or with those CreateManagers adds,
 * and InitializeAllPreferences then walks through them. Wiring therefore has to come before
 * loading: a manager that is not wired yet is passed over and keeps its default values.
 */
#include "game/Data/SaveManager.h"

#include "game/Data/SaveAnalyticsManager.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveCustomizationManager.h"
#include "game/Data/SaveGeneralShopManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveMissionManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Data/SaveTutorialManager.h"

namespace Brelto::Tidewake::Data
{

// Replaces all eight references at once. To change one manager, fill in the other seven as well,
// since a member left out is passed on as null.
void SaveManager::SetManagers(const Managers& managers)
{
    m_SavePlayerManager = Engine::RefTo(managers.m_SavePlayerManager);
    m_SaveBoatManager = Engine::RefTo(managers.m_SaveBoatManager);
    m_SaveJourneyManager = Engine::RefTo(managers.m_SaveJourneyManager);
    m_SaveCustomizationManager = Engine::RefTo(managers.m_SaveCustomizationManager);
    m_SaveTutorialManager = Engine::RefTo(managers.m_SaveTutorialManager);
    m_SaveGeneralShopManager = Engine::RefTo(managers.m_SaveGeneralShopManager);
    m_SaveMissionManager = Engine::RefTo(managers.m_SaveMissionManager);
    m_SaveAnalyticsManager = Engine::RefTo(managers.m_SaveAnalyticsManager);
}

// AddComponent returns a reference to the new component, and its address goes into the bundle.
// Ending in SetManagers keeps a single place where the references are set.
void SaveManager::CreateManagers()
{
    auto& object = GetGameObject();
    Managers managers;
    managers.m_SavePlayerManager = &object.AddComponent<SavePlayerManager>();
    managers.m_SaveBoatManager = &object.AddComponent<SaveBoatManager>();
    managers.m_SaveJourneyManager = &object.AddComponent<SaveJourneyManager>();
    managers.m_SaveCustomizationManager = &object.AddComponent<SaveCustomizationManager>();
    managers.m_SaveTutorialManager = &object.AddComponent<SaveTutorialManager>();
    managers.m_SaveGeneralShopManager = &object.AddComponent<SaveGeneralShopManager>();
    managers.m_SaveMissionManager = &object.AddComponent<SaveMissionManager>();
    managers.m_SaveAnalyticsManager = &object.AddComponent<SaveAnalyticsManager>();
    SetManagers(managers);
}

// Runs the loaders one after another, so a loader can rely only on those above it having finished.
// Each is tested for null first, so a root with some managers absent still loads the rest. Three
// of the managers call their loader InitializeAllPreferences, the others InitializePreferences.
void SaveManager::InitializeAllPreferences()
{
    if (auto* player = m_SavePlayerManager.Get())
    {
        player->InitializeAllPreferences();
    }
    if (auto* boats = m_SaveBoatManager.Get())
    {
        boats->InitializePreferences();
    }
    if (auto* journeys = m_SaveJourneyManager.Get())
    {
        journeys->InitializePreferences();
    }
    if (auto* customization = m_SaveCustomizationManager.Get())
    {
        customization->InitializeAllPreferences();
    }
    if (auto* tutorial = m_SaveTutorialManager.Get())
    {
        tutorial->InitializeAllPreferences();
    }
    if (auto* shop = m_SaveGeneralShopManager.Get())
    {
        shop->InitializePreferences();
    }
    if (auto* missions = m_SaveMissionManager.Get())
    {
        missions->InitializePreferences();
    }
    if (auto* analytics = m_SaveAnalyticsManager.Get())
    {
        analytics->InitializePreferences();
    }
}

} // namespace Brelto::Tidewake::Data
