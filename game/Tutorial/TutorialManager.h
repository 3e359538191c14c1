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
class GameObject;
} // namespace Engine
namespace Brelto::Tidewake::Interfaces
{
class BaseInterface;
class BaseInterfaceButton;
} // namespace Brelto::Tidewake::Interfaces

namespace Brelto::Tidewake::Tutorial
{

class TutorialCanvas;

// Guides a new player the first time each screen matters. The tutorials are content: a fixed sequence
// played in order, each tied to a screen, plus optional ones that play once. A step shows a message and/or
// points at a button (the only one of the screens it takes over that works), may lock the touch controls,
// and ends when its trigger fires. Triggers are named: "Button_<Class>" (a button of that class pressed),
// "Screen_<Canvas>" (that screen shown and settled), "NextMessage" (the message's arrow), "BoatOwned",
// "Drag" and "Pinch" (the player dragged or pinched the game area enough since the step began), and any
// name the game fires with FireTrigger. A finished tutorial never plays again.
//
// A step on screen never traps the player: it takes its screen over (only its button, the controls of its
// area and the message's arrow answer) only while that button is there and a press reaches it and its area
// shows, and no longer once the button was
// pressed without the step ending; a popup over it puts the step aside (message and pointer hidden, every
// press free) until the popup closes, unless the step points into that popup; its message moves out of
// the way of what it points at; the pointer hides while its target is covered. At sea, a step with a
// message stops the clock, the fuel and the wear until it ends.
class TutorialManager : public Patterns::SingletonComponent<TutorialManager>
{
public:
    static constexpr const char* NEXT_MESSAGE_TRIGGER = "NextMessage";
    static constexpr const char* DRAG_TRIGGER = "Drag";
    static constexpr const char* PINCH_TRIGGER = "Pinch";
    // Seconds after its button was pressed that a step still on screen stops holding its screen: the
    // press did not move the player on (a purchase refused), so every other way must be open.
    static constexpr float TAKE_OVER_RELEASE_SECONDS = 2.0f;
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
    // Whether a press on `hit` (the topmost target under the finger) may land now.
    bool AllowsPress(const Engine::GameObject& hit) const;
    bool IsTakingOver() const { return m_TakingOver; }
    // A popup lies over the step on screen, which waits, hidden, until it closes.
    bool IsSetAside() const { return m_SetAside; }
    bool IsVoyagePaused() const { return m_VoyagePaused; }
    // The step on screen keeps the touch controls of the game area still.
    bool AreControlsLocked() const { return m_ControlsLocked; }
    // The controls a finger could press now (the step lets the press land, and nothing but the message
    // lies over their middle) whose rectangle the shown message overlaps; none when no message shows.
    std::vector<const Interfaces::BaseInterfaceButton*> ControlsUnderMessage() const;

protected:
    void TearDown() override;

private:
    TutorialTriggerScriptableObject& Trigger(const std::string& name);
    void LaunchNextTutorial();
    void ShowTutorial();
    void StepTriggered();
    // Hides the step on screen and gives its screens and the controls back.
    void EndStep();
    // The player left the screen of the step on screen by another way than the one it points to, or went
    // from there to another screen than the one the next step waits for: the step is put away and its
    // element plays again from its first step the next time its screen shows.
    void PutAwayStepLeftBehind(Data::CanvasType current);
    void Listen(const std::string& name, bool isWait);
    // Runs a step's callbacks; `giftKey` names the step and the moment, so that its gift of coins is given
    // once in the saved game however often the step plays again.
    void RunActions(const std::vector<std::string>& actions, int giftKey);
    void RecordProgress(const TutorialElement& element);
    void PollConditions();
    // The shipyard's tutorial is for a player without a boat: one who has a boat already passes it.
    void SkipShipyardWhenABoatIsOwned();
    // Every frame: what the step on screen points at, whether it holds its screen, where its message sits.
    void UpdateGuidance();
    void PauseVoyage(bool paused);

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
    Engine::Ref<Engine::GameObject> m_Target;
    Engine::Ref<Engine::GameObject> m_Area;
    bool m_TakingOver = false;
    bool m_SetAside = false;
    bool m_VoyagePaused = false;
    // Seconds since the button of the step on screen was pressed; below zero while it was not.
    float m_SinceTargetPressed = -1.0f;
};

} // namespace Brelto::Tidewake::Tutorial
