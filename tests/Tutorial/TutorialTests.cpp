#include "Support/GameHarness.h"
#include "game/Controls/ControlManager.h"
#include "game/Data/Currencies.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Data/SaveTutorialManager.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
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
    void Press(const std::string& className)
    {
        Interfaces::BaseInterfaceButton::OnAnyButtonClicked.Invoke(className);
    }
    std::string ShownMessage()
    {
        const auto* step = Manager().CurrentTutorialType();
        return step != nullptr && step->m_HasMessage ? step->m_Message.m_Message : std::string();
    }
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
    Manager().Initialization();
    Manager().PlayTutorial(TutorialStep::Lose);
    EXPECT_FALSE(Manager().IsPlaying()) << "order 1 waits for order 0";
    Manager().PlayTutorial(TutorialStep::Win);
    ASSERT_TRUE(Manager().IsPlaying());
    Tutorial::NextMessageButton::OnButtonClicked.Invoke();
    EXPECT_EQ(Saved()._TutorialOrderID(), 1);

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
    interfaces->ChangeCanvas(Data::CanvasType::Hangar);
    m_Game.Frames(60);
    EXPECT_EQ(ShownMessage(), "Tutorial_Welcome") << "it plays again from its first step on its screen";
}

TEST_F(TutorialTest, AStepsGiftIsGivenOnceHoweverOftenTheStepPlaysAgain)
{
    ToHangar();
    TutorialType gift = Step("Button_InternButton");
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
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), before + 1500);
}

} // namespace
