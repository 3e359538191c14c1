#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/Kit/BaseInterface.h"

#include <vector>

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;
class Compass;
class InGameTransition;
class LevelFooterController;
class ProfilButton;
class LevelHeaderController;
class MainActionController;

// The voyage screen: the distance band at the top, the action bar and its panel, and the footer with the
// speed, lamps, weather, compass and camera switch. It follows the voyage through its events and hands the
// final values to the result screen, which pays them before it shows.
class LevelCanvas : public BaseInterface
{
public:
    // Lays the screen out with the kit (in LevelCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);

    Engine::Ref<Engine::GameObject> m_InGameContent;
    Engine::Ref<InGameTransition> m_ShowInGameTransition;
    Engine::Ref<InGameTransition> m_HideInGameTransition;
    Engine::Ref<LevelHeaderController> m_LevelHeaderController;
    Engine::Ref<MainActionController> m_MainActionController;
    Engine::Ref<LevelFooterController> m_LevelFooterController;
    // The compass of the top band, which the footer turns.
    Engine::Ref<Compass> m_CompassTarget;
    // Under the compass: the way to the settings during the voyage.
    Engine::Ref<ProfilButton> m_SettingsButton;

    void Show() override;
    void Hide() override;
    void Update() override;

    void ManageInGame(bool isActive);
    void LevelGameplayData_OnValueInitialized(float miles, float speed);
    void LevelGameplayData_OnFinished(bool win);
    void LevelGameplayData_OnSendValue(bool win, float travelledDistance, float fuelUsed);
    void LevelGameplayData_OnLevelClosed(bool win);

    bool IsLocked() const { return m_IsLock; }

private:
    bool m_IsLock = true;
    std::vector<Engine::Subscription> m_Subscriptions;
};

} // namespace Brelto::Tidewake::Interfaces
