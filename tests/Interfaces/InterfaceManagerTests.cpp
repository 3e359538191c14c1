/*
 * Runs the whole game through a harness and checks how its interface behaves: screens, stacked
 * popups, transitions, buttons, the header's balance, the terms gate and the lock on the controls.
 * The fixture activates the game before each test, and the tests then reach the live managers
 * through their singletons. Time passes by asking the harness for frames, so the frame counts
 * matter: a small one looks at an animation under way, a large one at its settled end. Tests that
 * need the main screen first run the start-up to the hangar, with the terms marked as accepted.
 */
#include "Support/GameHarness.h"
#include "engine/Core/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "game/Boats/BoatSelector.h"
#include "game/Controls/ControlManager.h"
#include "game/Data/Currencies.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Buttons/ClosePopupButton.h"
#include "game/Interfaces/Kit/ButtonCatalogue.h"
#include "game/Interfaces/Kit/HeaderCanvas.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Kit/ScreenTransition.h"
#include "game/Interfaces/Loading/GTUANDPPPopup.h"
#include "game/Tools/AnimationController.h"
#include "game/Tools/SizeTransitionAnimation.h"

#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;
using Data::CanvasType;
using Data::PopupType;

// The helpers dereference the singletons directly, so they are for use only after SetUp has
// activated the game.
class InterfaceTest : public ::testing::Test
{
protected:
    void SetUp() override { m_Game.Activate(); }
    Interfaces::InterfaceManager& Manager() { return *Interfaces::InterfaceManager::Instance(); }
    Data::SavePlayerManager& Player() { return *Data::SaveManager::Instance()->_SavePlayerManager(); }
    // Runs the start-up until the hangar shows (the terms accepted beforehand when asked).
    void ToHangar()
    {
        // The accepted version has to be saved before the frames run. With an older one the terms
        // popup opens during the start-up and waits for an answer, and the hangar is not reached.
        Player().SetGTUVersion(100);
        m_Game.Frames(200);
        ASSERT_EQ(Manager().CurrentCanvasType(), CanvasType::Hangar);
    }
    TestSupport::GameHarness m_Game;
};

TEST_F(InterfaceTest, CanvasSwitchesRecordTypesAtOnceAndSwapAtTheMiddle)
{
    ToHangar();
    // Declared before the subscription, so it is destroyed after the handler that writes to it.
    std::vector<CanvasType> events;
    auto subscription = Manager().OnCanvasChanged.Subscribe([&](CanvasType type) { events.push_back(type); });
    Manager().ChangeCanvas(CanvasType::Hangar);
    EXPECT_TRUE(events.empty()) << "the screen already shown plays nothing";

    Manager().ChangeCanvas(CanvasType::Mission);
    // The recorded types change inside the call, while the canvases swap later. Until the middle
    // of the transition the current type and the active canvas therefore disagree.
    EXPECT_EQ(Manager().CurrentCanvasType(), CanvasType::Mission);
    EXPECT_EQ(Manager().PreviousCanvasType(), CanvasType::Hangar);
    EXPECT_TRUE(Manager().GetCanvas(CanvasType::Hangar)->IsActive()) << "swapped only at the middle";
    // Sixty frames carry the transition past its middle, where the swap takes place.
    m_Game.Frames(60);
    EXPECT_FALSE(Manager().GetCanvas(CanvasType::Hangar)->IsActive());
    EXPECT_TRUE(Manager().GetCanvas(CanvasType::Mission)->IsActive());
    EXPECT_TRUE(Manager().GetCanvas(CanvasType::Header)->IsActive()) << "the header stays";
    EXPECT_TRUE(events.empty()) << "the mission screen raises no change";

    // The header shows beside a screen and 77 is only a number cast to the type. Both must be
    // refused before anything is recorded, or the previous type would become Mission instead of
    // staying Hangar.
    for (const CanvasType ignored : {CanvasType::Header, static_cast<CanvasType>(77)})
    {
        Manager().ChangeCanvas(ignored);
        EXPECT_EQ(Manager().CurrentCanvasType(), CanvasType::Mission)
            << "the recorded type follows the screen";
        EXPECT_EQ(Manager().PreviousCanvasType(), CanvasType::Hangar);
    }
    Manager().ChangeCanvas(CanvasType::Hangar);
    m_Game.Frames(60);
    // One event in all: the return to the hangar. Neither the first call, made while the hangar
    // was showing, nor the mission screen added one.
    EXPECT_EQ(events, std::vector<CanvasType>{CanvasType::Hangar});
    EXPECT_FALSE(Manager().GetCanvas(CanvasType::Loading)->IsActive());
}

