/*
 * Checks the row of dots under a paged screen, first alone and then inside the world screen.
 * PageDots builds a coordinator in a bare scene and spells its dots as letters, which makes the
 * visible window, the selection and the small end dots readable in one string. WorldScreen starts
 * the whole game on a data directory of its own, puts the reached harbours into the save and opens
 * the globe. There the arrows, the dots, the ringed point and the camera have to agree on one
 * selected index.
 */
#include "app/GameApp.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Input/Input.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/Render/Camera.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/Cameras/WorldCameraData.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/CsvHelperManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/WorldGameplayData.h"
#include "game/Gameplay/CountryWorldPoint.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Interfaces/Kit/ChangeElementsButton.h"
#include "game/Interfaces/Kit/Dot.h"
#include "game/Interfaces/Kit/DotCoordinator.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/World/WorldCanvas.h"
#include "game/Tutorial/TutorialManager.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Brelto::Tidewake::Tests
{

namespace
{
using namespace Interfaces;

// A bare scene with one coordinator of five visible dots whose template gives each dot its four looks.
class PageDots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::GameObject& row = m_Scene.CreateGameObject("Dots");
        row.AddComponent<Engine::UI::RectTransform>();
        m_Dots = &row.AddComponent<DotCoordinator>();
        // The row object carries the coordinator and is also the parent of the dots, so its
        // children can be counted later.
        m_Dots->m_DotParent = row.SelfRef();
        // The coordinator passes in an object for a dot, and the template has to give it a Dot
        // with its root and all four looks, because Row() reads each of them.
        m_Dots->m_DotTemplate = [](Engine::GameObject& object)
        {
            object.AddComponent<Engine::UI::RectTransform>();
            auto& dot = object.AddComponent<Dot>();
            dot.m_Root = object.SelfRef();
            auto look = [&object](const char* name)
            {
                // Each look is a child of its own dot, so the dots do not share what they show or
                // hide.
                return object.GetScene().CreateGameObject(name, &object).SelfRef();
            };
            dot.m_VisualEnabled = look("Enabled");
            dot.m_VisualDisabled = look("Disabled");
            dot.m_VisualNewEnabled = look("NewEnabled");
            dot.m_VisualNewDisabled = look("NewDisabled");
        };
        // The parent and the template are in place before the scene is activated and before the
        // first Initialization() needs them.
        m_Scene.Activate();
        m_NewSelected = DotCoordinator::OnNewDotSelected.Subscribe([this](bool isNew) { m_LastNew = isNew; });
    }

    // Each shown dot as its item letter: upper case when selected, '+' for the new dot, and '.' after a
    // reduced one ("a.bCdef." is eight dots with the first and last reduced).
    std::string Row() const
    {
        std::string row;
        for (std::size_t position = 0; position < m_Dots->m_Dots.size(); ++position)
        {
            const Dot& dot = *m_Dots->m_Dots[position].Get();
            // The position counts from the left end of the window, the item from the start of the
            // list. With a window starting at 1, the first dot is item 1 and gets the letter 'b'.
            const int item = m_Dots->StartIndexDot() + static_cast<int>(position);
            char letter = dot.IsNew() ? '+' : static_cast<char>('a' + item);
            // The new dot stays '+' whether it is selected or not, so tests that care about it ask
            // the dot itself.
            if (dot.IsSelected() && !dot.IsNew())
            {
                letter = static_cast<char>(letter - 'a' + 'A');
            }
            row += letter;
            if (dot.IsReduced())
            {
                row += '.';
            }
            // Exactly one of the four looks shows, and the reduced scale is the one drawn.
            int shown = 0;
            // Reading the row also checks each dot, so every comparison with Row() covers the
            // looks and the scale as well.
            for (const auto* visual : {&dot.m_VisualEnabled, &dot.m_VisualDisabled, &dot.m_VisualNewEnabled,
                                       &dot.m_VisualNewDisabled})
            {
                shown += visual->Get()->IsActiveSelf() ? 1 : 0;
            }
            EXPECT_EQ(shown, 1);
            EXPECT_FLOAT_EQ(dot.GetGameObject().GetTransform().m_LocalScale.x,
                            dot.IsReduced() ? dot.m_LittleScale : dot.m_NormalScale);
        }
        return row;
    }

    Engine::Scene m_Scene;
    // Owned by the row object in m_Scene, so it is valid only as long as the scene keeps that
    // object.
    DotCoordinator* m_Dots = nullptr;
    Engine::Subscription m_NewSelected;
    // Starts as true, so a test that expects false after the first Initialization() passes only if
    // the event was really sent.
    bool m_LastNew = true;
};

