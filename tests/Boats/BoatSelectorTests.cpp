/*
 * Checks how a boat selector fills its row of models, opens each screen, reacts to drags and
 * releases, filters the shop and saves the choice. A fixture builds a small catalogue, configures
 * the selector and records its two announcements in vectors. Tests usually set the saved
 * selection, switch the screen through InterfaceManager_OnCanvasChanged, drag, release and run
 * frames until the snap is over, then compare announcements, saved values, visible models and the
 * root's x. The clock is static engine state, so the fixture sets it up and puts it back.
 */
#include "Support/CatalogueFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Time/Time.h"
#include "game/Boats/BoatSelector.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace Brelto::Tidewake;
using Boats::BoatSelector;
using Data::BoatBrand;
using Data::BoatType;
using Data::CanvasType;
using Elements::ElementManager;

struct BoatRow
{
    int m_Id;
    BoatType m_Type;
    BoatBrand m_Brand;
    int m_Size;
    bool m_InShop;
    // Place in the row, separate from the id. The table below is listed by id, so the selector has
    // to sort the boats itself to get 2, 1, 3, 0, 4.
    int m_PositionId;
};
// Row order (by position) is 2, 1, 3, 0, 4; the shop sells all but boat 2.
const std::vector<BoatRow> BOATS = {
    {0, BoatType::Monocoque, BoatBrand::Outremer, 40, true, 3},
    {1, BoatType::Multicoque, BoatBrand::Lagoon, 45, true, 1},
    {2, BoatType::Multicoque, BoatBrand::Leopard, 50, false, 0},
    {3, BoatType::Multicoque, BoatBrand::Lagoon, 38, true, 2},
    {4, BoatType::Monocoque, BoatBrand::Bali, 60, true, 4},
};
// Spacing of neighbouring models. The boat at position p stands at x = p * 10 under the root, and
// the root moves to -p * 10 to bring it to the middle, for example -20 for position 2.
constexpr float DISTANCE = 10.0f;

