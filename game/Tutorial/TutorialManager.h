#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"
#include "game/Patterns/SingletonComponent.h"
#include "game/Tutorial/TutorialElement.h"
#include "game/Tutorial/TutorialStep.h"
#include "game/Tutorial/TutorialTriggerScriptableObject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class AssetDatabase;
}
namespace Brelto::Tidewake::Interfaces
{
class BaseInterface;
}

namespace Brelto::Tidewake::Tutorial
{

class TutorialCanvas;

// Guides a new player the first time each screen matters. The tutorials are content: a fixed sequence
// played in order, each tied to a screen, plus optional ones that play once. A step shows a message and/or
// points at a button (the only one of the screens it takes over that works), may lock the touch controls,
// and ends when its trigger fires. Triggers are named: "Button_<Class>" (a button of that class pressed),
// "Screen_<Canvas>" (that screen shown and settled), "NextMessage" (the message's arrow), "BoatOwned", and
// any name the game fires with FireTrigger. A finished tutorial never plays again.
class TutorialManager : public Patterns::SingletonComponent<TutorialManager>
{
public:
    static constexpr const char* NEXT_MESSAGE_TRIGGER = "NextMessage";
    // Seconds a screen must have been shown before it counts as settled.
    static constexpr float SETTLE_SECONDS = 0.3f;

    // Reads every tutorial asset, in name order; throws Engine::AssetError.
    void Load(const Engine::AssetDatabase& assets);

    Engine::Ref<TutorialCanvas> m_TutorialCanvas;
    std::vector<TutorialElement> m_TutorialElements;

    void Initialization();
    // Starts the first element tied to `step` when it may play now; at most one element is current.
    void PlayTutorial(TutorialStep step);
    // Fires the named trigger (it does nothing unless a step listens to it).
    void FireTrigger(const std::string& name);
    void ResetWeatherToken();
    // Whether content may name `action` as a step's start or end callback: "ResetWeatherToken",
    // "ValidateHasFinishedTutorial", or "GiveSoftCurrency N" (N coins, from 1: the harbour's gift that pays
    // for the first improvement).
    static bool IsAction(const std::string& action);
    // Records every tutorial as played, as for a player who has been through them all.
    void MarkAllPlayed();

    void Update() override;

    bool IsPlaying() const { return m_CurrentTutorialType != nullptr || m_IsWaiting; }
    int CurrentOrderID() const { return m_CurrentOrderID; }
    const TutorialType* CurrentTutorialType() const { return m_CurrentTutorialType; }
    // The trigger the current step (or the step waiting to show) listens to; empty when none.
    const std::string& ListenedTrigger() const { return m_ListenedTrigger; }

protected:
    void TearDown() override;

private:
    TutorialTriggerScriptableObject& Trigger(const std::string& name);
    void LaunchNextTutorial();
    void ShowTutorial();
    void StepTriggered();
    // Hides the step on screen and gives its screens and the controls back.
    void EndStep();
    // The player left the screen of the step on screen by another way than the one it points to: the step
    // is put away and its element plays again from its first step the next time its screen shows.
    void PutAwayStepLeftBehind(Data::CanvasType current);
    void Listen(const std::string& name, bool isWait);
    // Runs a step's callbacks; `giftKey` names the step and the moment, so that its gift of coins is given
    // once in the saved game however often the step plays again.
    void RunActions(const std::vector<std::string>& actions, int giftKey);
    void RecordProgress(const TutorialElement& element);
    void PollConditions();
    // The shipyard's tutorial is for a player without a boat: one who has a boat already passes it.
    void SkipShipyardWhenABoatIsOwned();

    int m_CurrentOrderID = 0;
    int m_CurrentRandomID = 0;
    TutorialElement* m_CurrentTutorialElement = nullptr;
    // The current step's place (its tutorial's order, its sub-element, its position) as a gift key.
    int m_CurrentStepKey = 0;
    // The element whose step is on screen (it stays set after its last step was launched).
    TutorialElement* m_PlayingElement = nullptr;
    const TutorialType* m_CurrentTutorialType = nullptr;
    std::vector<Interfaces::BaseInterface*> m_CurrentInterfaces;
    bool m_ControlsLocked = false;
    bool m_IsRandom = false;
    bool m_IsWaiting = false;
    std::string m_ListenedTrigger;
    std::map<std::string, std::unique_ptr<TutorialTriggerScriptableObject>> m_Triggers;
    Engine::Subscription m_TriggerSubscription;
    Engine::Subscription m_NextMessageSubscription;
    Engine::Subscription m_ButtonSubscription;
    Data::CanvasType m_SettlingCanvas = Data::CanvasType::Null;
    // The screen the step on screen was shown over.
    Data::CanvasType m_ShownOver = Data::CanvasType::Null;
    float m_SettledTime = 0.0f;
    bool m_SettledFired = false;
};

} // namespace Brelto::Tidewake::Tutorial