TEST_F(PageDots, TheWindowOfFiveFollowsTheSelectionWithItsOpenEndsDrawnSmall)
{
    struct Case
    {
        int m_Selected;
        int m_Count;
        const char* m_Row;
    };
    // Item 3 of 8 sits in the middle of the window 1 to 5, and both ends are small because items
    // lie beyond them. At item 7 the window stops at 3 to 7, and only its left end is small. Up to
    // five items fit whole, and a count of 0 gives no dots.
    for (const Case& one : {Case{3, 8, "b.cDef."}, Case{7, 8, "d.efgH"}, Case{0, 8, "Abcde."},
                            Case{2, 3, "abC"}, Case{0, 1, "A"}, Case{4, 5, "abcdE"}, Case{0, 0, ""}})
    {
        m_Dots->Initialization(one.m_Selected, one.m_Count);
        EXPECT_EQ(Row(), one.m_Row) << one.m_Selected << " of " << one.m_Count;
        EXPECT_FALSE(m_LastNew);
    }
}

TEST_F(PageDots, AWindowOfAnEvenSizeShowsExactlyThatManyDots)
{
    struct Case
    {
        int m_Visible;
        int m_Selected;
        int m_Count;
        const char* m_Row;
    };
    // An even window has no middle, so the selection gets one more dot before it than after it.
    // For 4 visible dots and item 3 of 8, the window is 1 to 4: two before, one after. Near either
    // end of the list the window is pushed back inside and keeps its size.
    for (const Case& one :
         {Case{4, 3, 8, "b.cDe."}, Case{4, 0, 8, "Abcd."}, Case{4, 7, 8, "e.fgH"}, Case{4, 5, 8, "d.eFg."},
          Case{2, 1, 5, "aB."}, Case{2, 4, 5, "d.E"}, Case{6, 2, 6, "abCdef"}})
    {
        m_Dots->m_DotVisibleCountMax = one.m_Visible;
        m_Dots->Initialization(one.m_Selected, one.m_Count);
        EXPECT_EQ(Row(), one.m_Row) << one.m_Selected << " of " << one.m_Count << ", " << one.m_Visible
                                    << " shown";
    }
    // Stepping keeps the window its size.
    m_Dots->m_DotVisibleCountMax = 4;
    // The limit is set back to 4 first, because the last case left it at 6.
    m_Dots->Initialization(0, 8);
    for (int step = 1; step < 8; ++step)
    {
        m_Dots->ManageDots(step);
        // Both indices are inclusive, hence the + 1: a window from 1 to 4 has 4 - 1 + 1 = 4 dots.
        EXPECT_EQ(m_Dots->EndIndexDot() - m_Dots->StartIndexDot() + 1, 4) << "at " << step;
    }
}

TEST_F(PageDots, TheArrowsMoveTheSelectionOneStepAndTheWindowWithIt)
{
    m_Dots->Initialization(0, 8);
    // The window stays put until item 3, moves along with items 3 to 5, and stays again once it
    // reaches the last item.
    const std::vector<std::string> rightwards = {"aBcde.", "abCde.", "b.cDef.", "c.dEfg.",
                                                 "d.eFgh", "d.efGh", "d.efgH",  "d.efgH"};
    for (int step = 0; step < 8; ++step)
    {
        // There are eight steps but only seven moves: the last one asks for item 7 again, and the
        // row must not change.
        m_Dots->ManageDots(std::min(step + 1, 7));
        EXPECT_EQ(Row(), rightwards[static_cast<std::size_t>(step)]) << "step " << step;
    }
    // Going back gives the same rows as going forward, for instance "d.eFgh" for item 5 both ways,
    // so the window depends on the selection and not on the direction.
    for (const auto& [selected, row] : {std::pair{6, "d.efGh"}, {5, "d.eFgh"}, {4, "c.dEfg."}})
    {
        m_Dots->ManageDots(selected);
        EXPECT_EQ(Row(), row) << "back to " << selected;
    }
    // Rebuilding with a new count clears the old dots at once.
    m_Dots->Initialization(1, 2);
    EXPECT_EQ(Row(), "aB");
    // The list of dots is right at once, but the children are counted only after an update. By
    // then the two new dots are the only ones left under the row.
    m_Scene.Update(0.0f);
    EXPECT_EQ(m_Dots->GetGameObject().GetTransform().GetChildren().size(), 2u);
}

