/*
 * Runs the game's managers together in a test harness and checks that a change of state reaches
 * interface, controls, camera and gameplay in the right order and the right number of times. The
 * fixture puts a spy in the place of the voyage gameplay, next to the real hangar, and then
 * activates the scene. Tests ask the GameManager for a change, let frames pass for the transition,
 * and read the outcome from the managers' singletons and the spy's counters.
 */
#include "Support/GameHarness.h"
#include "engine/Audio/AudioClip.h"
#include "game/Cameras/CameraManager.h"
#include "game/Controls/ControlManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameplayManager.h"
#include "game/Game/HangarGameplayData.h"
#include "game/Game/LibraryManager.h"
#include "game/Game/StateManager.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Tools/AudioManager.h"
#include "game/Tools/AudioPlayer.h"

#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;
using Data::StateType;

// A voyage gameplay that records what the other managers showed when it was started.
class SpyGameplay : public Game::BaseGameplayData
{
public:
    // Announces itself as the Level gameplay, which is what makes the gameplay manager choose it
    // for a voyage.
    SpyGameplay() : BaseGameplayData(StateType::Level) {}
    void Initialization() override
    {
        ++m_Starts;
        // Read at the moment of the start, because a look at the managers after the transition
        // could no longer tell which of them had switched first.
        m_ControlsAtStart = Controls::ControlManager::Instance()->StateType();
        m_CameraAtStart = Cameras::CameraManager::Instance()->StateType();
    }
    void Stop() override { ++m_Stops; }
    void UpdateGameplay() override { ++m_Updates; }

    int m_Starts = 0;
    int m_Stops = 0;
    int m_Updates = 0;
    // Both begin as Null, so the comparison with Level fails if the spy was not started or was
    // started too early.
    Data::StateType m_ControlsAtStart = Data::StateType::Null;
    Data::StateType m_CameraAtStart = Data::StateType::Null;
};

class GameManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The scene is not active yet, so the objects are looked up by type in the scene.
        auto* gameplay = m_Game.Scene().FindObjectOfType<Game::GameplayManager>();
        auto* hangar = m_Game.Scene().FindObjectOfType<Game::HangarGameplayData>();
        m_Spy = &m_Game.Scene().CreateGameObject("Spy").AddComponent<SpyGameplay>();
        // The order counts: the first entry, the hangar, is what a lookup falls back to. The list
        // is set before activation, so the managers wake with the spy in place.
        gameplay->SetGameplayData({hangar, m_Spy});
        m_Game.Activate();
    }

    Game::GameManager& Manager() { return *Game::GameManager::Instance(); }
    Game::GameplayManager& Gameplay() { return *Game::GameplayManager::Instance(); }

    TestSupport::GameHarness m_Game;
    // The scene owns the spy; this pointer is good for as long as m_Game keeps that scene.
    SpyGameplay* m_Spy = nullptr;
};

TEST_F(GameManagerTest, StartsInLoadingWithEveryStateManagerParked)
{
    EXPECT_FALSE(Manager().IsActive()) << "no frame work before the start step";
    m_Game.Frames(1);
    EXPECT_TRUE(Manager().IsActive());
    EXPECT_EQ(Game::StateManager::Instance()->CurrentStateType(), StateType::Loading);
    EXPECT_EQ(Interfaces::InterfaceManager::Instance()->CurrentCanvasType(), Data::CanvasType::Loading);
    EXPECT_EQ(Controls::ControlManager::Instance()->StateType(), StateType::Null);
    EXPECT_EQ(Cameras::CameraManager::Instance()->StateType(), StateType::Null);
    EXPECT_EQ(Gameplay().StateType(), StateType::Null);
    const auto players = Tools::AudioManager::Instance()->CurrentAudioSources();
    // Stops the test here if there is no player, since the next lines index the first one.
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->Clip()->Name(), "Ambiance");
    EXPECT_TRUE(players[0]->Loop());
}

