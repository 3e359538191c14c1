/*
 * Runs the tutorials one step at a time, moved along by named triggers. PollConditions waits until
 * a screen has settled and offers its tutorials to PlayTutorial; LaunchNextTutorial opens a step,
 * Listen arms the single trigger it waits for, and StepTriggered closes it and either opens the
 * next or records the progress. On every Update, UpdateGuidance works out afresh what may be
 * pressed, where the message may lie and whether the voyage is held. Load must come before a
 * tutorial can be found, and Initialization before buttons, drags and pinches are heard. Progress
 * is recorded only after the last step, so a tutorial left halfway starts again at its first.
 */
#include "game/Tutorial/TutorialManager.h"

#include "engine/Assets/AssetDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/Time/Time.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "game/Controls/ControlManager.h"
#include "game/Data/Currencies.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Data/SaveTutorialManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Interfaces/Kit/BaseInterface.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Voyage/MainAction.h"
#include "game/Tools/AnalyticsManager.h"
#include "game/Tutorial/IndicatorController.h"
#include "game/Tutorial/MessageElement.h"
#include "game/Tutorial/NextMessageButton.h"
#include "game/Tutorial/TutorialCanvas.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace Brelto::Tidewake::Tutorial
{

namespace
{
// The trailing space belongs to the prefix: from_chars does not skip blanks, so the number has to
// start right after it.
constexpr std::string_view GIVE_SOFT_CURRENCY = "GiveSoftCurrency ";

// The coins of a "GiveSoftCurrency N" action, or nothing for any other text.
std::optional<int> GiftOf(std::string_view action)
{
    if (!action.starts_with(GIVE_SOFT_CURRENCY))
    {
        return std::nullopt;
    }
    const std::string_view number = action.substr(GIVE_SOFT_CURRENCY.size());
    int coins = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), coins);
    // The whole rest must be one positive int. "GiveSoftCurrency 250" gives 250; "250x" stops
    // before the end, "0" is below 1, and an empty or overflowing number sets the error, so these
    // give nothing.
    if (error != std::errc() || end != number.data() + number.size() || coins < 1)
    {
        return std::nullopt;
    }
    return coins;
}
using Data::CanvasType;

// Whether `object` is `ancestor` or lies inside it.
bool IsInside(const Engine::GameObject& object, const Engine::GameObject& ancestor)
{
    // Climbs the transform parents and compares addresses, starting with the object itself, which
    // therefore counts as inside itself.
    for (const Engine::GameObject* at = &object; at != nullptr;)
    {
        if (at == &ancestor)
        {
            return true;
        }
        const Engine::Transform* parent = at->GetTransform().GetParent();
        at = parent != nullptr ? &parent->GetGameObject() : nullptr;
    }
    return false;
}

// The screen names triggers use, and the tutorials each screen tries when it shows, in order.
struct ScreenTutorials
{
    CanvasType m_Canvas;
    // Completes the trigger name "Screen_" + m_Name, so a change here must be matched in the
    // tutorial data that waits for it.
    const char* m_Name;
    // The order matters: once one of these has started, PlayTutorial refuses the ones after it.
    std::vector<TutorialStep> m_Steps;
};
// Built once, on the first call. Screens with an empty list still matter: their trigger fires when
// they settle, and PutAwayStepLeftBehind counts them as known screens.
const std::vector<ScreenTutorials>& Screens()
{
    static const std::vector<ScreenTutorials> screens{
        {CanvasType::Hangar,
         "Hangar",
         {TutorialStep::BoatShop, TutorialStep::BeforeFirstSailing, TutorialStep::Maintenance,
          TutorialStep::Improvement}},
        {CanvasType::World, "World", {TutorialStep::World}},
        {CanvasType::Mission, "Mission", {TutorialStep::Mission}},
        {CanvasType::Win, "Win", {TutorialStep::Win}},
        {CanvasType::Lose, "Lose", {TutorialStep::Lose}},
        {CanvasType::Maintenance, "Maintenance", {}},
        {CanvasType::Improvement, "Improvement", {}},
        {CanvasType::Customization, "Customization", {}},
        {CanvasType::BoatShop, "BoatShop", {}},
        {CanvasType::GeneralShop, "GeneralShop", {}},
        {CanvasType::Destination, "Destination", {}},
        {CanvasType::Overview, "Overview", {}},
        {CanvasType::Level, "Level", {}},
    };
    return screens;
}

} // namespace

