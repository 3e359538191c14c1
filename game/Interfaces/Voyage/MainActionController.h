#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

#include <vector>

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Gameplay
{
struct VoyageSnapshot;
}

namespace Brelto::Tidewake::Interfaces
{

class AccessoryAction;
class EnginesAction;
class FrontSailAction;
class MainAction;
class MainActionButton;
class MainActionTransition;
class MainSailAction;
class SOSAction;
class SailTrimReadout;
class StructureAction;
class WeatherAction;

// The voyage's action bar and the panel it slides up: one panel at a time, opened by its button and closed
// by the same button or the close button; a press on another button swaps the panel in place.
class MainActionController : public Engine::Component
{
public:
    static constexpr float CONTENT_HIDE_POSITION_Y = -850.0f;

    Engine::Ref<MainActionTransition> m_ShowMainActionTransition;
    Engine::Ref<MainActionTransition> m_HideMainActionTransition;
    Engine::Ref<Engine::GameObject> m_Root;
    Engine::Ref<MainSailAction> m_MainSailAction;
    Engine::Ref<FrontSailAction> m_FrontSailAction;
    Engine::Ref<WeatherAction> m_WeatherAction;
    Engine::Ref<EnginesAction> m_EnginesAction;
    Engine::Ref<StructureAction> m_StructureAction;
    Engine::Ref<AccessoryAction> m_AccessoryAction;
    Engine::Ref<SOSAction> m_SOSAction;
    Engine::Ref<Engine::GameObject> m_CloseMainActionRoot;
    // The speed and the trim's share over an open sail panel.
    Engine::Ref<SailTrimReadout> m_SailTrimReadout;

    // The voyage screen is shown.
    void Initialization();
    // Once per frame while the voyage runs.
    void ManualUpdate();
    // The voyage is over: the panel goes down and every panel closes.
    void Finished();
    // The voyage screen is hidden: every element writes its condition back.
    void Stop();
    // The parts' conditions written to the boat's record while the voyage goes on.
    void SaveConditions();
    // The settings of the sails and engines, read into and applied from a kept voyage.
    void CaptureSettings(Gameplay::VoyageSnapshot& snapshot) const;
    void RestoreSettings(const Gameplay::VoyageSnapshot& snapshot);

    // A press on an action button (or the close button, with the selected button).
    void SelectNewMainAction(MainActionButton* button, MainAction* action);
    void CloseMainActionButton_OnButtonClicked();
    void Instance_OnOutOfFuel();

    MainAction* CurrentMainAction() const { return m_MainAction.Get(); }
    MainActionButton* CurrentMainActionButton() const { return m_MainActionButton.Get(); }
    bool IsOpen() const { return m_IsOpen; }
    bool IsAnimated() const { return m_IsAnimated; }

private:
    std::vector<MainAction*> Actions() const;
    void CloseMainAction();
    void ResetAction();
    void StopRunningTransition();
    void OnShowEnd();
    void FrameTrimmedSail();
    void TrackTrim();

    Engine::Ref<MainActionButton> m_MainActionButton;
    Engine::Ref<MainAction> m_MainAction;
    bool m_IsOpen = false;
    bool m_IsAnimated = false;
    // The sail the camera frames: 0 none, 1 the main, 2 the front sails.
    int m_FramedSail = 0;
    std::vector<Engine::Subscription> m_Subscriptions;
};

} // namespace Brelto::Tidewake::Interfaces