// The selector on five catalogue boats; the player owns boats 1, 3 and 0, in that order.
class BoatSelectorTest : public ::testing::Test
{
protected:
    // The setup is in the constructor so that a derived fixture can choose by argument whether
    // boats are owned; the default lets TEST_F create this class without one. m_Store is declared
    // ahead of m_Game and so is initialised first, which lets the unique_ptr take over a pointer
    // that is already set.
    explicit BoatSelectorTest(bool owned = true)
        : m_Store(new TestSupport::CountingPreferenceStore()),
          m_Game(std::unique_ptr<Engine::PreferenceStore>(m_Store))
    {
        Engine::Time::Reset();
        // One frame is 1/60 s, so the number of frames a snap takes does not depend on the speed
        // of the machine.
        Engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        for (const BoatRow& row : BOATS)
        {
            auto boat = TestSupport::MakeBoat(row.m_Id);
            boat->m_BoatType = row.m_Type;
            boat->m_BoatBrand = row.m_Brand;
            boat->m_Size = row.m_Size;
            boat->m_IsAccessInBoatShop = row.m_InShop;
            boat->m_PositionID = row.m_PositionId;
            m_Game.AddBoat(boat);
        }
        for (const int id : {1, 3, 0})
        {
            // The order of these calls is the ownership order in which the hangar counts
            // positions: boat 1 is at 0, boat 3 at 1 and boat 0, the newest, at 2.
            if (owned)
            {
                m_Game.Boats().AddBoat(id);
            }
        }
        auto& root = m_Game.Scene().CreateGameObject("BoatRoot");
        m_Selector = &m_Game.Scene().CreateGameObject("BoatSelector").AddComponent<BoatSelector>();
        m_Selector->m_BoatRoot = root.SelfRef();
        m_Selector->m_BoatDistance = DISTANCE;
        // Largest slide per frame. A control delta of 100 gives 100 * 0.012 = 1.2 and is cut to
        // 0.8, while 30 gives 0.36 and stays below the limit.
        m_Selector->m_DeltaXSlideMax = 0.8f;
        m_Selector->m_DeltaXSlideMultiplier = 0.012f;
        // Distance a drag has to cover for the release to move on to the neighbour. Three frames
        // at 0.8 make 2.4 and pass; one frame at 0.8, or three at 0.36 (1.08), falls back.
        m_Selector->m_SlideDistanceToChange = 1.5f;
        // A quarter of a second is 15 frames of 1/60 s, so the 30 frames in Swipe outlast the snap
        // and the 2 frames used elsewhere end in the middle of it.
        m_Selector->m_ResetBoatRootDuration = 0.25f;
        // Turning a boat in the customization has its own limit and multiplier, apart from those
        // of the sliding row.
        m_Selector->m_DeltaXRotateMax = 10.0f;
        m_Selector->m_DeltaXRotateMultiplier = 0.25f;
        m_Selector->m_RotationElement = glm::vec3(0.0f, -28.0f, 0.0f);
        // An empty builder keeps the models bare objects, so the tests need no meshes; names,
        // active flags and transforms are what they look at.
        m_Selector->m_ModelBuilder = [](Engine::GameObject&, const Boats::BoatScriptableObject&) {
        };
        // Comes after the root, the tuning and the builder are set, because it makes the models
        // from them. The subscriptions follow it, so the vectors hold nothing that was announced
        // during the start.
        m_Selector->Initialization();
        // The event belongs to the class, not to one selector. The handler captures this, and its
        // handle is a member declared after m_Game, so it is destroyed before the game objects
        // are.
        m_BoatChanged = BoatSelector::OnBoatChanged.Subscribe([this](int boat, int position)
                                                              { m_Changes.emplace_back(boat, position); });
        m_FilterChanged = BoatSelector::OnFilterChanged.Subscribe([this](int boat, int count)
                                                                  { m_Filters.emplace_back(boat, count); });
    }
    ~BoatSelectorTest() override
    {
        // The fixed delta and the clock are static and would otherwise carry over into the next
        // test of the process.
        Engine::Time::SetFixedFrameDelta(std::nullopt);
        Engine::Time::Reset();
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // The time passed in is 0; the step that reaches the scene is the fixed delta from the
            // constructor.
            Engine::Time::BeginFrame(0.0f);
            m_Game.Scene().Update(Engine::Time::DeltaTime());
        }
    }
    // A drag of `frames` frames with the horizontal control delta `deltaX` (positive: the finger moves
    // left), then the release and the snap to its end.
    void Swipe(float deltaX, int frames = 3)
    {
        m_Selector->ActiveAction();
        for (int i = 0; i < frames; ++i)
        {
            m_Selector->ActionSelector(deltaX);
        }
        // A callable that stays empty until a screen arms it, so open such a screen before
        // swiping.
        m_Selector->ResetSelector();
        Frames(30);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
        // checks still run afterwards.
        ASSERT_FALSE(m_Selector->IsLocked()) << "the snap has ended";
    }
    float RootX() const { return m_Selector->m_BoatRoot.Get()->GetTransform().m_LocalPosition.x; }
    Engine::GameObject* ModelOf(int id) const
    {
        // Searches by catalogue id because the models are kept in row order. The result is null
        // for an id without a model, and the caller does not own it.
        for (const auto& model : m_Selector->Models())
        {
            if (model.m_Boat->Id() == id)
            {
                return model.m_Object.Get();
            }
        }
        return nullptr;
    }
    // The boats shown, in row order, with each one's place in the row.
    std::vector<std::pair<int, float>> Shown() const
    {
        std::vector<std::pair<int, float>> shown;
        for (const auto& model : m_Selector->Models())
        {
            if (model.m_Object.Get()->IsActiveSelf())
            {
                shown.emplace_back(model.m_Boat->Id(),
                                   model.m_Object.Get()->GetTransform().m_LocalPosition.x);
            }
        }
        return shown;
    }
    // Writes straight to the saved game and leaves the selector alone, so the values count when a
    // screen is opened next. Boat and position may disagree; the tests use that for stale
    // selections.
    void Save(int boatID, int position)
    {
        m_Game.Boats().SetBoatID(boatID);
        m_Game.Boats().SetCurrentBoatID(position);
    }
    std::pair<int, int> Saved() { return {m_Game.Boats().BoatID(), m_Game.Boats().CurrentBoatID()}; }

    // Not owned here: m_Game holds the store through the unique_ptr. The pointer is kept to count
    // writes per key.
    TestSupport::CountingPreferenceStore* m_Store;
    TestSupport::CatalogueFixture m_Game;
    BoatSelector* m_Selector = nullptr;
    Engine::Subscription m_BoatChanged;
    Engine::Subscription m_FilterChanged;
    // Announcements as (boat, position) in order of arrival; tests clear the vector before the
    // step they measure.
    std::vector<std::pair<int, int>> m_Changes;
    std::vector<std::pair<int, int>> m_Filters;
};