TEST_F(PageDots, TheExtraNewDotComesLastAndTellsWhenItIsSelected)
{
    // Set before Initialization(), which adds the extra dot to the count it is given: 2 + 1 = 3.
    m_Dots->m_WithNewDot = true;
    m_Dots->Initialization(0, 2);
    EXPECT_EQ(m_Dots->Count(), 3);
    EXPECT_EQ(Row(), "Ab+");
    EXPECT_FALSE(m_LastNew);
    m_Dots->ManageDots(1);
    // The items have the indices 0 and 1, so index 2 is the new dot.
    m_Dots->ManageDots(2);
    EXPECT_TRUE(m_LastNew);
    EXPECT_TRUE(m_Dots->m_Dots.back().Get()->IsSelected());
    EXPECT_TRUE(m_Dots->m_Dots.back().Get()->m_VisualNewEnabled.Get()->IsActiveSelf());
    m_Dots->ManageDots(1);
    EXPECT_FALSE(m_LastNew);
    EXPECT_TRUE(m_Dots->m_Dots.back().Get()->m_VisualNewDisabled.Get()->IsActiveSelf());
}

// The real game headless, its player having reached `reached` beyond the home port.
class WorldScreen : public ::testing::Test
{
protected:
    // Starts the game, writes the reached harbours, calls `before` if there is one, and opens the
    // world. A failed ASSERT in here ends only Start(), not the test that called it.
    void Start(const std::vector<int>& reached, const std::function<void()>& before = {})
    {
        // The directory carries the name of the test, so tests do not share a save, and clearing
        // it first removes what an interrupted run left behind.
        m_DataDir = std::filesystem::temp_directory_path() /
                    ("tidewake-world-" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_DataDir);
        ::Tidewake::App::GameOptions options;
        options.m_Headless = true;
        // A fixed step makes a number of frames the same amount of game time on any machine: 120
        // frames are two seconds.
        options.m_FixedDeltaTime = 1.0f / 60.0f;
        options.m_DataDir = m_DataDir;
        options.m_AssetsDir = std::filesystem::path(TIDEWAKE_SOURCE_DIR) / "assets";
        m_App = std::make_unique<::Tidewake::App::GameApp>(options);
        std::string error;
        ASSERT_EQ(m_App->Start(error), ::Tidewake::App::GameApp::EXIT_OK) << error;
        Frames(1);
        for (const int id : reached)
        {
            Data::SaveManager::Instance()->_SaveJourneyManager()->AddReachedID(id);
        }
        // An empty std::function would throw when called. The hook runs before the subscription
        // and before GoToWorld(), so the globe opens with the changes it makes to the save.
        if (before)
        {
            before();
        }
        // Subscribed before the world opens, so the selection made on opening is recorded as the
        // first entry.
        m_Selections =
            WorldCanvas::OnIndexSelected.Subscribe([this](int index) { m_Selected.push_back(index); });
        Game::GameManager::Instance()->GoToWorld();
        Frames(120);
        ASSERT_EQ(InterfaceManager::Instance()->CurrentCanvasType(), Data::CanvasType::World);
    }

