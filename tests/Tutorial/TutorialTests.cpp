/*
 * Plays the tutorial inside a running game and checks which step listens, what it shows and what
 * it holds still. A test runs frames until the hangar is up, which starts the shipped tutorial,
 * then follows that content or swaps in its own elements, calls Initialization and starts them
 * with PlayTutorial. A step moves on when its trigger fires, through the arrow's event, a button's
 * event or FireTrigger. The manager, the save and the interfaces are singletons, so a test changes
 * the same objects the game reads.
 */
#include "Support/GameHarness.h"
#include "engine/Core/GameObject.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "game/Controls/ControlManager.h"
#include "game/Data/Currencies.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Data/SaveTutorialManager.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Voyage/MainAction.h"
#include "game/Tutorial/IndicatorController.h"
#include "game/Tutorial/MessageElement.h"
#include "game/Tutorial/NextMessageButton.h"
#include "game/Tutorial/TutorialCanvas.h"
#include "game/Tutorial/TutorialManager.h"

#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;
using Tutorial::TutorialElement;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;
using Tutorial::TutorialType;

TutorialType Step(const std::string& trigger, const std::string& message = "Tutorial_Welcome")
{
    TutorialType step;
    step.m_HasMessage = true;
    step.m_Message.m_Message = message;
    step.m_TutorialTrigger = trigger;
    return step;
}

// Wraps the steps in a single sub-element, played when the game reports `on`. An order of zero or
// more is a place in the sequence and plays only at that saved order ID; a negative one, such as
// -5, is optional and is remembered by its own ID.
TutorialElement Element(int order, TutorialStep on, std::vector<TutorialType> steps)
{
    TutorialElement element;
    element.m_OrderID = order;
    element.m_TutorialStep = on;
    element.m_TutorialSubElements.push_back({std::move(steps), 0});
    return element;
}

class TutorialTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Game.Activate();
        Data::SaveManager::Instance()->_SavePlayerManager()->SetGTUVersion(100);
    }
    TutorialManager& Manager() { return *TutorialManager::Instance(); }
    Data::SaveTutorialManager& Saved() { return *Data::SaveManager::Instance()->_SaveTutorialManager(); }
    // Raises the buttons' shared event directly, with no hit test, so a test can also send the
    // press of a button the step holds still. A press of PlayButton fires the trigger
    // Button_PlayButton.
    void Press(const std::string& className)
    {
        Interfaces::BaseInterfaceButton::OnAnyButtonClicked.Invoke(className);
    }
    // Reads the message key from the current step, not from the canvas, so whether the box is on
    // screen has to be checked apart. It is empty both when nothing plays and when the step has no
    // message.
    std::string ShownMessage()
    {
        const auto* step = Manager().CurrentTutorialType();
        return step != nullptr && step->m_HasMessage ? step->m_Message.m_Message : std::string();
    }
    Engine::GameObject& Button(const std::string& className, int index = 0)
    {
        auto* button = Tutorial::IndicatorController::FindButton(m_Game.Scene(), className, index);
        EXPECT_NE(button, nullptr) << className;
        return button->GetGameObject();
    }
    // Whether a finger put down on the middle of `object` presses it.
    static bool Reaches(const Engine::GameObject& object)
    {
        const auto* rect = object.GetComponent<Engine::UI::RectTransform>();
        // The event system takes screen pixels, so the centre is converted first. Only that point
        // is tried: an object covered at its centre counts as out of reach even if its edges are
        // free.
        return Engine::UI::EventSystem::Current()->Reaches(object,
                                                           rect->LocalToScreen(rect->LocalRect().Center()));
    }
    Tutorial::TutorialCanvas& Overlay() { return *Manager().m_TutorialCanvas.Get(); }
    void ToHangar()
    {
        m_Game.Frames(200);
        ASSERT_EQ(Interfaces::InterfaceManager::Instance()->CurrentCanvasType(), Data::CanvasType::Hangar);
    }
    TestSupport::GameHarness m_Game;
};