using Pair = std::pair<int, int>;
using Placed = std::vector<std::pair<int, float>>;

// No screen has been opened yet, so all five models exist but are hidden and the row is locked.
// Boat 2 gets a model too, although it is neither owned nor sold.
TEST_F(BoatSelectorTest, ModelsAreMadeOncePerBoatInPositionOrderAndStartHidden)
{
    std::vector<int> order;
    for (const auto& model : m_Selector->Models())
    {
        order.push_back(model.m_Boat->Id());
        EXPECT_FALSE(model.m_Object.Get()->IsActiveSelf());
    }
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3, 0, 4}));
    EXPECT_EQ(ModelOf(3)->GetName(), "BoatModel | Boat3");
    EXPECT_TRUE(m_Selector->IsLocked());
    m_Selector->Initialization();
    EXPECT_EQ(m_Selector->Models().size(), BOATS.size()) << "a second start leaves no second row";
}

TEST_F(BoatSelectorTest, TheHangarOpensOnTheSavedBoatOrTheNewestOwnedOne)
{
    struct Row
    {
        const char* m_Name;
        Pair m_Saved;
        Pair m_Opened; // boat, position
    };
    // The rows share one selector without a restart, so each also shows that nothing of the
    // previous opening is left over. For an owned boat the id wins over the saved position, so {3,
    // 0} opens at 1; in the other cases the newest owned boat opens, {0, 2}.
    for (const Row& row :
         {Row{"the saved boat at its place", {3, 1}, {3, 1}}, Row{"the buy slot", {-1, 3}, {0, 2}},
          Row{"a stale position", {3, 0}, {3, 1}}, Row{"a position past the row", {0, 7}, {0, 2}},
          Row{"a boat no longer owned", {2, 1}, {0, 2}}, Row{"an unknown boat", {99, 0}, {0, 2}}})
    {
        Save(row.m_Saved.first, row.m_Saved.second);
        m_Selector->InterfaceManager_OnCanvasChanged(CanvasType::Hangar);
        EXPECT_EQ(Pair(m_Selector->BoatID(), m_Selector->CurrentID()), row.m_Opened) << row.m_Name;
        EXPECT_EQ(Saved(), row.m_Opened) << row.m_Name << ": saved as opened";
        EXPECT_EQ(ElementManager::BoatID(), row.m_Opened.first) << row.m_Name;
        EXPECT_EQ(m_Selector->CurrentBoat(), ModelOf(row.m_Opened.first)) << row.m_Name;
        EXPECT_EQ(m_Selector->CurrentCount(), 3);
        EXPECT_FLOAT_EQ(RootX(), -DISTANCE * static_cast<float>(row.m_Opened.second)) << row.m_Name;
        EXPECT_FALSE(m_Selector->IsLocked());
    }
    EXPECT_EQ(Shown(), (Placed{{1, 0.0f}, {3, 10.0f}, {0, 20.0f}})) << "owned boats in ownership order";
}