TEST_F(GameManagerTest, StateChangesSwitchControlsCameraThenGameplayOnce)
{
    m_Game.Frames(1);
    int announcements = 0;
    // Subscribed after the first frame, so the entry into Loading is not counted. The total of 3
    // comes from GoToLevel, EndLevel and the repeated GoToHangar; opening and closing the
    // satellite view adds nothing.
    auto counter =
        Game::StateManager::Instance()->OnStateChanged.Subscribe([&](StateType) { ++announcements; });

    Manager().GoToLevel();
    EXPECT_EQ(m_Spy->m_Starts, 0) << "the voyage starts at the middle of its transition";
    m_Game.Frames(60);
    EXPECT_EQ(m_Spy->m_Starts, 1);
    EXPECT_EQ(m_Spy->m_ControlsAtStart, StateType::Level) << "controls switch before gameplay";
    EXPECT_EQ(m_Spy->m_CameraAtStart, StateType::Level) << "the camera switches before gameplay";
    // The number of updates during the transition does not matter, so later checks count from
    // here: 3 frames, then 2 more under the satellite view, make updates + 5.
    const int updates = m_Spy->m_Updates;
    m_Game.Frames(3);
    EXPECT_EQ(m_Spy->m_Updates, updates + 3);

    Manager().OpenSatelite();
    EXPECT_EQ(Controls::ControlManager::Instance()->StateType(), StateType::Satelite);
    EXPECT_EQ(Cameras::CameraManager::Instance()->StateType(), StateType::Satelite);
    m_Game.Frames(2);
    Manager().CloseSatelite();
    EXPECT_EQ(Game::StateManager::Instance()->CurrentStateType(), StateType::Level);
    EXPECT_EQ(m_Spy->m_Starts, 1);
    EXPECT_EQ(m_Spy->m_Stops, 0);
    EXPECT_EQ(m_Spy->m_Updates, updates + 5) << "the voyage keeps running under the satellite view";

    Manager().EndLevel();
    m_Game.Frames(60);
    EXPECT_EQ(m_Spy->m_Stops, 1);
    EXPECT_EQ(Gameplay().CurrentGameplay(), m_Game.Scene().FindObjectOfType<Game::HangarGameplayData>());

    // Noted while the hangar is already the current state, so the second request for it can be
    // seen to reset the popups once while leaving the control object in place.
    const int resets = Interfaces::InterfaceManager::Instance()->PopupStackResets();
    const auto* control = Controls::ControlManager::Instance()->CurrentControl();
    Manager().GoToHangar();
    m_Game.Frames(60);
    EXPECT_EQ(announcements, 3) << "a repeated state is announced again";
    EXPECT_EQ(Interfaces::InterfaceManager::Instance()->PopupStackResets(), resets + 1);
    EXPECT_EQ(Controls::ControlManager::Instance()->CurrentControl(), control) << "but nothing switches";
    EXPECT_EQ(m_Spy->m_Stops, 1);
}

TEST_F(GameManagerTest, GameplayLookupFallsBackToTheFirstObject)
{
    auto* hangar = m_Game.Scene().FindObjectOfType<Game::HangarGameplayData>();
    EXPECT_EQ(Gameplay().GetGameplayData(StateType::Level), m_Spy);
    // No gameplay is registered for World, so the lookup returns the first of the list rather than
    // null.
    EXPECT_EQ(Gameplay().GetGameplayData(StateType::World), hangar);
}

TEST_F(GameManagerTest, ASecondSingletonDestroysItsOwnObject)
{
    auto* first = Game::LibraryManager::Instance();
    auto& duplicateObject = m_Game.Scene().CreateGameObject("Duplicate");
    auto& duplicate = duplicateObject.AddComponent<Game::LibraryManager>();
    EXPECT_TRUE(duplicateObject.IsDestroyed());
    // Compared before the next frame: the object is already marked as destroyed, but the reference
    // can be used only until the frame removes it.
    EXPECT_NE(&duplicate, first);
    m_Game.Frames(1);
    EXPECT_EQ(Game::LibraryManager::Instance(), first);
    EXPECT_EQ(m_Game.Scene().FindGameObject("Duplicate"), nullptr);
}

} // namespace