TEST_F(InterfaceTest, PopupsStackLastInFirstOutAndAppearBeforeTheirButtonsWork)
{
    ToHangar();
    // Null and a number outside the known popups push nothing, so neither needs a close later.
    Manager().OpenPopup(PopupType::Null);
    Manager().OpenPopup(static_cast<PopupType>(42));
    EXPECT_EQ(Manager().PopupCount(), 0u);
    // The stack becomes Manual, Manual, SOS: the same popup may be stacked twice, and each opening
    // needs its own close.
    Manager().OpenPopup(PopupType::Manual);
    Manager().OpenPopup(PopupType::Manual);
    Manager().OpenPopup(PopupType::SOS);
    auto* manual = Manager().GetPopup(PopupType::Manual);
    auto* close = manual->GetGameObject().GetComponentInChildren<Interfaces::ClosePopupButton>();
    EXPECT_FALSE(close->IsHandlerRegistered()) << "no button works while the popup appears";
    m_Game.Frames(30);
    EXPECT_TRUE(close->IsHandlerRegistered());

    // The closes take the count from 3 to 0: SOS first, then the upper Manual, then the lower.
    // Both Manual entries share one popup object, so it may be hidden only when the last of them
    // goes.
    Manager().CloseCurrentPopup();
    EXPECT_EQ(Manager().CurrentPopupType(), PopupType::Manual);
    Manager().CloseCurrentPopup();
    EXPECT_EQ(Manager().CurrentPopupType(), PopupType::Manual);
    EXPECT_TRUE(manual->IsActive()) << "still stacked once";
    Manager().CloseCurrentPopup();
    EXPECT_EQ(Manager().CurrentPopupType(), PopupType::Null);
    EXPECT_FALSE(manual->IsActive());
    // Closing with nothing stacked leaves the count at 0.
    Manager().CloseCurrentPopup();
    EXPECT_EQ(Manager().PopupCount(), 0u);
}

TEST_F(InterfaceTest, AStoppedTransitionEndsOnceAndTwoPopupsDoNotShareTheirMarkers)
{
    auto* transition = static_cast<Interfaces::BaseTransition*>(Manager().GetTransition(CanvasType::Mission));
    int middles = 0;
    int ends = 0;
    transition->Play([&] { ++middles; }, [&] { ++ends; });
    // Three frames end before the middle is reached. Stopping there must still run the end
    // callback, so that whoever waits for it is released, but must not run the middle one.
    m_Game.Frames(3);
    transition->Stop();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(middles, 0);
    transition->Stop();
    EXPECT_EQ(ends, 1) << "stopping a finished transition ends nothing";

    // The second popup opens 9 frames after the first. After 10 more, Manual has had 19 frames and
    // Profil only 10, so an end marker shared between them would enable Profil's button too early.
    // The last 20 frames bring Profil to 30.
    Manager().OpenPopup(PopupType::Manual);
    m_Game.Frames(9);
    Manager().OpenPopup(PopupType::Profil);
    auto* manual = Manager()
                       .GetPopup(PopupType::Manual)
                       ->GetGameObject()
                       .GetComponentInChildren<Interfaces::ClosePopupButton>();
    auto* profile = Manager()
                        .GetPopup(PopupType::Profil)
                        ->GetGameObject()
                        .GetComponentInChildren<Interfaces::ClosePopupButton>();
    m_Game.Frames(10);
    EXPECT_TRUE(manual->IsHandlerRegistered());
    EXPECT_FALSE(profile->IsHandlerRegistered())
        << "the first popup's marker does not end the second's appearing";
    m_Game.Frames(20);
    EXPECT_TRUE(profile->IsHandlerRegistered());
}

TEST_F(InterfaceTest, ButtonsRegisterOneHandlerAndTheTableCoversTheGame)
{
    ToHangar();
    auto* close = Manager()
                      .GetPopup(PopupType::Manual)
                      ->GetGameObject()
                      .GetComponentInChildren<Interfaces::ClosePopupButton>();
    // Enabling is repeatable: a second handler would run the action twice for one press. A single
    // disable is then enough to remove it.
    close->EnableButton();
    close->EnableButton();
    EXPECT_EQ(close->m_Button.Get()->OnClick.SubscriberCount(), 1u);
    close->DisableButton();
    EXPECT_EQ(close->m_Button.Get()->OnClick.SubscriberCount(), 0u);
    EXPECT_FALSE(close->IsInteractable());

    struct Row
    {
        const char* m_Name;
        Data::AudioID m_Sound;
        Interfaces::ButtonCatalogue::Haptic m_Haptic;
    };
    using H = Interfaces::ButtonCatalogue::Haptic;
    // MainSailButton has an entry although it has neither sound nor haptic. A silent button is
    // still listed, whereas a missing one gives nullptr.
    for (const Row& row : {Row{"CloseButton", Data::AudioID::ClickDefault, H::Light},
                           Row{"StartButton", Data::AudioID::ClickMedium, H::Heavy},
                           Row{"SoftBuyButton", Data::AudioID::Plop, H::Heavy},
                           Row{"MainSailButton", Data::AudioID::Null, H::None},
                           Row{"AcceptGTUButton", Data::AudioID::ClickLow, H::Medium}})
    {
        const auto* entry = Interfaces::ButtonCatalogue::Find(row.m_Name);
        ASSERT_NE(entry, nullptr) << row.m_Name;
        EXPECT_EQ(entry->m_Sound, row.m_Sound) << row.m_Name;
        EXPECT_EQ(entry->m_Haptic, row.m_Haptic) << row.m_Name;
    }
    // Goes through the buttons of the running scene, so a button class placed there without a
    // catalogue entry fails with its name.
    for (auto* button : m_Game.Scene().FindObjectsOfType<Interfaces::BaseInterfaceButton>())
    {
        EXPECT_NE(Interfaces::ButtonCatalogue::Find(button->ClassName()), nullptr) << button->ClassName();
    }
}