// Must not run while a tutorial plays: the current element and step are pointers into this vector,
// and clearing it would leave them dangling.
void TutorialManager::Load(const Engine::AssetDatabase& assets)
{
    m_TutorialElements.clear();
    auto assetsOfType = assets.DataOfType(TutorialElement::ASSET_TYPE);
    // Sorted by name so that the outcome does not hang on the order of the database: if two
    // elements share a step, PlayTutorial takes the first.
    std::sort(assetsOfType.begin(), assetsOfType.end(),
              [](const auto* a, const auto* b) { return a->m_Name < b->m_Name; });
    for (const auto* asset : assetsOfType)
    {
        m_TutorialElements.push_back(TutorialElement::Load(Engine::AssetReader(*asset)));
    }
}

// Makes the trigger on first request. It is held by unique_ptr, so its address stays the same as
// the map grows; the callback in Listen keeps a reference to it.
TutorialTriggerScriptableObject& TutorialManager::Trigger(const std::string& name)
{
    auto& trigger = m_Triggers[name];
    if (!trigger)
    {
        trigger = std::make_unique<TutorialTriggerScriptableObject>(name);
    }
    return *trigger;
}

// Drops whatever was playing and returns to the saved place in the sequence, or to 0 without a
// save, then hooks the manager up to the buttons, the controls and the press filter.
void TutorialManager::Initialization()
{
    const auto* saved = Data::SavedTutorial();
    m_CurrentOrderID = saved != nullptr ? saved->_TutorialOrderID() : 0;
    m_CurrentRandomID = 0;
    m_CurrentTutorialElement = nullptr;
    m_PlayingElement = nullptr;
    m_CurrentTutorialType = nullptr;
    m_CurrentInterfaces.clear();
    m_ControlsLocked = false;
    m_IsWaiting = false;
    m_TriggerSubscription.Reset();
    m_ListenedTrigger.clear();
    if (auto* canvas = m_TutorialCanvas.Get())
    {
        canvas->Show();
        canvas->HideAll();
    }
    m_Target = {};
    m_TakingOver = false;
    m_SetAside = false;
    // Negative means that the target has not been pressed during this step; from 0 up it is the
    // seconds since the press.
    m_SinceTargetPressed = -1.0f;
    PauseVoyage(false);
    m_NextMessageSubscription =
        NextMessageButton::OnButtonClicked.Subscribe([this] { FireTrigger(NEXT_MESSAGE_TRIGGER); }, this);
    m_ButtonSubscription = Interfaces::BaseInterfaceButton::OnAnyButtonClicked.Subscribe(
        [this](const std::string& className)
        {
            // Noted before the trigger fires, because firing can end this step and open the next
            // within the call. The comparison afterwards keeps a press that ended one step from
            // starting the release clock of the next, which may point at the same button class.
            const TutorialType* step = m_CurrentTutorialType;
            FireTrigger("Button_" + className);
            if (step != nullptr && step == m_CurrentTutorialType && step->m_HasIndicator &&
                step->m_Indicator.m_Button == className && m_SinceTargetPressed < 0.0f)
            {
                m_SinceTargetPressed = 0.0f;
            }
        },
        this);
    if (auto* controls = Controls::ControlManager::Instance())
    {
        // These handlers and the press filter capture this manager, so TearDown has to take them
        // out again.
        controls->m_MoveTrigger = [this]
        {
            FireTrigger(DRAG_TRIGGER);
        };
        controls->m_ZoomTrigger = [this]
        {
            FireTrigger(PINCH_TRIGGER);
        };
    }
    if (auto* events = Engine::UI::EventSystem::Current())
    {
        events->m_PressFilter = [this](const Engine::GameObject& hit)
        {
            return AllowsPress(hit);
        };
    }
}

// Starts a tutorial only when it is due: nothing else is playing, and it is either an optional one
// not yet played or the next of the sequence. With m_CurrentOrderID at 2, an element of order 3 is
// refused until element 2 has been recorded.
void TutorialManager::PlayTutorial(TutorialStep step)
{
    if (m_CurrentTutorialElement != nullptr || IsPlaying())
    {
        return;
    }
    const auto found = std::find_if(m_TutorialElements.begin(), m_TutorialElements.end(),
                                    [step](const TutorialElement& e) { return e.m_TutorialStep == step; });
    if (found == m_TutorialElements.end())
    {
        return;
    }
    TutorialElement& element = *found;
    if (element.m_OrderID < 0)
    {
        // Without a save an optional tutorial does not start, as nothing could remember that it
        // was played.
        const auto* saved = Data::SavedTutorial();
        if (saved == nullptr || !saved->CanPlayTutorial(element.m_OrderID))
        {
            return;
        }
        // Tells RecordProgress to store the ID of this element instead of moving the sequence on.
        m_IsRandom = true;
        m_CurrentRandomID = element.m_OrderID;
    }
    else if (element.m_OrderID != m_CurrentOrderID)
    {
        return;
    }
    // The play counters live in the loaded element itself, so a run that was left halfway would
    // otherwise resume in its middle.
    element.m_CurrentOrderID = 0;
    for (auto& sub : element.m_TutorialSubElements)
    {
        sub.m_CurrentOrderID = 0;
    }
    // Two pointers, because they end at different times: the first is cleared as soon as the last
    // step has been launched, the second only when that step has ended, and it is what gets
    // recorded.
    m_CurrentTutorialElement = &element;
    m_PlayingElement = &element;
    m_ShownOver = CanvasType::Null;
    LaunchNextTutorial();
}