TEST_F(BoatSelectorTest, AnOwnedBoatTheCatalogueNoLongerHasIsToldOnceAndTheOthersStayReachable)
{
    // Owned but not in the catalogue: it is fourth in the saved list yet gets no place in the row,
    // so boat 0 stays last at position 2.
    m_Game.Boats().AddBoat(99);
    Save(99, 3);
    // Drops notices left from the setup, so that the count after the loop covers the two visits
    // alone.
    Engine::Preferences::TakeNotices();
    for (int visit = 0; visit < 2; ++visit)
    {
        m_Selector->InterfaceManager_OnCanvasChanged(CanvasType::Hangar);
        EXPECT_EQ(Pair(m_Selector->BoatID(), m_Selector->CurrentID()), Pair(0, 2));
        EXPECT_EQ(m_Selector->CurrentCount(), 3);
        EXPECT_EQ(Shown(), (Placed{{1, 0.0f}, {3, 10.0f}, {0, 20.0f}}));
    }
    const auto notices = Engine::Preferences::TakeNotices();
    ASSERT_EQ(notices.size(), 1u) << "told once";
    EXPECT_EQ(notices[0].m_Kind, Engine::PreferenceNotice::Kind::ValueCorrected);
    EXPECT_NE(notices[0].m_Detail.find("99"), std::string::npos) << notices[0].m_Detail;
    EXPECT_EQ(m_Game.Boats().GetUnlockedBoats(), (std::vector<int>{1, 3, 0, 99})) << "kept in the saved game";
}

TEST_F(BoatSelectorTest, SwipesInTheHangarStepThroughTheOwnedBoatsToTheBuySlotAndSaveEachSnap)
{
    Save(3, 1);
    m_Selector->InterfaceManager_OnCanvasChanged(CanvasType::Hangar);
    struct Row
    {
        float m_DeltaX;
        int m_Frames;
        // Boat and position after the snap. The buy slot is boat -1 at position 3, one past the
        // three owned boats.
        Pair m_Selected;
    };
    // Each row swipes on from the previous one; 3 frames at the largest move pass the threshold, 1 does not.
    for (const Row& row :
         {Row{100.0f, 3, {0, 2}}, Row{100.0f, 3, {-1, 3}}, Row{100.0f, 3, {-1, 3}}, Row{-100.0f, 1, {-1, 3}},
          Row{-100.0f, 3, {0, 2}}, Row{-100.0f, 3, {3, 1}}, Row{-100.0f, 3, {1, 0}}, Row{-100.0f, 3, {1, 0}},
          Row{30.0f, 3, {1, 0}}, Row{100.0f, 3, {3, 1}}})
    {
        const std::string name = std::to_string(row.m_DeltaX) + " x " + std::to_string(row.m_Frames);
        m_Changes.clear();
        // Read before each swipe, so the check is an exact difference of one, also for swipes that
        // stay where they are, such as the second one against the buy slot.
        const int writes = m_Store->Writes(Data::SaveBoatManager::BOAT_ID_KEY);
        Swipe(row.m_DeltaX, row.m_Frames);
        EXPECT_EQ(m_Changes, std::vector<Pair>{row.m_Selected}) << name << ": one announcement per release";
        EXPECT_EQ(Saved(), row.m_Selected) << name;
        EXPECT_EQ(m_Store->Writes(Data::SaveBoatManager::BOAT_ID_KEY), writes + 1) << name << ": saved again";
        EXPECT_FLOAT_EQ(RootX(), -DISTANCE * static_cast<float>(row.m_Selected.second)) << name;
        // The buy slot has no model, so the current boat is null there, and the check of the
        // loaded elements is skipped for it.
        EXPECT_EQ(m_Selector->CurrentBoat(),
                  row.m_Selected.first >= 0 ? ModelOf(row.m_Selected.first) : nullptr)
            << name;
        if (row.m_Selected.first >= 0)
        {
            EXPECT_EQ(ElementManager::BoatID(), row.m_Selected.first) << name << ": its elements are loaded";
        }
    }
    EXPECT_FLOAT_EQ(m_Selector->DeltaX(), 0.8f) << "a move per frame never exceeds the largest";
}