TEST_F(TutorialTest, ANewPlayerIsGuidedToTheShipyardAndThenToSea)
{
    ToHangar();
    EXPECT_EQ(ShownMessage(), "Tutorial_Welcome");
    EXPECT_TRUE(Manager().m_TutorialCanvas.Get()->m_MessageDown.Get()->IsShown());
    Tutorial::NextMessageButton::OnButtonClicked.Invoke();
    EXPECT_EQ(ShownMessage(), "Tutorial_FirstBoat");
    Press("ShopButton");
    EXPECT_EQ(ShownMessage(), "Tutorial_FirstBoat") << "only the button pointed at moves the tutorial on";
    Press("PlayButton");
    EXPECT_EQ(Manager().ListenedTrigger(), "Screen_BoatShop") << "the next step waits for the shipyard";
    Interfaces::InterfaceManager::Instance()->ChangeCanvas(Data::CanvasType::BoatShop);
    m_Game.Frames(60);
    EXPECT_EQ(ShownMessage(), "Tutorial_BoatShop");
    // Adding the boat to the save stands for the purchase: the step listens for a boat owned, not
    // for a press.
    Data::SaveManager::Instance()->_SaveBoatManager()->AddBoat(0);
    m_Game.Frames(2);
    EXPECT_EQ(ShownMessage(), "Tutorial_BoatBought");
    Tutorial::NextMessageButton::OnButtonClicked.Invoke();
    EXPECT_EQ(ShownMessage(), "Tutorial_BackToHangar");
    Interfaces::InterfaceManager::Instance()->ChangeCanvas(Data::CanvasType::Hangar);
    m_Game.Frames(60);
    EXPECT_EQ(Saved()._TutorialOrderID(), 1);
    EXPECT_EQ(ShownMessage(), "Tutorial_Hangar") << "the hangar starts the next tutorial of the sequence";
}

TEST_F(TutorialTest, AFinishedTutorialIsNotShownAgainAfterARestart)
{
    // The save is changed before the hangar comes up, because its arrival is what starts a
    // tutorial. Both records are needed: order 4 moves the sequence on, while -1 marks an optional
    // tutorial, which the order ID does not cover.
    Saved().ChangeTutorialOrderID(4);
    Saved().AddTutorialRandomID(-1);
    ToHangar();
    EXPECT_FALSE(Manager().IsPlaying());
}

TEST_F(TutorialTest, TheSequencePlaysInOrderAndOptionalOnesPlayOnce)
{
    ToHangar();
    Manager().m_TutorialElements = {Element(0, TutorialStep::Win, {Step("NextMessage")}),
                                    Element(1, TutorialStep::Lose, {Step("Finish")}),
                                    Element(-5, TutorialStep::Mission, {Step("NextMessage")})};
    // The hangar has already started the shipped welcome. Initialization drops it and takes up the
    // new elements; without it the first IsPlaying check would see the old tutorial.
    Manager().Initialization();
    Manager().PlayTutorial(TutorialStep::Lose);
    EXPECT_FALSE(Manager().IsPlaying()) << "order 1 waits for order 0";
    Manager().PlayTutorial(TutorialStep::Win);
    ASSERT_TRUE(Manager().IsPlaying());
    Tutorial::NextMessageButton::OnButtonClicked.Invoke();
    EXPECT_EQ(Saved()._TutorialOrderID(), 1);

    // Order -5 is not compared with the saved order ID, now 1. Finishing it records -5 as played
    // and leaves the order ID alone, so the sequence is not disturbed.
    Manager().PlayTutorial(TutorialStep::Mission);
    ASSERT_TRUE(Manager().IsPlaying());
    Tutorial::NextMessageButton::OnButtonClicked.Invoke();
    EXPECT_FALSE(Saved().CanPlayTutorial(-5));
    Manager().PlayTutorial(TutorialStep::Mission);
    EXPECT_FALSE(Manager().IsPlaying()) << "an optional tutorial plays once";
    Tutorial::NextMessageButton::OnButtonClicked.Invoke();
    EXPECT_EQ(Saved()._TutorialOrderID(), 1) << "the arrow does nothing when no step listens";
}