// Takes the next step and moves the counters on at once, so they already point past the step that
// is on screen.
void TutorialManager::LaunchNextTutorial()
{
    TutorialElement* element = m_CurrentTutorialElement;
    if (element == nullptr)
    {
        return;
    }
    // Sub-elements without steps are passed over.
    while (element->m_CurrentOrderID < static_cast<int>(element->m_TutorialSubElements.size()) &&
           element->m_TutorialSubElements[static_cast<std::size_t>(element->m_CurrentOrderID)]
               .m_TutorialTypes.empty())
    {
        ++element->m_CurrentOrderID;
    }
    if (element->m_CurrentOrderID >= static_cast<int>(element->m_TutorialSubElements.size()))
    {
        m_CurrentTutorialElement = nullptr;
        return;
    }
    auto& sub = element->m_TutorialSubElements[static_cast<std::size_t>(element->m_CurrentOrderID)];
    // Computed before the counter moves. Order 3, sub-element 1, step 2 gives (3 * 100 + 1) * 100
    // + 2 = 30102. Keys stay distinct as long as an element has at most 100 sub-elements and each
    // of those at most 100 steps.
    m_CurrentStepKey = (element->m_OrderID * 100 + element->m_CurrentOrderID) * 100 + sub.m_CurrentOrderID;
    const TutorialType& step = sub.m_TutorialTypes[static_cast<std::size_t>(sub.m_CurrentOrderID++)];
    // After the last step of a sub-element the element moves to the next one. With two steps, the
    // second call takes index 1, the counter becomes 2, and the sub-element counts as used up.
    if (sub.m_CurrentOrderID >= static_cast<int>(sub.m_TutorialTypes.size()))
    {
        ++element->m_CurrentOrderID;
    }
    m_CurrentTutorialType = &step;
    m_CurrentInterfaces.clear();
    if (auto* interfaces = Interfaces::InterfaceManager::Instance())
    {
        for (const CanvasType type : step.m_Interfaces)
        {
            if (auto* interface = interfaces->GetCanvas(type))
            {
                interface->StartTutorial();
                // Remembered so that EndStep gives back exactly the screens this step took over,
                // even if another is current by then.
                m_CurrentInterfaces.push_back(interface);
            }
        }
    }
    // Start actions use the doubled key and end actions the one after it, so step 30102 has gift
    // keys 60204 and 60205 and can give coins at both ends.
    RunActions(step.m_StartTutorial, m_CurrentStepKey * 2);
    m_ControlsLocked = step.m_LockControls;
    if (auto* controls = Controls::ControlManager::Instance())
    {
        controls->ManageControls(m_ControlsLocked);
    }
    // A step may first wait for a transition. Its screens are already taken over, its start
    // actions done and its control lock set, but no message or pointer shows, and UpdateGuidance
    // treats it as no step at all.
    if (!step.m_WaitTransitionTrigger.empty())
    {
        m_IsWaiting = true;
        Listen(step.m_WaitTransitionTrigger, true);
    }
    else
    {
        ShowTutorial();
    }
    // Looks ahead for steps not yet taken; empty sub-elements at the end do not count. Clearing
    // the element here tells StepTriggered that the step now running is the last.
    bool stepsLeft = false;
    for (std::size_t i = static_cast<std::size_t>(element->m_CurrentOrderID);
         i < element->m_TutorialSubElements.size(); ++i)
    {
        const auto& rest = element->m_TutorialSubElements[i];
        stepsLeft = stepsLeft || rest.m_CurrentOrderID < static_cast<int>(rest.m_TutorialTypes.size());
    }
    if (!stepsLeft)
    {
        m_CurrentTutorialElement = nullptr;
    }
}

