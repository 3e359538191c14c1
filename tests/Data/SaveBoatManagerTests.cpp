/*
 * Covers the list of owned boats, from adding one to reading it back in a later run. Changes go
 * through the manager, which finds the boat, alters its nested section records and writes the
 * whole list as JSON under one key, so the tests look at the list in memory, at the stored text
 * and at the number of writes. Some calls name a boat by ID, while others act on the boat selected
 * with SetBoatID and fall back to neutral answers when none is selected. The section record is
 * also tested by itself, since the manager's results rest on its padding, duplicate and range
 * rules.
 */
#include "Support/CatalogueFixture.h"

#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;
using Data::SaveBoatManager;

std::string Stored(const std::string& key)
{
    // The marker keeps a missing key distinct from a key that holds an empty string.
    return Engine::Preferences::Store().GetString(key).value_or("<absent>");
}

TEST(SaveBoatManager, ANewBoatIsStoredWithItsStartingStateUnderTheExactFieldNames)
{
    TestSupport::CatalogueFixture game;
    auto& boats = game.Boats();
    // With no boat owned or selected the getters answer with an empty name or -1 and do not fail.
    EXPECT_TRUE(boats.GetUnlockedBoats().empty());
    EXPECT_EQ(boats.GetBoatName(), "");
    EXPECT_EQ(boats.GetLocationBoat(), -1);
    EXPECT_EQ(boats.GetBoatVersion(), -1);
    EXPECT_EQ(Stored(SaveBoatManager::BOAT_ELEMENTS_KEY), R"({"m_BoatsData":[]})");

    boats.AddBoat(3);
    // The structure section starts with four elements and each other section with two. Every
    // starting element has a condition of 1.0, and none is listed as new.
    const std::string structure =
        R"({"_Improvements":[0,1,2,3],"_Maintenances":[1.0,1.0,1.0,1.0],"_ElementTypeIDs":[0,1,2,3],"_Overviews":[0,1,2,3],"_NewElementIDs":[]})";
    const std::string other =
        R"({"_Improvements":[0,1],"_Maintenances":[1.0,1.0],"_ElementTypeIDs":[0,1],"_Overviews":[0,1],"_NewElementIDs":[]})";
    // The whole text is compared, so a renamed or reordered field fails here. Names matter most:
    // boats already saved under the old name would no longer be read in full.
    EXPECT_EQ(
        Stored(SaveBoatManager::BOAT_ELEMENTS_KEY),
        R"({"m_BoatsData":[{"_ID":3,"_Version":0,"_Milles":0.0,"_LocationID":1,"_BoatName":"","_SectionData":{"_StructureData":)" +
            structure + R"(,"_AcastillageData":)" + other + R"(,"_EngineData":)" + other +
            R"(,"_AccessoryData":)" + other +
            R"(},"_LocationData":[{"m_LocationID":1,"m_JourneyCount":0.0}]}]})");
}