TEST_F(TutorialTest, TheLastStepReachedAgainDoesNotStartTheSequenceOver)
{
    ToHangar();
    Manager().m_TutorialElements = {Element(0, TutorialStep::Win, {Step("First"), Step("Last")})};
    Manager().Initialization();
    Manager().PlayTutorial(TutorialStep::Win);
    Manager().FireTrigger("First");
    ASSERT_EQ(Manager().ListenedTrigger(), "Last");
    // The screen that started the tutorial shows again while its last step is on screen.
    Manager().PlayTutorial(TutorialStep::Win);
    EXPECT_EQ(Manager().ListenedTrigger(), "Last") << "the tutorial did not restart from its first step";
    // The first call ends the tutorial and moves the order ID from 0 to 1. The second finds no
    // step listening; were it counted as well, the ID would be 2 and order 1 would be skipped.
    Manager().FireTrigger("Last");
    Manager().FireTrigger("Last");
    EXPECT_EQ(Saved()._TutorialOrderID(), 1);
    Manager().PlayTutorial(TutorialStep::Win);
    EXPECT_FALSE(Manager().IsPlaying());
}

TEST_F(TutorialTest, AStepTakesScreensOverAndLocksTheControlsUntilItsTriggerFires)
{
    ToHangar();
    TutorialType step = Step("Button_PlayButton");
    step.m_LockControls = true;
    // The canvases listed are those the step takes over: they are flagged IsTutorial and their
    // buttons stop working, except the one named by the indicator.
    step.m_Interfaces = {Data::CanvasType::Hangar};
    step.m_HasIndicator = true;
    step.m_Indicator.m_Button = "PlayButton";
    Manager().m_TutorialElements = {Element(0, TutorialStep::Win, {step})};
    Manager().Initialization();
    Manager().PlayTutorial(TutorialStep::Win);
    auto* hangar = Interfaces::InterfaceManager::Instance()->GetCanvas(Data::CanvasType::Hangar);
    EXPECT_TRUE(hangar->IsTutorial());
    EXPECT_TRUE(Controls::ControlManager::Instance()->m_Lock);
    int working = 0;
    for (auto& button : hangar->m_Buttons)
    {
        working += button.Get() != nullptr && button.Get()->IsHandlerRegistered() ? 1 : 0;
    }
    EXPECT_EQ(working, 1) << "only the button pointed at works";
    // The canvas is closed and opened in the middle of the step, which must not release a lock the
    // step still needs.
    hangar->Hide();
    hangar->Show();
    EXPECT_TRUE(Controls::ControlManager::Instance()->m_Lock)
        << "the hangar shown again keeps the step's lock";
    // The press fires Button_PlayButton, the trigger of the only step, so the tutorial ends and
    // gives back both the canvas and the controls.
    Press("PlayButton");
    EXPECT_FALSE(hangar->IsTutorial());
    EXPECT_FALSE(Controls::ControlManager::Instance()->m_Lock);
}

TEST_F(TutorialTest, AStepLeftBehindIsPutAwayAndPlaysAgainOnItsScreen)
{
    ToHangar();
    ASSERT_EQ(ShownMessage(), "Tutorial_Welcome");
    auto* interfaces = Interfaces::InterfaceManager::Instance();
    // The player goes to sea without reading on: the hangar's message does not follow them.
    interfaces->ChangeCanvas(Data::CanvasType::Destination);
    m_Game.Frames(60);
    EXPECT_FALSE(Manager().IsPlaying());
    EXPECT_FALSE(Manager().m_TutorialCanvas.Get()->m_MessageDown.Get()->IsShown());
    EXPECT_EQ(Saved()._TutorialOrderID(), 0) << "a tutorial put away is not recorded as played";
    // With the order ID still 0, the same element qualifies again when the hangar returns.
    interfaces->ChangeCanvas(Data::CanvasType::Hangar);
    m_Game.Frames(60);
    EXPECT_EQ(ShownMessage(), "Tutorial_Welcome") << "it plays again from its first step on its screen";
}