// Only one trigger is listened to at a time, so the former subscription goes first. With isWait
// set the trigger brings the step on screen, otherwise it completes the step.
void TutorialManager::Listen(const std::string& name, bool isWait)
{
    m_TriggerSubscription.Reset();
    // Kept by name so that PollConditions and PutAwayStepLeftBehind can tell what is being waited
    // for.
    m_ListenedTrigger = name;
    if (name == DRAG_TRIGGER || name == PINCH_TRIGGER)
    {
        // Only a drag or a pinch made while the step waits for it counts.
        if (auto* controls = Controls::ControlManager::Instance())
        {
            controls->ResetTutorialValues();
        }
    }
    auto& trigger = Trigger(name);
    trigger.ManageLock(false);
    m_TriggerSubscription = trigger.OnEventTriggered.Subscribe(
        [this, isWait, &trigger]
        {
            // The lock, the subscription and the name are settled before moving on, because
            // ShowTutorial and StepTriggered can call Listen again; cleaning up afterwards would
            // wipe out the new subscription.
            trigger.ManageLock(true);
            m_TriggerSubscription.Reset();
            m_ListenedTrigger.clear();
            if (isWait)
            {
                m_IsWaiting = false;
                ShowTutorial();
            }
            else
            {
                StepTriggered();
            }
        },
        this);
}

// Puts the step on screen and only then listens for the trigger that completes it. A missing
// canvas, box or pointer is passed over, and the step can still be completed.
void TutorialManager::ShowTutorial()
{
    const TutorialType* step = m_CurrentTutorialType;
    if (step == nullptr)
    {
        return;
    }
    auto* canvas = m_TutorialCanvas.Get();
    if (const auto* interfaces = Interfaces::InterfaceManager::Instance())
    {
        // The screen this step belongs to: leaving it puts the step away, and a message over the
        // Level screen holds the voyage.
        m_ShownOver = interfaces->CurrentCanvasType();
    }
    m_SinceTargetPressed = -1.0f;
    if (step->m_HasIndicator && !step->m_Indicator.m_Button.empty())
    {
        // The one button of the screens taken over that works during the step.
        if (auto* button = IndicatorController::FindButton(
                GetGameObject().GetScene(), step->m_Indicator.m_Button, step->m_Indicator.m_ButtonIndex);
            button != nullptr && !m_CurrentInterfaces.empty())
        {
            button->EnableButton();
        }
    }
    if (canvas != nullptr)
    {
        if (step->m_HasMessage)
        {
            auto* box = step->m_Message.m_IsUp ? canvas->m_MessageUp.Get() : canvas->m_MessageDown.Get();
            if (box != nullptr)
            {
                box->Show(step->m_Message.m_Message, step->m_Message.m_CharacterIsOnTheRight,
                          step->m_Message.m_ShowMessageArrow, step->m_HasShowAnimation);
            }
        }
        if (step->m_HasIndicator)
        {
            if (auto* indicator = canvas->m_IndicatorController.Get())
            {
                // Only the z angle of the rotation is handed on; x and y have no effect here.
                indicator->Show(step->m_Indicator.m_IndicatorSprite, step->m_Indicator.m_Button,
                                step->m_Indicator.m_ButtonIndex, step->m_Indicator.m_PositionOffset,
                                step->m_Indicator.m_RotationOffset.z, step->m_Indicator.m_Size);
            }
        }
    }
    Listen(step->m_TutorialTrigger, false);
}

// Completes the running step: end actions, clean-up, then either the next step or, after the last
// one, the record of the progress.
void TutorialManager::StepTriggered()
{
    const TutorialType* step = m_CurrentTutorialType;
    if (step == nullptr)
    {
        return;
    }
    // Has to come before LaunchNextTutorial, which replaces m_CurrentStepKey; a gift would
    // otherwise be marked under the key of the next step.
    RunActions(step->m_EndTutorial, m_CurrentStepKey * 2 + 1);
    EndStep();
    if (m_CurrentTutorialElement != nullptr)
    {
        LaunchNextTutorial();
        return;
    }
    if (TutorialElement* element = std::exchange(m_PlayingElement, nullptr))
    {
        RecordProgress(*element);
    }
}

// Clean-up shared by steps that were completed and steps that were left behind. It touches neither
// the element pointers nor the saved progress; the callers see to those.
void TutorialManager::EndStep()
{
    // Cleared first, so that UpdateGuidance finds no step and lifts the press limit and the
    // voyage's pause at once instead of on the next Update.
    m_CurrentTutorialType = nullptr;
    UpdateGuidance();
    if (auto* canvas = m_TutorialCanvas.Get())
    {
        canvas->HideAll();
    }
    for (auto* interface : m_CurrentInterfaces)
    {
        if (interface->IsTutorial())
        {
            interface->EndTutorial();
        }
        // Comes after EndTutorial, so that a screen no longer active ends up with its buttons off.
        if (!interface->IsActive())
        {
            interface->DisableButtons();
        }
    }
    m_CurrentInterfaces.clear();
    if (m_ControlsLocked)
    {
        m_ControlsLocked = false;
        if (auto* controls = Controls::ControlManager::Instance())
        {
            controls->ManageControls(false);
        }
    }
}