TEST(SaveBoatManager, EveryChangeIsWrittenThroughAndReadBackByTheNextRun)
{
    TestSupport::CatalogueFixture game;
    auto& boats = game.Boats();
    boats.AddBoat(3);
    boats.AddBoat(5);
    // Selects the boat that calls without a boat ID use, such as UpdateOverviewElement below and
    // the getters of the next run. The current boat ID set next is a separate value with its own
    // key.
    boats.SetBoatID(5);
    boats.SetCurrentBoatID(1);
    boats.UpdateBoatName(5, "Aurore");
    boats.UpdateMilles(5, 120.5f);
    boats.UpdateMilles(3, 10.0f);
    // Moves the boat to location 4 but counts no journey; the count of 2 comes only from the two
    // AddBoatLocation calls.
    boats.UpdateLocationBoat(5, 4);
    boats.AddBoatLocation(5, 4);
    boats.AddBoatLocation(5, 4);
    boats.AddBoatLocation(3, 2);
    boats.SetBoatVersion(5, 2);
    // Adds element 6 with type 2 to the engine section: improvements become {0, 1, 6}, types {0,
    // 1, 2}, and a third condition is added.
    boats.AddImprovementElement(5, 6, 2, &Data::SectionData::_EngineData);
    // The manager takes an element ID and looks up its position: 6 stands third, so the third
    // condition becomes 0.25.
    boats.UpdateMaintenanceElement(5, 6, &Data::SectionData::_EngineData, 0.25f);
    // The 5 is a position in the overview list, not the boat ID. The list {0, 1, 2, 3} is padded
    // with -1 at position 4 before 7 goes in at 5.
    boats.UpdateOverviewElement(5, 7, &Data::SectionData::_StructureData);

    // Boats keep the order in which they were added, so boat 5 is at index 1.
    const auto& boat = boats.ElementBoats()[1];
    ASSERT_EQ(boat._LocationData.size(), 2u) << "the starting entry and location 4";
    EXPECT_EQ(boat._LocationData[1], Data::LocationData(4, 2)) << "two wins, one entry";
    // Two journeys of boat 5 to location 4 and one of boat 3 to location 2.
    EXPECT_FLOAT_EQ(boats.GetAllBoatAllLocationCount(), 3.0f) << "the starting entries count 0";
    EXPECT_FLOAT_EQ(boats.GetLocationJourneyCount(4), 2.0f);
    EXPECT_EQ(boats.GetBoatCountPerLocationID(4), 1);
    // Counts boats by where they are now: boat 3 is still at location 1, while boat 5 has left it
    // although its journey list keeps an entry for it.
    EXPECT_EQ(boats.GetBoatCountPerLocationID(1), 1);
    EXPECT_FLOAT_EQ(boats.GetAllMilles(), 130.5f);
    EXPECT_EQ(boat._SectionData._StructureData._Overviews, (std::vector<int>{0, 1, 2, 3, -1, 7}));
    EXPECT_EQ(boat._SectionData._EngineData._Maintenances, (std::vector<float>{1.0f, 1.0f, 0.25f}));
    EXPECT_EQ(boat._SectionData._EngineData._ElementTypeIDs, (std::vector<int>{0, 1, 2}));

    // Only the preference store links this manager to the first one, so a change that was not
    // saved would show up as a difference.
    SaveBoatManager nextRun;
    nextRun.InitializePreferences();
    EXPECT_EQ(nextRun.ElementBoats(), boats.ElementBoats());
    EXPECT_EQ(nextRun.BoatID(), 5);
    EXPECT_EQ(nextRun.CurrentBoatID(), 1);
    EXPECT_EQ(nextRun.GetBoatName(), "Aurore");
    EXPECT_EQ(nextRun.GetBoatVersion(), 2);
    EXPECT_EQ(nextRun.GetLocationBoat(), 4);
}

TEST(SaveBoatManager, BoatsThatAreNotOwnedChangeNothing)
{
    auto* store = new TestSupport::CountingPreferenceStore();
    TestSupport::CatalogueFixture game{std::unique_ptr<Engine::PreferenceStore>(store)};
    auto& boats = game.Boats();
    boats.AddBoat(3);
    // Both the text and the write count are kept, because a save that rewrites identical text can
    // be seen only in the count.
    const std::string before = Stored(SaveBoatManager::BOAT_ELEMENTS_KEY);
    const int writes = store->Writes(SaveBoatManager::BOAT_ELEMENTS_KEY);
    boats.UpdateMilles(9, 5.0f);
    boats.UpdateBoatName(9, "x");
    boats.AddBoatLocation(9, 2);
    boats.AddImprovementElement(9, 4, 4, &Data::SectionData::_StructureData);
    // This call names no boat. None has been selected, so it finds nothing to change although boat
    // 3 is owned.
    boats.UpdateOverviewElement(0, 1, &Data::SectionData::_StructureData);
    EXPECT_EQ(store->Writes(SaveBoatManager::BOAT_ELEMENTS_KEY), writes);
    boats.SetBoatVersion(9, 1);
    boats.SetSectionData(9, Data::SectionData());
    EXPECT_EQ(store->Writes(SaveBoatManager::BOAT_ELEMENTS_KEY), writes + 2) << "these two save in any case";
    EXPECT_EQ(Stored(SaveBoatManager::BOAT_ELEMENTS_KEY), before);
    // An unknown boat gives an empty optional here but plain zero for its miles, so callers cannot
    // tell it from a boat that has not sailed by miles alone.
    EXPECT_FALSE(boats.GetSectionData(9).has_value());
    EXPECT_FLOAT_EQ(boats.GetMilles(9), 0.0f);
    EXPECT_FALSE(boats.IsElementTypeIDExist(0, &Data::SectionData::_AccessoryData)) << "no boat is selected";
}