TEST_F(TutorialTest, AStepHoldsItsScreenForItsButtonAndArrowWithItsMessageClearOfThem)
{
    ToHangar();
    ASSERT_EQ(ShownMessage(), "Tutorial_Welcome");
    auto& arrow = Overlay().m_MessageDown.Get()->m_NextMessageButton.Get()->GetGameObject();
    EXPECT_TRUE(Manager().IsTakingOver());
    EXPECT_TRUE(Reaches(arrow));
    for (const char* other : {"ShopButton", "ProfilButton", "WorldButton", "PlayButton"})
    {
        EXPECT_FALSE(Reaches(Button(other))) << other << " stays still while the welcome waits for its arrow";
    }
    Tutorial::NextMessageButton::OnButtonClicked.Invoke();
    // Frames have to run before points and rectangles are read, as the overlay changes boxes: the
    // welcome was in m_MessageDown, this message is in m_MessageUp.
    m_Game.Frames(2);
    ASSERT_EQ(ShownMessage(), "Tutorial_FirstBoat");
    EXPECT_TRUE(Reaches(Button("PlayButton"))) << "the button pointed at answers";
    EXPECT_FALSE(Reaches(Button("ShopButton")));

    // Neither the message nor its arrow lies over the button or the pointer beside it.
    const auto* box = Overlay().m_MessageUp.Get();
    ASSERT_TRUE(box->IsShown());
    const auto boxRect = box->m_Root.Get()->GetComponent<Engine::UI::RectTransform>()->CanvasRect();
    const Engine::GameObject& pointer = *Overlay().m_IndicatorController.Get()->m_Root.Get();
    const Engine::GameObject& play = Button("PlayButton");
    for (const Engine::GameObject* shown : {&play, &pointer})
    {
        EXPECT_FALSE(boxRect.Overlaps(shown->GetComponent<Engine::UI::RectTransform>()->CanvasRect()))
            << shown->GetName();
    }
}

TEST_F(TutorialTest, TheControlsUnderTheMessageAreThoseAFingerCouldPressThere)
{
    ToHangar();
    Tutorial::NextMessageButton::OnButtonClicked.Invoke();
    m_Game.Frames(2);
    ASSERT_EQ(ShownMessage(), "Tutorial_FirstBoat");
    EXPECT_TRUE(Manager().ControlsUnderMessage().empty());

    // The button pointed at, and another one the step holds still, both moved under the message (before
    // the message can move out of the way): only the one a press would reach counts.
    const auto* box = Overlay().m_MessageUp.Get();
    const glm::vec2 middle =
        box->m_Root.Get()->GetComponent<Engine::UI::RectTransform>()->CanvasRect().Center();
    for (const auto& [name, along] : {std::pair{"PlayButton", -250.0f}, std::pair{"ShopButton", 250.0f}})
    {
        auto& rect = *Button(name).GetComponent<Engine::UI::RectTransform>();
        // Adds the distance from the button's present centre to the target, so the move works
        // wherever the layout put it. PlayButton lands 250 units left of the box's middle and
        // ShopButton 250 right, which keeps the two apart.
        rect.m_AnchoredPosition += middle + glm::vec2(along, 0.0f) - rect.CanvasRect().Center();
    }
    // No frame runs between the move and this call. ShopButton lies under the box too, but the
    // step does not allow its press, so the list holds one entry, not two.
    const auto covered = Manager().ControlsUnderMessage();
    ASSERT_EQ(covered.size(), 1u);
    EXPECT_EQ(covered[0]->ClassName(), "PlayButton");
    EXPECT_FALSE(Manager().AllowsPress(Button("ShopButton")));
}