TEST_F(BoatSelectorTest, AReleaseDuringTheSnapIsIgnored)
{
    Save(3, 1);
    m_Selector->InterfaceManager_OnCanvasChanged(CanvasType::Hangar);
    for (int i = 0; i < 3; ++i)
    {
        m_Selector->ActionSelector(100.0f);
    }
    m_Selector->ResetSelector();
    // Two of the snap's 15 frames: the root is still on its way to -20 and the row is locked.
    Frames(2);
    EXPECT_TRUE(m_Selector->IsLocked());
    EXPECT_TRUE(m_Selector->IsAnimating());
    m_Selector->ResetSelector();
    EXPECT_EQ(m_Changes, (std::vector<Pair>{{0, 2}}));
    Frames(30);
    EXPECT_FALSE(m_Selector->IsLocked());
    EXPECT_FLOAT_EQ(RootX(), -20.0f);

    // A screen change during a snap stops it where the new screen arranged the row.
    for (int i = 0; i < 3; ++i)
    {
        m_Selector->ActionSelector(-100.0f);
    }
    m_Selector->ResetSelector();
    Frames(2);
    // The snap under way heads for boat 3 at -10, while the shop starts at position 0. If it went
    // on, the 30 frames below would carry the root away from 0.
    m_Selector->InterfaceManager_OnCanvasChanged(CanvasType::BoatShop);
    Frames(30);
    EXPECT_FLOAT_EQ(RootX(), 0.0f);
}

class NoOwnedBoatTest : public BoatSelectorTest
{
protected:
    // False skips the ownership calls alone; the catalogue with its shop flags is the same.
    NoOwnedBoatTest() : BoatSelectorTest(false) {}
};

TEST_F(NoOwnedBoatTest, TheHangarAnnouncesTheHeldSelectionAndStaysLocked)
{
    m_Selector->InterfaceManager_OnCanvasChanged(CanvasType::Hangar);
    // Opening the hangar with owned boats announces nothing; here it reports boat -1, so listeners
    // learn that there is none to show.
    EXPECT_EQ(m_Changes, (std::vector<Pair>{{-1, 0}}));
    EXPECT_TRUE(m_Selector->IsLocked());
    EXPECT_FALSE(m_Selector->ResetSelector) << "the row is not armed";
    EXPECT_TRUE(Shown().empty());
    m_Selector->InterfaceManager_OnCanvasChanged(CanvasType::Customization);
    EXPECT_TRUE(Shown().empty()) << "no boat to customize";
}

TEST_F(BoatSelectorTest, TheShopShowsItsBoatsInRowOrderAndSnapsWithinThemWithoutSaving)
{
    Save(3, 1);
    // The saved boat 3 plays no part: the shop opens on its first boat. Boat 2 is left out and the
    // others close up, so boat 1 stands at x 0 although its position in the catalogue is 1.
    m_Selector->InterfaceManager_OnCanvasChanged(CanvasType::BoatShop);
    EXPECT_EQ(Shown(), (Placed{{1, 0.0f}, {3, 10.0f}, {0, 20.0f}, {4, 30.0f}}));
    EXPECT_EQ(m_Selector->AllAccessBoats(), (std::vector<int>{1, 3, 0, 4}));
    EXPECT_EQ(Pair(m_Selector->BoatID(), m_Selector->CurrentID()), Pair(1, 0));
    EXPECT_FALSE(m_Selector->IsFilterActive());
    // Adds up both keys, so a write to either one would change the sum.
    const int writes = m_Store->Writes(Data::SaveBoatManager::BOAT_ID_KEY) +
                       m_Store->Writes(Data::SaveBoatManager::CURRENT_BOAT_ID_KEY);

    for (const auto& [deltaX, selected] : std::vector<std::pair<float, Pair>>{{-100.0f, {1, 0}},
                                                                              {100.0f, {3, 1}},
                                                                              {100.0f, {0, 2}},
                                                                              {100.0f, {4, 3}},
                                                                              {100.0f, {4, 3}},
                                                                              {-100.0f, {0, 2}}})
    {
        m_Changes.clear();
        Swipe(deltaX);
        // A swipe against an end announces as well: the first one stays on boat 1 and the fifth on
        // boat 4.
        EXPECT_EQ(m_Changes, std::vector<Pair>{selected}) << deltaX;
        EXPECT_FLOAT_EQ(RootX(), -DISTANCE * static_cast<float>(selected.second));
    }
    EXPECT_EQ(m_Store->Writes(Data::SaveBoatManager::BOAT_ID_KEY) +
                  m_Store->Writes(Data::SaveBoatManager::CURRENT_BOAT_ID_KEY),
              writes)
        << "browsing the shop saves nothing";
    EXPECT_EQ(Saved(), Pair(3, 1));
}

