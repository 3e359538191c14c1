/*
 * Tests how a boat's sections are filled with unlocked elements and how the library counts and
 * finds boats. The first two tests call ComputeSectionData on small hand-made lists, where the
 * result can be worked out from the list length and the two ratios. The others go through the
 * library: a fixture with three made-up boats, then the shipped catalogue in a full game harness,
 * where each boat is added to the save and its elements are loaded.
 */
#include "Support/CatalogueFixture.h"
#include "Support/GameHarness.h"
#include "engine/Random/Random.h"

#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;
using Data::SectionType;

TEST(BoatScriptableObject, FullRatiosUnlockEveryElementAsNewAtFullCondition)
{
    // An improvement is an index into the section's list, not a type. The structure list has seven
    // entries, so indices 0 to 6 are unlocked, but the last entry repeats type 3, which leaves
    // only six types. Indices 0 to 3 are the starting elements, so 4, 5 and 6 are new.
    const auto boat = TestSupport::MakeBoat(3, {0, 1, 2, 3, 4, 5, 3}, {0, 1, 2, 3, 4}, {0, 1, 2}, {0, 1});
    const auto data = boat->ComputeSectionData(1.0f, 1.0f);
    EXPECT_EQ(data._StructureData._Improvements, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(data._StructureData._Maintenances, std::vector<float>(7, 1.0f));
    EXPECT_EQ(data._StructureData._ElementTypeIDs, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "each type once";
    EXPECT_EQ(data._StructureData._NewElementIDs, (std::vector<int>{4, 5, 6}))
        << "the starting elements are not new";
    EXPECT_EQ(data._StructureData._Overviews, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(data._AcastillageData._Improvements, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(data._EngineData._NewElementIDs, (std::vector<int>{2}));
    EXPECT_EQ(data._AccessoryData, Data::AccessoryData({0, 1}))
        << "nothing to add beyond the starting elements";
}

TEST(BoatScriptableObject, ElementsAreUnlockedAsAPrefixDrawnWithinTheRatios)
{
    const auto list = TestSupport::MakeList(SectionType::Structure, {0, 1, 2, 3});
    Data::BaseSectionData start({0, 1, 2, 3});
    // trunc(0.8) = 0 to trunc(2.4) = 2 exclusive: below the four already unlocked, so nothing changes.
    EXPECT_EQ(Boats::BoatScriptableObject::ComputeSectionData(*list, start, 0.2f, 0.6f),
              Data::BaseSectionData({0, 1, 2, 3}));

    // Ten elements with ratios 0.3 and 0.8 give a draw from 3 up to but not including 8, hence the
    // counts 3 to 7 expected below.
    const auto sails = TestSupport::MakeList(SectionType::Acastillage, {0, 1, 2, 3, 4, 0, 1, 2, 3, 4});
    // A fixed seed makes the 200 draws the same on each run, so the check that all five counts
    // turn up cannot fail by chance.
    Engine::Random::InitState(1234u);
    std::set<std::size_t> seen;
    for (int draw = 0; draw < 200; ++draw)
    {
        // Each draw needs a fresh state: the call changes it in place and does not take back what
        // is already unlocked, so a reused one could only grow.
        Data::BaseSectionData state({0, 1});
        Boats::BoatScriptableObject::ComputeSectionData(*sails, state, 0.3f, 0.8f);
        const auto count = state._Improvements.size();
        seen.insert(count);
        ASSERT_GE(count, 3u);
        ASSERT_LE(count, 7u) << "trunc(8) is exclusive";
        for (std::size_t k = 0; k < count; ++k)
        {
            ASSERT_EQ(state._Improvements[k], static_cast<int>(k)) << "a prefix of the list";
        }
    }
    EXPECT_EQ(seen, (std::set<std::size_t>{3, 4, 5, 6, 7}));

    // Both bounds come to 5 here. An exclusive upper bound would leave no value to draw, so this
    // case has to give the bound itself.
    Data::BaseSectionData exact({0, 1});
    Boats::BoatScriptableObject::ComputeSectionData(*sails, exact, 0.5f, 0.5f);
    EXPECT_EQ(exact._Improvements.size(), 5u) << "equal bounds give that bound";
}

TEST(BoatScriptableObject, OnlyBoatsSoldInTheShopAreCounted)
{
    TestSupport::CatalogueFixture game;
    auto special = TestSupport::MakeBoat(2);
    special->m_IsAccessInBoatShop = false;
    game.AddBoat(TestSupport::MakeBoat(1));
    game.AddBoat(special);
    game.AddBoat(TestSupport::MakeBoat(3));
    EXPECT_EQ(game.Library().GetOnlyShopBoatCount(), 2);
    // A boat that is not for sale is left out of the count but can still be looked up by its id.
    EXPECT_EQ(game.Library().GetBoat(2), special.get());
    EXPECT_EQ(game.Library().GetBoat(99), nullptr);
}

TEST(BoatScriptableObject, EveryShippedBoatStartsWithTheElementsANewBoatOwns)
{
    TestSupport::GameHarness game;
    game.Activate();
    const auto& library = *Game::LibraryManager::Instance();
    auto& boats = *Data::SaveManager::Instance()->_SaveBoatManager();
    ASSERT_GE(library.m_BoatScriptableObjects.size(), 12u);
    ASSERT_FALSE(library.m_BoatInBoatShopOnlyScriptableObjects.empty());
    for (const auto& boat : library.m_BoatScriptableObjects)
    {
        // The boat joins the save first, then its elements are loaded from there.
        boats.AddBoat(boat->m_Id);
        Elements::ElementManager::Initialization(boat->m_Id);
        ASSERT_TRUE(Elements::ElementManager::IsLoaded()) << boat->Name();
        // Ten is the sum of the fixed elements checked below: 4 for the structure and 2 for each
        // of the other three sections.
        EXPECT_EQ(Elements::ElementManager::GetBoatElementsCount(), 10) << boat->Name();
        EXPECT_EQ(Elements::ElementManager::GetElementAllWearCount() +
                      Elements::ElementManager::GetElementAllDestroyCount(),
                  0);
        for (const auto section :
             {SectionType::Structure, SectionType::Acastillage, SectionType::Engine, SectionType::Accessory})
        {
            const auto& elements = Elements::ElementManager::GetElementManager(section)->GetElements();
            const int fixed = section == SectionType::Structure ? 4 : 2;
            for (int i = 0; i < fixed; ++i)
            {
                // The starting elements must come first and in type order, so that index and type
                // agree.
                EXPECT_EQ(elements[static_cast<std::size_t>(i)]->GetElementTypeID(), i) << boat->Name();
            }
        }
    }
    // The element manager is static and would otherwise carry the last boat over into later tests.
    Elements::ElementManager::Reset();
}

} // namespace