// Drops a step whose screen has gone. End actions are not run and nothing is recorded, so the
// tutorial remains due and can start over. While there is no current screen nothing is decided.
void TutorialManager::PutAwayStepLeftBehind(CanvasType current)
{
    if (m_CurrentTutorialType == nullptr || current == CanvasType::Null || current == m_ShownOver)
    {
        return;
    }
    // A step that waits for this very screen (its trigger fires once the screen has settled) is not left.
    // One that waits to show is left only for another of the screens the tutorial knows: on the way to
    // the screen it waits for, the game may pass others (the loading screen).
    bool known = false;
    for (const auto& screen : Screens())
    {
        if (screen.m_Canvas == current && m_ListenedTrigger == std::string("Screen_") + screen.m_Name)
        {
            return;
        }
        known = known || screen.m_Canvas == current;
    }
    // While a step waits, m_ShownOver still holds the screen of the step before it; Null means
    // that none of this tutorial has been shown over a screen yet, so there is nothing to leave.
    if (m_IsWaiting && (!known || m_ShownOver == CanvasType::Null))
    {
        return;
    }
    // The trigger's own callback would have locked it, but that will not run any more.
    if (auto found = m_Triggers.find(m_ListenedTrigger); found != m_Triggers.end())
    {
        found->second->ManageLock(true);
    }
    m_TriggerSubscription.Reset();
    m_ListenedTrigger.clear();
    m_IsWaiting = false;
    EndStep();
    m_CurrentTutorialElement = nullptr;
    m_PlayingElement = nullptr;
    m_IsRandom = false;
    m_CurrentRandomID = 0;
}

// Optional tutorials are stored by their negative ID and leave the sequence alone; the others move
// it on.
void TutorialManager::RecordProgress(const TutorialElement& element)
{
    auto* saved = Data::SavedTutorial();
    if (m_IsRandom)
    {
        m_IsRandom = false;
        m_CurrentRandomID = 0;
        if (saved != nullptr)
        {
            saved->AddTutorialRandomID(element.m_OrderID);
        }
        return;
    }
    // The order only ever moves past the element that ended: an element ending again (its last step
    // reached once more) can neither skip the next one nor take the sequence back to its start.
    m_CurrentOrderID = std::max(m_CurrentOrderID, element.m_OrderID + 1);
    // Element 2 ending at order 2 gives 3, which is saved. If it ends again, max(3, 3) is still 3
    // and nothing is written.
    if (saved != nullptr && saved->_TutorialOrderID() != m_CurrentOrderID)
    {
        saved->ChangeTutorialOrderID(m_CurrentOrderID);
    }
}

// Accepts exactly the texts that RunActions carries out. Keep the two in step, because RunActions
// passes over unknown text without a sign.
bool TutorialManager::IsAction(const std::string& action)
{
    return action == "ResetWeatherToken" || action == "ValidateHasFinishedTutorial" ||
           GiftOf(action).has_value();
}

// Carries out the actions in order. The key names one end of one step, so that its gift can be
// marked as given.
void TutorialManager::RunActions(const std::vector<std::string>& actions, int giftKey)
{
    for (const std::string& action : actions)
    {
        if (const std::optional<int> coins = GiftOf(action))
        {
            // The gift's mark and its coins are committed together: a kill never gives it twice or loses it.
            Engine::PreferenceBatch batch;
            auto* save = Data::SaveManager::Instance();
            auto* tutorials = save != nullptr ? save->_SaveTutorialManager() : nullptr;
            // The mark decides about the coins: a tutorial that was left and is played again from
            // its first step does not pay twice. Without a tutorial save no coins are given.
            if (tutorials != nullptr && tutorials->AddGiftGiven(giftKey))
            {
                Data::Currencies::AddSoftCurrency(*coins);
            }
        }
        else if (action == "ResetWeatherToken")
        {
            ResetWeatherToken();
        }
        else if (action == "ValidateHasFinishedTutorial")
        {
            if (auto* analytics = Tools::AnalyticsManager::Instance())
            {
                analytics->ValidateHasFinishedTutorial();
            }
        }
    }
}

// The two halves are independent: the tokens need the library, the day needs the player's save,
// and either is passed over when its source is missing.
void TutorialManager::ResetWeatherToken()
{
    if (const auto* library = Game::LibraryManager::Instance())
    {
        Data::Currencies::AddWeatherTokenCurrency(library->m_WeatherTokenMaxCount, false);
    }
    auto* save = Data::SaveManager::Instance();
    if (auto* player = save != nullptr ? save->_SavePlayerManager() : nullptr)
    {
        player->ResetDay();
    }
}