TEST_F(BoatSelectorTest, TheFilterKeepsBoatsWhoseBitsAndSizeFit)
{
    m_Selector->InterfaceManager_OnCanvasChanged(CanvasType::BoatShop);
    // This mask and the next let every shop boat through, so a row that uses them tests its
    // remaining criterion alone.
    const auto all = static_cast<BoatType>(3);
    const auto anyBrand = static_cast<BoatBrand>(255);
    struct Row
    {
        const char* m_Name;
        BoatType m_Types;
        BoatBrand m_Brands;
        int m_Min, m_Max;
        std::vector<int> m_Shown;
    };
    // Criteria combine: Lagoon from 40 to 50 keeps boat 1 (45) and drops boat 3 (38). From 38 to
    // 40 both edges count, which keeps boats 3 and 0. A type mask of zero shares no bit with a
    // boat, and no size lies from 60 up to 40, so both leave the row empty.
    for (const Row& row : {
             Row{"everything", all, anyBrand, 0, 100, {1, 3, 0, 4}},
             Row{"multihulls", BoatType::Multicoque, anyBrand, 0, 100, {1, 3}},
             Row{"one brand within a size range", all, BoatBrand::Lagoon, 40, 50, {1}},
             Row{"two brands", BoatType::Monocoque, static_cast<BoatBrand>(1 | 16), 0, 100, {0, 4}},
             Row{"bounds are inclusive", all, anyBrand, 38, 40, {3, 0}},
             Row{"a size range without boats", all, anyBrand, 70, 80, {}},
             Row{"no hull type", static_cast<BoatType>(0), anyBrand, 0, 100, {}},
             Row{"a size range upside down", all, anyBrand, 60, 40, {}},
         })
    {
        m_Filters.clear();
        // Each call filters the whole shop anew, not the previous result: after the row that
        // leaves only boat 1, the next one shows boats 0 and 4.
        m_Selector->InitializationFilterBoats(row.m_Types, row.m_Brands, row.m_Min, row.m_Max);
        EXPECT_EQ(m_Selector->FilterBoats(), row.m_Shown) << row.m_Name;
        std::vector<std::pair<int, float>> expected;
        for (std::size_t i = 0; i < row.m_Shown.size(); ++i)
        {
            expected.emplace_back(row.m_Shown[i], DISTANCE * static_cast<float>(i));
        }
        EXPECT_EQ(Shown(), expected) << row.m_Name;
        // An empty result is reported as boat -1 with count 0, and the selection goes to position
        // 0.
        const int first = row.m_Shown.empty() ? -1 : row.m_Shown.front();
        EXPECT_EQ(m_Filters, (std::vector<Pair>{{first, static_cast<int>(row.m_Shown.size())}}))
            << row.m_Name;
        EXPECT_EQ(Pair(m_Selector->BoatID(), m_Selector->CurrentID()), Pair(first, 0)) << row.m_Name;
        // Boat 2 is never sold: hiding it is no filter. Only a hidden shop boat makes the filter active.
        EXPECT_EQ(m_Selector->IsFilterActive(), row.m_Shown.size() < 4u) << row.m_Name;
        EXPECT_FLOAT_EQ(RootX(), 0.0f) << row.m_Name;
    }

    m_Changes.clear();
    // The last row of the table left the filter empty, so there is no boat to snap to in either
    // direction.
    Swipe(100.0f);
    Swipe(-100.0f);
    EXPECT_EQ(m_Changes, (std::vector<Pair>{{-1, 0}, {-1, 0}})) << "an empty filter reports no boat";

    m_Selector->InitializationFilterBoats(BoatType::Multicoque, anyBrand, 0, 100);
    m_Changes.clear();
    Swipe(100.0f);
    Swipe(100.0f);
    EXPECT_EQ(m_Changes, (std::vector<Pair>{{3, 1}, {3, 1}})) << "the snap stays within the filtered boats";
}