    void TearDown() override
    {
        // The game goes first, while its preference store and its directory still exist, and the
        // files are deleted last.
        m_App.reset();
        Engine::Preferences::Install(nullptr);
        std::filesystem::remove_all(m_DataDir);
    }

    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
        {
            m_App->Frame(1.0f / 60.0f);
        }
    }

    static WorldCanvas& World()
    {
        return *dynamic_cast<WorldCanvas*>(InterfaceManager::Instance()->GetCanvas(Data::CanvasType::World));
    }
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object.Get()->IsActiveSelf(); }

    std::filesystem::path m_DataDir;
    std::unique_ptr<::Tidewake::App::GameApp> m_App;
    Engine::Subscription m_Selections;
    std::vector<int> m_Selected;
};

TEST_F(WorldScreen, WithTheHomePortOnlyNeitherArrowShows)
{
    Start({});
    EXPECT_FALSE(Shown(World().m_LeftButton));
    EXPECT_FALSE(Shown(World().m_RightButton));
    EXPECT_EQ(World().m_DotCoordinator.Get()->m_Dots.size(), 1u);
    // Opening the screen selects index 0 and reports it even when there is nothing to choose from.
    EXPECT_EQ(m_Selected, std::vector<int>{0});
}

TEST_F(WorldScreen, TheArrowsStepThroughTheReachedHarboursAndTheGlobeRingsTheSelectedOne)
{
    // With the home port in front these make three harbours, at the indices 0, 1 and 2.
    Start({2, 7});
    EXPECT_FALSE(Shown(World().m_LeftButton));
    EXPECT_TRUE(Shown(World().m_RightButton));
    // False steps right and true steps left.
    ChangeElementsButton::OnButtonClicked.Invoke(false);
    ChangeElementsButton::OnButtonClicked.Invoke(false);
    ChangeElementsButton::OnButtonClicked.Invoke(false); // already on the last one: it stays
    EXPECT_EQ(World().CurrentIndex(), 2);
    EXPECT_TRUE(Shown(World().m_LeftButton));
    EXPECT_FALSE(Shown(World().m_RightButton));
    // The 0 comes from opening the screen. The third click reports 2 a second time, so a listener
    // has to accept the same index twice in a row.
    EXPECT_EQ(m_Selected, (std::vector<int>{0, 1, 2, 2}));
    EXPECT_TRUE(World().m_DotCoordinator.Get()->m_Dots.back().Get()->IsSelected());

    const auto* globe = Engine::Scene::Active()->FindObjectOfType<Game::WorldGameplayData>();
    ASSERT_EQ(globe->CountryPoints().size(), 3u);
    // The points of the globe stand in the order of the reached harbours, so the index of the
    // canvas also finds the ringed point.
    EXPECT_EQ(globe->CurrentSelectedPoint(), globe->CountryPoints()[2].Get());
    ChangeElementsButton::OnButtonClicked.Invoke(true);
    EXPECT_EQ(globe->CurrentSelectedPoint(), globe->CountryPoints()[1].Get());
}