// Counts every loaded tutorial as played without showing any. With orders 0, 1, 2 and -1, the
// sequence goes to 3 and -1 is stored as an optional one.
void TutorialManager::MarkAllPlayed()
{
    auto* saved = Data::SavedTutorial();
    for (const auto& element : m_TutorialElements)
    {
        if (element.m_OrderID < 0 && saved != nullptr)
        {
            saved->AddTutorialRandomID(element.m_OrderID);
        }
        // A negative order gives 0 at most, so optional elements cannot pull the sequence back.
        m_CurrentOrderID = std::max(m_CurrentOrderID, element.m_OrderID + 1);
    }
    if (saved != nullptr)
    {
        saved->ChangeTutorialOrderID(m_CurrentOrderID);
    }
}

// Only looks the trigger up and, unlike Trigger, never makes it, so the many button names that no
// step has asked for do not fill the map.
void TutorialManager::FireTrigger(const std::string& name)
{
    if (const auto found = m_Triggers.find(name); found != m_Triggers.end())
    {
        found->second->EventTrigger();
    }
}

void TutorialManager::Update()
{
    // Conditions come first as they can open or end a step; the guidance then fits the step that
    // is current after them.
    PollConditions();
    UpdateGuidance();
}

// Lists the buttons that could be used now but lie under a shown message box. The list is empty
// without a step or while the step is set aside for a popup.
std::vector<const Interfaces::BaseInterfaceButton*> TutorialManager::ControlsUnderMessage() const
{
    std::vector<const Interfaces::BaseInterfaceButton*> covered;
    const auto* canvas = m_TutorialCanvas.Get();
    const auto* events = Engine::UI::EventSystem::Current();
    if (canvas == nullptr || events == nullptr || m_CurrentTutorialType == nullptr || m_SetAside)
    {
        return covered;
    }
    for (const auto* box : {canvas->m_MessageUp.Get(), canvas->m_MessageDown.Get()})
    {
        const Engine::GameObject* root = box != nullptr && box->IsShown() ? box->m_Root.Get() : nullptr;
        const auto* rect = root != nullptr ? root->GetComponent<Engine::UI::RectTransform>() : nullptr;
        if (rect == nullptr || !root->IsActiveInHierarchy())
        {
            continue;
        }
        const Engine::UI::Rect message = rect->CanvasRect();
        for (const auto* button :
             GetGameObject().GetScene().FindObjectsOfType<Interfaces::BaseInterfaceButton>())
        {
            const Engine::GameObject& object = button->GetGameObject();
            const auto* buttonRect = object.GetComponent<Engine::UI::RectTransform>();
            // Leaves out buttons that a press could not use anyway, those of the tutorial's own
            // canvas, and those the step blocks at the moment.
            if (buttonRect == nullptr || !object.IsActiveInHierarchy() || !button->IsInteractable() ||
                !button->IsHandlerRegistered() || IsInside(object, canvas->GetGameObject()) ||
                !AllowsPress(object))
            {
                continue;
            }
            // Live: a press at its middle reaches it, or would but for the message itself.
            const Engine::GameObject* hit =
                events->Raycast(buttonRect->LocalToScreen(buttonRect->LocalRect().Center()));
            if (hit == nullptr || !(IsInside(*hit, object) || IsInside(*hit, *root)))
            {
                continue;
            }
            // Both boxes are checked in turn, so a button under the two of them is listed once.
            if (buttonRect->CanvasRect().Overlaps(message) &&
                std::find(covered.begin(), covered.end(), button) == covered.end())
            {
                covered.push_back(button);
            }
        }
    }
    return covered;
}

// Lets everything through unless the step has taken over. Then only the target, the step's area
// and the tutorial canvas take presses; the canvas is included so that its own controls keep
// working.
bool TutorialManager::AllowsPress(const Engine::GameObject& hit) const
{
    if (!m_TakingOver)
    {
        return true;
    }
    const Engine::GameObject* target = m_Target.Get();
    const auto* canvas = m_TutorialCanvas.Get();
    const Engine::GameObject* area = m_Area.Get();
    return (target != nullptr && IsInside(hit, *target)) || (area != nullptr && IsInside(hit, *area)) ||
           (canvas != nullptr && IsInside(hit, canvas->GetGameObject()));
}