TEST_F(BoatSelectorTest, CustomizationTurnsTheSelectedBoatAloneAndTurnsItBack)
{
    Save(3, 1);
    m_Selector->InterfaceManager_OnCanvasChanged(CanvasType::Hangar);
    m_Selector->InterfaceManager_OnCanvasChanged(CanvasType::Customization);
    EXPECT_EQ(Shown(), (Placed{{3, 0.0f}}));
    EXPECT_FLOAT_EQ(RootX(), 0.0f);
    EXPECT_EQ(m_Selector->CurrentCount(), 1);
    Engine::Transform& model = ModelOf(3)->GetTransform();
    // A copy, whereas model is a reference, so the checks below compare the live rotation with
    // this starting one.
    const glm::quat rest = model.m_LocalRotation;

    // 100 * 0.25 = 25 is cut to 10 and -8 * 0.25 = -2 passes, which leaves the boat 10 - 2 = 8
    // degrees from rest.
    m_Selector->ActionSelector(100.0f);
    EXPECT_FLOAT_EQ(m_Selector->DeltaX(), 10.0f) << "the turn per frame is limited";
    m_Selector->ActionSelector(-8.0f);
    EXPECT_FLOAT_EQ(m_Selector->DeltaX(), -2.0f);
    const glm::quat turned = glm::angleAxis(glm::radians(8.0f), glm::vec3(0.0f, 1.0f, 0.0f)) * rest;
    // A quaternion and its negative are the same rotation, hence the absolute value. The margin of
    // 1e-6 allows about 0.16 degrees.
    EXPECT_GT(std::fabs(glm::dot(model.m_LocalRotation, turned)), 1.0f - 1e-6f);
    EXPECT_FLOAT_EQ(RootX(), 0.0f) << "the row does not slide";

    // On this screen the release turns the model back over the reset duration instead of moving
    // the root, and the row is locked meanwhile.
    m_Selector->ResetSelector();
    EXPECT_TRUE(m_Selector->IsLocked());
    Frames(30);
    EXPECT_FALSE(m_Selector->IsLocked());
    EXPECT_GT(std::fabs(glm::dot(model.m_LocalRotation, rest)), 1.0f - 1e-6f) << "back at rest";
    EXPECT_TRUE(m_Changes.empty()) << "turning selects nothing";

    // From the buy slot the customization has no boat to show.
    m_Selector->InterfaceManager_OnCanvasChanged(CanvasType::Hangar);
    // The hangar opens on boat 3 again; this swipe reaches boat 0 and the next one the buy slot.
    Swipe(100.0f);
    Swipe(100.0f);
    ASSERT_EQ(m_Selector->BoatID(), -1);
    m_Selector->InterfaceManager_OnCanvasChanged(CanvasType::Customization);
    EXPECT_TRUE(Shown().empty());
    // Dragging and releasing have to cope with having no boat. Nothing needs turning back, so the
    // row is free after 2 frames instead of 15.
    m_Selector->ActionSelector(100.0f);
    m_Selector->ResetSelector();
    Frames(2);
    EXPECT_FALSE(m_Selector->IsLocked());
}

TEST_F(BoatSelectorTest, OtherScreensHideTheRowAndLockIt)
{
    m_Selector->InterfaceManager_OnCanvasChanged(CanvasType::Hangar);
    m_Selector->InterfaceManager_OnCanvasChanged(CanvasType::Maintenance);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(m_Selector->IsLocked());
    m_Selector->ResetSelector();
    EXPECT_TRUE(m_Changes.empty()) << "a release is ignored";

    m_Selector->Stop();
    EXPECT_TRUE(m_Selector->Models().empty());
    EXPECT_EQ(m_Selector->CurrentBoat(), nullptr);
    // Stop empties the model list at once; the objects under the root are checked after one more
    // scene update.
    Frames(1);
    EXPECT_TRUE(m_Selector->m_BoatRoot.Get()->GetTransform().GetChildren().empty()) << "the models are gone";
}

} // namespace
