#pragma once

#include "engine/Core/Ref.h"
#include "game/Patterns/SingletonComponent.h"

namespace Brelto::Tidewake::Data
{

// Declarations are enough here because the header names the managers only as pointers and Ref
// arguments. Code that calls into a manager has to include that manager's own header.
class SavePlayerManager;
class SaveBoatManager;
class SaveJourneyManager;
class SaveCustomizationManager;
class SaveTutorialManager;
class SaveGeneralShopManager;
class SaveMissionManager;
class SaveAnalyticsManager;

// Root of the saved state: owns the eight save managers and loads them in a fixed order.
class SaveManager : public Patterns::SingletonComponent<SaveManager>
{
public:
    // Carries the eight pointers into SetManagers by name, so that they cannot be mixed up as
    // positional arguments could. It owns nothing, and members that are not filled in stay null.
    struct Managers
    {
        SavePlayerManager* m_SavePlayerManager = nullptr;
        SaveBoatManager* m_SaveBoatManager = nullptr;
        SaveJourneyManager* m_SaveJourneyManager = nullptr;
        SaveCustomizationManager* m_SaveCustomizationManager = nullptr;
        SaveTutorialManager* m_SaveTutorialManager = nullptr;
        SaveGeneralShopManager* m_SaveGeneralShopManager = nullptr;
        SaveMissionManager* m_SaveMissionManager = nullptr;
        SaveAnalyticsManager* m_SaveAnalyticsManager = nullptr;
    };

    // The scene wires the save managers (components on the save root's object) before it wakes.
    void SetManagers(const Managers& managers);
    // Adds the eight save managers to this object and wires them.
    void CreateManagers();

    // Calling this again reads the preferences anew and replaces what the managers hold in memory.
    void InitializeAllPreferences();
    void Initialization() { InitializeAllPreferences(); }

    // Each getter asks its Ref anew and may return null, for instance before the managers are
    // wired, so test the result as InitializeAllPreferences does.
    SavePlayerManager* _SavePlayerManager() const { return m_SavePlayerManager.Get(); }
    SaveBoatManager* _SaveBoatManager() const { return m_SaveBoatManager.Get(); }
    SaveJourneyManager* _SaveJourneyManager() const { return m_SaveJourneyManager.Get(); }
    SaveCustomizationManager* _SaveCustomizationManager() const { return m_SaveCustomizationManager.Get(); }
    SaveTutorialManager* _SaveTutorialManager() const { return m_SaveTutorialManager.Get(); }
    SaveGeneralShopManager* _SaveGeneralShopManager() const { return m_SaveGeneralShopManager.Get(); }
    SaveMissionManager* _SaveMissionManager() const { return m_SaveMissionManager.Get(); }
    SaveAnalyticsManager* _SaveAnalyticsManager() const { return m_SaveAnalyticsManager.Get(); }

private:
    // Set only by SetManagers. A new manager needs a Ref here, a member in Managers, a getter, and
    // a line each in SetManagers, CreateManagers and InitializeAllPreferences.
    Engine::Ref<SavePlayerManager> m_SavePlayerManager;
    Engine::Ref<SaveBoatManager> m_SaveBoatManager;
    Engine::Ref<SaveJourneyManager> m_SaveJourneyManager;
    Engine::Ref<SaveCustomizationManager> m_SaveCustomizationManager;
    Engine::Ref<SaveTutorialManager> m_SaveTutorialManager;
    Engine::Ref<SaveGeneralShopManager> m_SaveGeneralShopManager;
    Engine::Ref<SaveMissionManager> m_SaveMissionManager;
    Engine::Ref<SaveAnalyticsManager> m_SaveAnalyticsManager;
};

// The running game's records, or nullptr while there is no save manager (a tool or test that loads none).
inline SavePlayerManager* SavedPlayer()
{
    auto* save = SaveManager::Instance();
    return save != nullptr ? save->_SavePlayerManager() : nullptr;
}
inline SaveBoatManager* SavedBoats()
{
    auto* save = SaveManager::Instance();
    return save != nullptr ? save->_SaveBoatManager() : nullptr;
}
inline SaveCustomizationManager* SavedCustomizations()
{
    auto* save = SaveManager::Instance();
    return save != nullptr ? save->_SaveCustomizationManager() : nullptr;
}
inline SaveTutorialManager* SavedTutorial()
{
    auto* save = SaveManager::Instance();
    return save != nullptr ? save->_SaveTutorialManager() : nullptr;
}
inline SaveMissionManager* SavedMissions()
{
    auto* save = SaveManager::Instance();
    return save != nullptr ? save->_SaveMissionManager() : nullptr;
}

} // namespace Brelto::Tidewake::Data