TEST_F(InterfaceTest, TheHeaderCountsToTheNewBalanceFromWhatItShows)
{
    ToHangar();
    auto* header = static_cast<Interfaces::HeaderCanvas*>(Manager().GetCanvas(CanvasType::Header));
    EXPECT_EQ(header->m_SoftCurrency.Get()->m_Text, Interfaces::HeaderCanvas::SoftCurrencyText(0));
    Data::Currencies::AddSoftCurrency(1000);
    // Nine frames stop the count partway, strictly between 0 and 1000.
    m_Game.Frames(9);
    const int midway = header->CurrentSoftCurrency();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1000);
    // The second sum arrives while the first is still being counted. Starting again from 0 would
    // make the number drop below the midway value.
    Data::Currencies::AddSoftCurrency(500);
    m_Game.Frames(1);
    EXPECT_GE(header->CurrentSoftCurrency(), midway) << "a new count starts from the value shown";
    m_Game.Frames(60);
    EXPECT_EQ(header->CurrentSoftCurrency(), 1500);
    EXPECT_EQ(header->m_SoftCurrency.Get()->m_Text, "1,500 <sprite name=\"Coin\">")
        << "grouped as the language writes it";
}

TEST_F(InterfaceTest, TheTermsGateAsksOnlyForANewerVersionAndKeepsARefusal)
{
    // Both values are saved before the first frames, since the start-up reads them to decide on
    // the popup and to set its toggle.
    Player().SetGTUVersion(0);
    Player().SetAnalytics(false);
    m_Game.Frames(150);
    ASSERT_EQ(Manager().CurrentPopupType(), PopupType::GTUANDPP) << "an older accepted version asks again";
    auto* popup = static_cast<Interfaces::GTUANDPPPopup*>(Manager().GetPopup(PopupType::GTUANDPP));
    EXPECT_TRUE(popup->m_GTUANDPPUpdate.Get()->IsActiveSelf()) << "with the notice that the texts changed";
    EXPECT_FALSE(popup->m_EnableDisableAnalytics.Get()->IsOn()) << "the saved refusal is shown";
    // The buttons get their handlers only once the popup has appeared. A click raised earlier
    // would reach nobody.
    m_Game.Frames(30);
    auto buttons = popup->GetGameObject().GetComponentsInChildren<Interfaces::BaseInterfaceButton>();
    for (auto* button : buttons)
    {
        if (button->ClassName() == "AcceptGTUButton")
        {
            // Raises the click event directly, so the touch input takes no part in this test.
            button->m_Button.Get()->OnClick.Invoke();
        }
    }
    // Accepting lets the start-up go on to the hangar. It saves the library's current version in
    // place of 0 and leaves the analytics refusal as it was.
    m_Game.Frames(120);
    EXPECT_EQ(Manager().CurrentCanvasType(), CanvasType::Hangar);
    EXPECT_EQ(Player().PlayerAnalytics(), 0);
    EXPECT_EQ(Player().PlayerGTUANDPPVersion(), Game::LibraryManager::Instance()->m_GTUANDPPVersion);
}

TEST_F(InterfaceTest, LockedControlsStopTheDragAndReleaseTheRow)
{
    ToHangar();
    auto& controls = *Controls::ControlManager::Instance();
    int ups = 0;
    auto subscription = controls.OnGameUp.Subscribe([&] { ++ups; });
    controls.GameDown();
    // The lock falls while the press is held. The next update has to raise the release itself,
    // once, and clear the drag and the zoom, or the view would go on moving under the lock.
    controls.m_Lock = true;
    controls.UpdateControl();
    EXPECT_EQ(ups, 1) << "the held press ends";
    EXPECT_EQ(controls.CurrentControl()->Delta(), glm::vec2(0.0f));
    EXPECT_EQ(controls.CurrentControl()->ZoomOffset(), 0.0f);
    controls.m_Lock = false;
}

} // namespace