// Derives the state from the scene on each call instead of following events, so it keeps up when
// buttons come and go, popups open or the target moves.
void TutorialManager::UpdateGuidance()
{
    const TutorialType* step = m_IsWaiting ? nullptr : m_CurrentTutorialType;
    auto* canvas = m_TutorialCanvas.Get();
    const auto* interfaces = Interfaces::InterfaceManager::Instance();
    const bool pointsAtButton =
        step != nullptr && step->m_HasIndicator && !step->m_Indicator.m_Button.empty();
    Engine::GameObject* target = nullptr;
    if (pointsAtButton)
    {
        if (auto* button = IndicatorController::FindButton(
                GetGameObject().GetScene(), step->m_Indicator.m_Button, step->m_Indicator.m_ButtonIndex))
        {
            target = &button->GetGameObject();
        }
    }
    m_Target = target != nullptr ? target->SelfRef() : Engine::Ref<Engine::GameObject>{};
    // The area is searched by name only when none is held or the step names another one. While it
    // cannot be found, each call tries again.
    if (step == nullptr || step->m_Area.empty())
    {
        m_Area = {};
    }
    else if (m_Area.Get() == nullptr || m_Area.Get()->GetName() != step->m_Area)
    {
        Engine::GameObject* area = GetGameObject().GetScene().FindGameObject(step->m_Area);
        m_Area = area != nullptr ? area->SelfRef() : Engine::Ref<Engine::GameObject>{};
    }
    // A step that names no area passes; one that does passes only while the area exists and is
    // active.
    const bool areaShown =
        step != nullptr &&
        (step->m_Area.empty() || (m_Area.Get() != nullptr && m_Area.Get()->IsActiveInHierarchy()));

    // A popup over the step: it waits, out of the way, unless it points into that popup.
    bool setAside = false;
    if (step != nullptr && interfaces != nullptr && interfaces->CurrentPopupType() != Data::PopupType::Null)
    {
        const auto* popup = interfaces->GetPopup(interfaces->CurrentPopupType());
        setAside = target == nullptr || popup == nullptr || !IsInside(*target, popup->GetGameObject());
    }
    m_SetAside = setAside;
    if (canvas != nullptr && canvas->IsActive())
    {
        // Equal values mean that the root is in the wrong state, shown though set aside or hidden
        // though not, so SetActive is called only on a change.
        if (auto* root = canvas->m_Root.Get(); root != nullptr && root->IsActiveSelf() == setAside)
        {
            root->SetActive(!setAside);
        }
    }

    // Covered: a press at the target's centre would land elsewhere (a popup, a cover, off the screen).
    const auto* targetRect = target != nullptr ? target->GetComponent<Engine::UI::RectTransform>() : nullptr;
    // Starts as true for a step that points at a button, so one whose button cannot be found does
    // not block the screen. A step without a button starts as false and can take over with no
    // target.
    bool covered = pointsAtButton;
    if (targetRect != nullptr)
    {
        const auto* events = Engine::UI::EventSystem::Current();
        // Without an event system the target stands in for the hit, and so counts as uncovered.
        const Engine::GameObject* hit =
            events != nullptr ? events->Raycast(targetRect->LocalToScreen(targetRect->LocalRect().Center()))
                              : target;
        covered = hit == nullptr || !IsInside(*hit, *target);
    }
    if (m_SinceTargetPressed >= 0.0f)
    {
        m_SinceTargetPressed += Engine::Time::DeltaTime();
    }
    // The take-over ends a set time after the target was pressed, even if the step's trigger has
    // not come, so the player is not held to a button already used.
    const bool released = m_SinceTargetPressed >= TAKE_OVER_RELEASE_SECONDS;
    // Each condition guards against blocking the screen while the thing to press is out of reach.
    m_TakingOver = step != nullptr && step->m_TakeOver && !setAside && !released && !covered && areaShown;

    if (canvas != nullptr)
    {
        if (auto* indicator = canvas->m_IndicatorController.Get())
        {
            indicator->m_TargetCovered = covered;
        }
        // The message leaves the target and the pointer beside it in view.
        std::optional<Engine::UI::Rect> area;
        if (targetRect != nullptr)
        {
            const Engine::UI::Rect rect = targetRect->CanvasRect();
            // The step is set here, because a target is only looked up for a step. With size 1 the
            // pointer takes 160 by 160: for a target from x 100 to 300 and an offset of 150, its
            // centre is 350, it spans 270 to 430, and the area to keep clear runs from 100 to 430.
            const glm::vec2 handSize = 160.0f * step->m_Indicator.m_Size;
            const glm::vec2 handCentre = rect.Center() + step->m_Indicator.m_PositionOffset;
            area = Engine::UI::Rect::FromMinMax(glm::min(rect.Min(), handCentre - handSize * 0.5f),
                                                glm::max(rect.Max(), handCentre + handSize * 0.5f));
        }
        for (auto* box : {canvas->m_MessageUp.Get(), canvas->m_MessageDown.Get()})
        {
            if (box != nullptr)
            {
                // A hidden box gets no area, which clears the one left from an earlier step.
                box->KeepClearOf(box->IsShown() ? area : std::nullopt);
            }
        }
    }

    // Being set aside for a popup does not matter here, so the voyage stays held while the popup
    // is open.
    PauseVoyage(step != nullptr && step->m_HasMessage && m_ShownOver == CanvasType::Level);
}