TEST_F(TutorialTest, APopupOverAStepSetsItAsideAndAPressThatDoesNotMoveOnFreesTheScreen)
{
    ToHangar();
    ASSERT_EQ(ShownMessage(), "Tutorial_Welcome");
    auto* interfaces = Interfaces::InterfaceManager::Instance();
    interfaces->OpenPopup(Data::PopupType::Profil);
    m_Game.Frames(30);
    // Set aside does not mean ended: the overlay is switched off and the screen let go, but the
    // step stays current, so closing the popup brings the same message back.
    EXPECT_TRUE(Manager().IsSetAside());
    EXPECT_FALSE(Manager().IsTakingOver());
    EXPECT_FALSE(Overlay().m_Root.Get()->IsActiveInHierarchy()) << "the message leaves the popup in view";
    EXPECT_TRUE(Reaches(Button("ClosePopupButton"))) << "the popup's close button answers";
    interfaces->CloseCurrentPopup();
    m_Game.Frames(30);
    EXPECT_FALSE(Manager().IsSetAside());
    EXPECT_TRUE(Overlay().m_MessageDown.Get()->m_Root.Get()->IsActiveInHierarchy());
    EXPECT_EQ(ShownMessage(), "Tutorial_Welcome") << "the step waited";
    EXPECT_TRUE(Manager().IsTakingOver());

    // The shipyard's step waits for a boat bought: a press on its button that buys nothing (the player
    // browsed to a boat too dear) leaves the shop free after a moment.
    Tutorial::NextMessageButton::OnButtonClicked.Invoke();
    Press("PlayButton");
    interfaces->ChangeCanvas(Data::CanvasType::BoatShop);
    m_Game.Frames(60);
    ASSERT_EQ(ShownMessage(), "Tutorial_BoatShop");
    EXPECT_TRUE(Manager().IsTakingOver());
    Press("SoftBuyButton");
    // After 60 frames the step still holds the screen; after 60 + 90 = 150 it has let go, so the
    // limit lies between the two. Only the hold ends: the message stays and the step is still
    // current.
    m_Game.Frames(60);
    EXPECT_TRUE(Manager().IsTakingOver());
    m_Game.Frames(90);
    EXPECT_FALSE(Manager().IsTakingOver());
    EXPECT_EQ(ShownMessage(), "Tutorial_BoatShop");
    EXPECT_TRUE(Reaches(Button("CloseButton")));
}

TEST_F(TutorialTest, AMessageAtSeaStopsTheClockTheFuelAndTheWearUntilItEnds)
{
    ToHangar();
    Manager().m_TutorialElements = {Element(0, TutorialStep::Win, {Step("NextMessage"), Step("Finish")})};
    Manager().Initialization();
    Interfaces::InterfaceManager::Instance()->ChangeCanvas(Data::CanvasType::Level);
    m_Game.Frames(30);
    Manager().PlayTutorial(TutorialStep::Win);
    m_Game.Frames(1);
    const auto voyages = m_Game.Scene().FindObjectsOfType<Gameplay::LevelGameplayData>();
    const auto actions = m_Game.Scene().FindObjectsOfType<Interfaces::MainAction>();
    ASSERT_EQ(voyages.size(), 1u);
    // With no actions the loops below would check nothing and pass, so at least one must be found.
    ASSERT_FALSE(actions.empty());
    // True only when the voyage and every action are paused. The end is therefore not checked with
    // its negation, which would hold as soon as a single one was released; each is checked by
    // itself.
    const auto paused = [&]
    {
        bool all = voyages.front()->IsTutorial();
        for (const auto* action : actions)
        {
            all = all && action->IsTutorial();
        }
        return all;
    };
    EXPECT_TRUE(paused());
    Tutorial::NextMessageButton::OnButtonClicked.Invoke();
    m_Game.Frames(1);
    EXPECT_TRUE(paused()) << "the next message holds the voyage too";
    Manager().FireTrigger("Finish");
    m_Game.Frames(1);
    EXPECT_FALSE(voyages.front()->IsTutorial());
    for (const auto* action : actions)
    {
        EXPECT_FALSE(action->IsTutorial());
    }
}

TEST_F(TutorialTest, AStepsGiftIsGivenOnceHoweverOftenTheStepPlaysAgain)
{
    ToHangar();
    TutorialType gift = Step("Button_InternButton");
    // The command runs when the step starts. Button_InternButton is not fired here, so the
    // tutorial never finishes, the order ID stays at 0 and the element can start on each trip.
    gift.m_StartTutorial = {"GiveSoftCurrency 1500"};
    Manager().m_TutorialElements = {Element(0, TutorialStep::Win, {gift, Step("Last")})};
    const int before = Data::Currencies::GetSoftCurrency();
    // The step is put away and starts again, as on every trip to the shop and back or a restart.
    for (int trip = 0; trip < 10; ++trip)
    {
        Manager().Initialization();
        Manager().PlayTutorial(TutorialStep::Win);
        ASSERT_EQ(Manager().ListenedTrigger(), "Button_InternButton");
    }
    // Ten starts give 1500 once; a gift at each start would make it 15000. `before` is read after
    // the hangar is reached, so anything granted on the way there does not count.
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), before + 1500);
}

} // namespace