TEST_F(WorldScreen, ItOpensOnTheBoatsHarbourAndATappedBadgeOpensThatHarbourWithABoatLyingThere)
{
    // These are harbour IDs, not places in the reached list, where harbour 7 has the index 2.
    constexpr int MARSEILLE = 1;
    constexpr int FAR = 7;
    Start({2, FAR},
          []
          {
              Tutorial::TutorialManager::Instance()->MarkAllPlayed();
              auto* boats = Data::SaveManager::Instance()->_SaveBoatManager();
              boats->AddBoat(0);
              boats->AddBoat(5);
              // Only boat 5 is moved away. Boat 0 stays in the home port, which the last tap of
              // the test relies on.
              boats->UpdateLocationBoat(5, FAR);
              boats->SetBoatID(5);
              boats->SetCurrentBoatID(1);
          });
    // The terms the first start asks for, accepted; then the globe as the player opens it.
    Data::SaveManager::Instance()->_SavePlayerManager()->SetGTUVersion(100);
    // Closing one popup may leave another showing, so this repeats until none is left.
    while (InterfaceManager::Instance()->CurrentPopupType() != Data::PopupType::Null)
    {
        InterfaceManager::Instance()->CloseCurrentPopup();
    }
    Game::GameManager::Instance()->GoToHangar();
    Frames(60);
    // Start() has already opened the globe once. Its selections are dropped, so the single 2
    // expected below comes from the second opening.
    m_Selected.clear();
    Game::GameManager::Instance()->GoToWorld();
    Frames(120);
    ASSERT_EQ(InterfaceManager::Instance()->CurrentCanvasType(), Data::CanvasType::World);
    ASSERT_EQ(InterfaceManager::Instance()->CurrentPopupType(), Data::PopupType::Null);
    const auto& reached = World().ReachedIDs();
    // Fatal on mismatch, because the badges below are chosen by their index in this list.
    ASSERT_EQ(reached, (std::vector<int>{MARSEILLE, 2, FAR}));
    EXPECT_EQ(World().CurrentIndex(), 2) << "the harbour of the boat in use";
    EXPECT_EQ(m_Selected, std::vector<int>{2});
    const auto& table = Game::CsvHelperManager::Instance()->_CountriesCsvHelper()->GetCountryData();
    const auto* camera = Engine::Scene::Active()->FindObjectOfType<Cameras::WorldCameraData>();
    // The vertical angle is the latitude, while the horizontal one is the longitude with its sign
    // turned. The country table is indexed by harbour ID, not by the selected index.
    EXPECT_NEAR(camera->_AngleY(), table[FAR].m_Latitude, 1e-3f) << "the globe turned to it";
    EXPECT_NEAR(-camera->_AngleX(), table[FAR].m_Longitude, 1e-3f);

    const auto* globe = Engine::Scene::Active()->FindObjectOfType<Game::WorldGameplayData>();
    const auto tapBadge = [&](int badge)
    {
        // Worked out anew for each tap, because selecting a harbour turns the globe and moves the
        // badges on the screen.
        const glm::vec3 at =
            globe->CountryPoints()[static_cast<std::size_t>(badge)].Get()->GetTransform().WorldPosition();
        const glm::vec3 screen = camera->_Camera()->WorldToScreenPoint(at, {1080, 1920});
        // Makes sure the tap will hit the intended badge. A failure leaves only this lambda, so
        // the calls are wrapped in ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_EQ(globe->PointAt(glm::vec2(screen)), badge) << "badge " << badge << " in reach";
        // The frames of a window: the touch events are read before each frame plays.
        auto& input = Engine::Input::Main();
        input.InjectTap(glm::vec2(screen));
        for (int frame = 0; frame < 60; ++frame)
        {
            // The input frame opens and its events are closed before the game plays the frame.
            // Frames() does not touch the input, which is why the tap has a loop of its own.
            input.BeginFrame(1.0f / 60.0f);
            input.EndEvents();
            m_App->Frame(1.0f / 60.0f);
        }
    };
    // A harbour none of the player's boats lies in: selected and turned to, and the card says why nothing
    // opens.
    ASSERT_NO_FATAL_FAILURE(tapBadge(1));
    EXPECT_EQ(InterfaceManager::Instance()->CurrentCanvasType(), Data::CanvasType::World);
    EXPECT_EQ(World().CurrentIndex(), 1);
    EXPECT_TRUE(Shown(World().m_Notice.Get()->GetGameObject().SelfRef()));
    EXPECT_EQ(World().m_Notice.Get()->m_Text, "None of your boats lies here");
    // Badge 1 is harbour 2 in the reached list, hence row 2 of the table.
    EXPECT_NEAR(camera->_AngleY(), table[2].m_Latitude, 1e-3f);

    // The home port, where the other boat lies: it becomes the boat in use and its destinations open.
    ASSERT_NO_FATAL_FAILURE(tapBadge(0));
    EXPECT_EQ(InterfaceManager::Instance()->CurrentCanvasType(), Data::CanvasType::Destination);
    const auto* boats = Data::SaveManager::Instance()->_SaveBoatManager();
    // Tapping the harbour changed the saved boat from 5 to 0 and its index among the owned boats
    // from 1 to 0.
    EXPECT_EQ(boats->BoatID(), 0);
    EXPECT_EQ(boats->CurrentBoatID(), 0);
    // The departure is kept as a harbour ID: badge 0 is harbour 1.
    EXPECT_EQ(Gameplay::LevelDestination::m_DepartureID, MARSEILLE);
}

} // namespace

} // namespace Brelto::Tidewake::Tests