void TutorialManager::PauseVoyage(bool paused)
{
    // Releasing does its work only once after a pause; later calls return before searching the
    // scene.
    if (!paused && !m_VoyagePaused)
    {
        return;
    }
    m_VoyagePaused = paused;
    // Applied every frame while paused: a voyage that starts meanwhile sets itself going.
    auto& scene = GetGameObject().GetScene();
    for (auto* voyage : scene.FindObjectsOfType<Gameplay::LevelGameplayData>())
    {
        voyage->ManageTutorial(paused);
    }
    for (auto* action : scene.FindObjectsOfType<Interfaces::MainAction>())
    {
        action->ManageTutorial(paused);
    }
}

// Watches the current screen and fires its trigger once it has been up long enough, then polls for
// an owned boat if a step waits for one.
void TutorialManager::PollConditions()
{
    auto* interfaces = Interfaces::InterfaceManager::Instance();
    if (interfaces == nullptr)
    {
        return;
    }
    const CanvasType current = interfaces->CurrentCanvasType();
    const auto* canvas = interfaces->GetCanvas(current);
    // Done before anything fires, since a step left behind would make PlayTutorial refuse the
    // tutorials of the new screen.
    PutAwayStepLeftBehind(current);
    // A change of screen, or a screen that is not active, starts the count again from 0 and allows
    // the trigger to fire anew.
    if (current != m_SettlingCanvas || canvas == nullptr || !canvas->IsActive())
    {
        m_SettlingCanvas = canvas != nullptr && canvas->IsActive() ? current : CanvasType::Null;
        m_SettledTime = 0.0f;
        m_SettledFired = false;
    }
    else if (!m_SettledFired)
    {
        m_SettledTime += Engine::Time::DeltaTime();
        // An open popup holds the trigger back without resetting the time, so it fires on the
        // first call after the popup has closed.
        if (m_SettledTime >= SETTLE_SECONDS && interfaces->CurrentPopupType() == Data::PopupType::Null)
        {
            m_SettledFired = true;
            for (const auto& screen : Screens())
            {
                if (screen.m_Canvas != current)
                {
                    continue;
                }
                // The order counts: a running tutorial that waits for this screen goes on first,
                // then the shipyard tutorial is skipped if it is no longer needed, and only then
                // are this screen's tutorials tried against the updated order.
                FireTrigger(std::string("Screen_") + screen.m_Name);
                SkipShipyardWhenABoatIsOwned();
                for (const TutorialStep step : screen.m_Steps)
                {
                    PlayTutorial(step);
                }
            }
        }
    }
    // Owning a boat is a state and not an event, so it is checked for as long as a step listens; a
    // boat bought earlier satisfies the step at once.
    if (m_ListenedTrigger == "BoatOwned")
    {
        auto* save = Data::SaveManager::Instance();
        const auto* boats = save != nullptr ? save->_SaveBoatManager() : nullptr;
        if (boats != nullptr && !boats->ElementBoats().empty())
        {
            FireTrigger("BoatOwned");
        }
    }
}

// Moves the sequence past the BoatShop tutorial for a player who already has a boat, but only when
// that tutorial is the next one and nothing is playing. At order 0 with BoatShop as element 0, the
// order becomes 1 and is saved.
void TutorialManager::SkipShipyardWhenABoatIsOwned()
{
    auto* save = Data::SaveManager::Instance();
    const auto* boats = save != nullptr ? save->_SaveBoatManager() : nullptr;
    if (IsPlaying() || boats == nullptr || boats->ElementBoats().empty())
    {
        return;
    }
    for (const auto& element : m_TutorialElements)
    {
        if (element.m_TutorialStep == TutorialStep::BoatShop && element.m_OrderID == m_CurrentOrderID)
        {
            RecordProgress(element);
        }
    }
}

// Takes out the callbacks that capture this manager, so that the event system, the controls and
// the buttons cannot call into it once it is gone.
void TutorialManager::TearDown()
{
    if (auto* events = Engine::UI::EventSystem::Current())
    {
        events->m_PressFilter = nullptr;
    }
    if (auto* controls = Controls::ControlManager::Instance())
    {
        controls->m_MoveTrigger = nullptr;
        controls->m_ZoomTrigger = nullptr;
    }
    m_TriggerSubscription.Reset();
    m_NextMessageSubscription.Reset();
    m_ButtonSubscription.Reset();
}

} // namespace Brelto::Tidewake::Tutorial
