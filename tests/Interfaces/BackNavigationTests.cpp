/*
 * Drives a running game through presses of the back key and checks where the player ends up. After
 * each press a run of frames lets the interface settle, and Where() then reads the canvas and the
 * popup from the InterfaceManager as one string such as "Hangar+Null". The tests walk one game
 * through many screens in a row, so each step has to end where the next one begins.
 */
#include "Support/GameHarness.h"
#include "engine/Platform/QuitRequest.h"
#include "engine/UI/Button.h"
#include "game/Data/EnumerationNames.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Kit/BackNavigation.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Tutorial/IndicatorController.h"
#include "game/Tutorial/TutorialManager.h"

#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;
using Data::CanvasType;
using Data::PopupType;

// The real game in the hangar of a player past the tutorial, with a boat.
class BackKey : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Game.Activate();
        auto* save = Data::SaveManager::Instance();
        // The version, the boat and the played tutorials are saved before the 200 frames run, so
        // the game has them when the hangar comes up.
        save->_SavePlayerManager()->SetGTUVersion(Game::LibraryManager::Instance()->m_GTUANDPPVersion);
        save->_SaveBoatManager()->AddBoat(5);
        save->_SaveBoatManager()->SetBoatID(5);
        Tutorial::TutorialManager::Instance()->MarkAllPlayed();
        m_Game.Frames(200);
        ASSERT_EQ(Manager().CurrentCanvasType(), CanvasType::Hangar);
    }
    Interfaces::InterfaceManager& Manager() { return *Interfaces::InterfaceManager::Instance(); }
    void Back()
    {
        Interfaces::BackNavigation::Press(m_Game.Scene());
        m_Game.Frames(60);
    }
    std::string Where()
    {
        // Names rather than enumeration numbers, so a failed comparison prints the screen and the
        // popup in words.
        return std::string(Data::EnumerationNames::Name(Manager().CurrentCanvasType())) + "+" +
               std::string(Data::EnumerationNames::Name(Manager().CurrentPopupType()));
    }
    TestSupport::GameHarness m_Game;
};

TEST_F(BackKey, EveryScreenGoesBackToWhereItWasOpenedFromAndTheHangarAsksBeforeLeaving)
{
    for (const CanvasType screen :
         {CanvasType::Maintenance, CanvasType::Improvement, CanvasType::Customization, CanvasType::BoatShop,
          CanvasType::GeneralShop, CanvasType::World, CanvasType::Destination, CanvasType::Mission})
    {
        Manager().ChangeCanvas(screen);
        m_Game.Frames(60);
        ASSERT_EQ(Manager().CurrentCanvasType(), screen);
        Back();
        EXPECT_EQ(Where(), "Hangar+Null") << Data::EnumerationNames::Name(screen);
    }
    Back();
    EXPECT_EQ(Where(), "Hangar+LeaveGame");
    Back();
    EXPECT_EQ(Where(), "Hangar+Null") << "back on the question stays in the game";
    // Read before the yes button is pressed, so a quit request raised by merely opening or closing
    // the question would show here.
    EXPECT_FALSE(Engine::QuitRequest::Take());
    // The press before closed the question, so this one opens it again to reach its yes button.
    Back();
    Tutorial::IndicatorController::FindButton(m_Game.Scene(), "LeaveGameYesButton", 0)
        ->m_Button.Get()
        ->Press();
    EXPECT_TRUE(Engine::QuitRequest::Take()) << "leaving is asked of the frame loop";
}

TEST_F(BackKey, ThePopupOnTopClosesFirstThenItsScreen)
{
    for (const PopupType popup : {PopupType::Profil, PopupType::Manual})
    {
        Manager().OpenPopup(popup);
        m_Game.Frames(30);
        Back();
        EXPECT_EQ(Where(), "Hangar+Null") << Data::EnumerationNames::Name(popup);
    }
    // The forecast window of a destination, over the destinations.
    const auto forecastShown = [&]
    {
        // The window is recognised by its close button: FindButton gives null when the scene has
        // none to find.
        return Tutorial::IndicatorController::FindButton(m_Game.Scene(), "CloseNavigationButton", 0) !=
               nullptr;
    };
    Manager().ChangeCanvas(CanvasType::Destination);
    m_Game.Frames(60);
    Tutorial::IndicatorController::FindButton(m_Game.Scene(), "DestinationElementButton", 0)
        ->m_Button.Get()
        ->Press();
    m_Game.Frames(60);
    ASSERT_TRUE(forecastShown());
    Back();
    // One press takes away the window alone. The canvas has to stay on Destination, and the next
    // press leaves it for the hangar.
    EXPECT_EQ(Where(), "Destination+Null");
    EXPECT_FALSE(forecastShown());
    Back();
    EXPECT_EQ(Where(), "Hangar+Null");
    // The question to leave comes over a popup without a way back, and goes again.
    Manager().OpenPopup(PopupType::GTUANDPP);
    m_Game.Frames(30);
    Back();
    EXPECT_EQ(Where(), "Hangar+LeaveGame");
    Back();
    // The second press brings back the popup the question covered, not a bare hangar.
    EXPECT_EQ(Where(), "Hangar+GTUANDPP");
}

} // namespace