TEST(SaveBoatManager, AConditionForAnElementThatIsNotUnlockedIsRefusedAndNothingIsSaved)
{
    auto* store = new TestSupport::CountingPreferenceStore();
    TestSupport::CatalogueFixture game{std::unique_ptr<Engine::PreferenceStore>(store)};
    game.Boats().AddBoat(3);
    const int writes = store->Writes(SaveBoatManager::BOAT_ELEMENTS_KEY);
    // The structure section of a new boat holds elements 0 to 3, so element 4 has no condition to
    // update. The exception has to come before the save, which the unchanged count confirms.
    EXPECT_THROW(game.Boats().UpdateMaintenanceElement(3, 4, &Data::SectionData::_StructureData, 0.5f),
                 std::out_of_range);
    EXPECT_EQ(store->Writes(SaveBoatManager::BOAT_ELEMENTS_KEY), writes);
}

TEST(SectionRecords, RecordOperationsFollowTheirRules)
{
    Data::BaseSectionData record({0, 1, 2, 3});
    record.UpdateOverviews(5, 7);
    EXPECT_EQ(record._Overviews, (std::vector<int>{0, 1, 2, 3, -1, 7}));
    // Storing -1 in an existing slot clears it without shortening the list, so later positions
    // keep their meaning.
    record.UpdateOverviews(1, -1);
    EXPECT_EQ(record._Overviews, (std::vector<int>{0, -1, 2, 3, -1, 7}));
    EXPECT_THROW(record.UpdateOverviews(-1, 2), std::out_of_range);
    // Type IDs are kept unique, unlike the improvements added below.
    record.AddElementTypeID(2);
    EXPECT_EQ(record._ElementTypeIDs, (std::vector<int>{0, 1, 2, 3}));
    record.AddImprovements(2);
    EXPECT_EQ(record._Improvements, (std::vector<int>{0, 1, 2, 3, 2})) << "no duplicate check";
    // Each improvement needs a condition at the same position, so the two lists grow together,
    // from four to five.
    EXPECT_EQ(record._Maintenances.size(), 5u);
    record.AddImprovements(6);
    record.AddImprovements(2);
    // The three additions made the new-element list {2, 6, 2}; taking out the first 2 leaves {6,
    // 2}.
    record.RemoveNewElementID(2);
    EXPECT_EQ(record._NewElementIDs, (std::vector<int>{6, 2})) << "the first occurrence goes";
    // An ID that is not listed is ignored without an exception.
    record.RemoveNewElementID(9);
    // Four starting improvements and three additions give seven conditions, at positions 0 to 6,
    // so 7 is just past the end.
    EXPECT_THROW(record.UpdateMaintenances(7, 0.5f), std::out_of_range);
    EXPECT_THROW(record.UpdateMaintenances(-1, 0.5f), std::out_of_range);
}

TEST(SaveBoatManager, ASavedRecordMissingConditionsIsRepairedOnLoad)
{
    // The store has to be filled before the fixture is built, since the saved boats are read while
    // the game starts.
    auto store = std::make_unique<Engine::MemoryPreferenceStore>();
    store->SetString(
        SaveBoatManager::BOAT_ELEMENTS_KEY,
        R"({"m_BoatsData":[{"_ID":2,"_SectionData":{"_EngineData":{"_Improvements":[0,1,2],"_Maintenances":[0.5]}}}]})");
    TestSupport::CatalogueFixture game(std::move(store));
    const auto& boat = game.Boats().ElementBoats().at(0);
    // Three improvements came with one condition: the saved 0.5 stays first and the two missing
    // ones are filled with 1.0.
    EXPECT_EQ(boat._SectionData._EngineData._Maintenances, (std::vector<float>{0.5f, 1.0f, 1.0f}));
    EXPECT_EQ(boat._SectionData._StructureData, Data::StructureData({0, 1, 2, 3}))
        << "absent sections start new";
    // The test makes no change of its own, so finding the completed list in the store shows that
    // loading also writes the repair back.
    EXPECT_NE(Stored(SaveBoatManager::BOAT_ELEMENTS_KEY).find(R"("_Maintenances":[0.5,1.0,1.0])"),
              std::string::npos);
}

} // namespace
