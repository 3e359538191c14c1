/*
 * Checks what the saved-progress managers write to the preference store and read back from it. The
 * manager tests start a game, change records through their managers, then compare the getters with
 * the raw stored text and numbers. Where the act of saving matters, the fixture is given a store
 * that counts the writes made to each key. The record tests at the end need no running game: they
 * turn records into JSON and back, and fix the key names and their order.
 */
#include "Support/CatalogueFixture.h"
#include "Support/GameHarness.h"
#include "game/Data/SaveAnalyticsManager.h"
#include "game/Data/SaveCustomizationManager.h"
#include "game/Data/SavePreferencesManager.h"
#include "game/Data/SaveTutorialManager.h"

#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;
using Data::CustomizationType;

TEST(SaveManager, AFirstRunWritesAllThirtyNineKeysWithTheirDefaults)
{
    TestSupport::GameHarness game;
    game.Activate();
    const auto entries = Engine::Preferences::Store().Entries();
    const std::string customization = R"({"_UnlockedElements":[],"_AddedElements":[]})";
    // The literal types matter as well as the values: 0.0f makes a float entry and 0 an int one.
    // The dates hold because the harness's clock stands at 14/03/2026 10:00:00.
    const std::map<std::string, Engine::PreferenceValue> expected{
        {"PlayerName", std::string()},
        {"PlayerID", -1},
        {"PlayerLocalesCode", std::string()},
        {"PlayerLevel", 1},
        {"PlayerExperience", 0},
        {"PlayerDate", std::string("14/03/2026")},
        {"PlayerCreateAccountDate", std::string("14/03/2026")},
        {"PlayerTotalHours", 0.0f},
        {"PlayerSoftCurrency", 0},
        {"PlayerHardCurrency", 0},
        {"PlayerWeatherCurrency", 10},
        {"PlayerMasterVolume", 0.5f},
        {"PlayerMusicVolume", 0.5f},
        {"PlayerVibration", 1},
        {"PlayerGTUVersion", -1},
        {"PlayerAnalytics", 0},
        {"PlayerDistanceUnit", 0},
        {"BoatID", -1},
        {"CurrentBoatID", 0},
        {"BoatElements", std::string(R"({"m_BoatsData":[]})")},
        {"ReachedIDs", std::string(R"({"m_Array":[1]})")},
        {"JourneyCount", 0.0f},
        {"RescueCount", 0.0f},
        {"CustomizationSailData", customization},
        {"CustomizationHullData", customization},
        {"CustomizationEquipmentData", customization},
        {"TutorialOrderID", 0},
        {"TutorialRandomIDs", std::string(R"({"m_Array":[]})")},
        {"TutorialGiftIDs", std::string(R"({"m_Array":[]})")},
        {"GeographicalZonePurchasedID", std::string(R"({"m_Array":[0]})")},
        {"MissionUpdateTimer", 21600.0f},
        {"MissionStopPlayTime", std::string("14/03/2026 10:00:00")},
        {"MissionElements", std::string(R"({"m_MissionsData":[]})")},
        {"HasRepairedElement", 0},
        {"HasImprovedElement", 0},
        {"AllElementImproved", 0},
        {"HasSeenWorld", 0},
        {"HasSeenMission", 0},
        {"HasSeenSatellite", 0},
    };
    // A std::map silently drops a repeated key in its initializer, so this catches an entry listed
    // twice in the table above.
    ASSERT_EQ(expected.size(), 39u);
    EXPECT_EQ(entries.size(), 39u) << "no other key exists";
    // With both sizes at 39, finding each expected key proves that the two key sets are equal. The
    // size check alone would miss a renamed key.
    for (const auto& [key, value] : expected)
    {
        ASSERT_TRUE(entries.contains(key)) << key;
        EXPECT_EQ(entries.at(key), value) << key;
    }
    // All the keys exist by now, so this pass has to load them. A manager that wrote its defaults
    // again over changed values, or added to a list at each start, would break the comparison with
    // the snapshot.
    Data::SaveManager::Instance()->InitializeAllPreferences();
    EXPECT_EQ(Engine::Preferences::Store().Entries(), entries) << "reading again changes nothing";
}

TEST(ProgressRecords, JourneysAndZonesAppendOnceAndSaveInAnyCase)
{
    // The fixture on the next line takes ownership. The raw pointer is kept only to read the write
    // counts, so it must not be deleted here or used once the fixture is gone.
    auto* store = new TestSupport::CountingPreferenceStore();
    TestSupport::CatalogueFixture game{std::unique_ptr<Engine::PreferenceStore>(store)};
    // Starting the game may already have written this key, so the test counts from here rather
    // than from zero.
    const int reachedWrites = store->Writes("ReachedIDs");
    // ID 1 is in the list from the first run. Adding it again leaves {1} unchanged but still saves
    // once, unlike the customization lists, which skip a save that changes nothing.
    game.Journeys().AddReachedID(1);
    EXPECT_EQ(game.Journeys().ReachedIDs(), (std::vector<int>{1}));
    EXPECT_EQ(store->Writes("ReachedIDs"), reachedWrites + 1);
    game.Journeys().AddReachedID(4);
    game.Journeys().AddJourneyCount();
    EXPECT_EQ(*Engine::Preferences::Store().GetString("ReachedIDs"), R"({"m_Array":[1,4]})");
    EXPECT_EQ(Engine::Preferences::Store().GetFloat("JourneyCount"), 1.0f);

    // Zone 0 is owned from the first run, so only zone 2 is appended and the list becomes {0, 2},
    // not {0, 0, 2}.
    game.Shop().AddGeographicalZonePurchasedID(0);
    game.Shop().AddGeographicalZonePurchasedID(2);
    EXPECT_EQ(game.Shop()._GeographicalZonePurchasedIDs(), (std::vector<int>{0, 2}));
    EXPECT_TRUE(game.Shop().GeographicalZonePurchased(2));
    EXPECT_FALSE(game.Shop().GeographicalZonePurchased(1));
}

TEST(ProgressRecords, CustomizationSavesOnlyWhenAListChanges)
{
    auto* store = new TestSupport::CountingPreferenceStore();
    TestSupport::CatalogueFixture game{std::unique_ptr<Engine::PreferenceStore>(store)};
    auto& customization = *game.Save()._SaveCustomizationManager();
    const auto writes = [&]
    {
        return store->Writes("CustomizationSailData");
    };
    const int start = writes();
    // The first call appends 5 and saves; the second finds it there and does neither, hence one
    // write for two calls.
    customization.AddAddedCustomization(CustomizationType::Sail, 5);
    customization.AddAddedCustomization(CustomizationType::Sail, 5);
    EXPECT_EQ(customization.GetAddedCustomization(CustomizationType::Sail), (std::vector<int>{5}));
    EXPECT_EQ(writes(), start + 1);
    // 7 was never added, so there is nothing to remove and no reason to save.
    customization.RemoveAddedCustomization(CustomizationType::Sail, 7);
    EXPECT_EQ(writes(), start + 1);
    // The unlocked list keeps duplicates, while the added list above refuses them: two calls with
    // 3 give {3, 3}.
    customization.AddUnlockedCustomization(CustomizationType::Hull, 3);
    customization.AddUnlockedCustomization(CustomizationType::Hull, 3);
    EXPECT_EQ(customization.GetUnlockedCustomization(CustomizationType::Hull), (std::vector<int>{3, 3}));
    // A type value for which the manager keeps no list: adding to it is ignored and reading it
    // gives an empty vector rather than an error.
    const auto other = static_cast<CustomizationType>(7);
    customization.AddUnlockedCustomization(other, 1);
    EXPECT_TRUE(customization.GetUnlockedCustomization(other).empty());
    EXPECT_EQ(*Engine::Preferences::Store().GetString("CustomizationHullData"),
              R"({"_UnlockedElements":[3,3],"_AddedElements":[]})");
}

TEST(ProgressRecords, MissionsAreAddressedByPositionAndAPositionOutsideTheListIsRefused)
{
    auto* store = new TestSupport::CountingPreferenceStore();
    TestSupport::CatalogueFixture game{std::unique_ptr<Engine::PreferenceStore>(store)};
    auto& missions = game.Missions();
    // This mission is cleared at once, so the size of 2 checked below also shows that clearing
    // removed it.
    missions.AddNewMission(4, 1, Data::SectionData(), 9, true);
    missions.ClearAllMissions();
    missions.AddNewMission(2, 3, Data::SectionData(), 7, true);
    missions.AddNewMission(5, 6, Data::SectionData(), 8, false);
    ASSERT_EQ(missions._ElementMissions().size(), 2u);
    // The argument is a position, not a mission ID: position 1 holds mission 5, the second one
    // added after the clearing.
    EXPECT_EQ(missions.GetMission(1).m_MissionId, 5);
    EXPECT_FALSE(missions.GetMission(0).m_MissionValidated);
    missions.SetMissionToValidated(1);
    EXPECT_TRUE(missions.GetMission(1).m_MissionValidated);

    // Taken just before the refused calls. An out-of-range position has to throw before anything
    // is saved, so the count must be the same after all three.
    const int writes = store->Writes("MissionElements");
    // With two missions the valid positions are 0 and 1, so 2 is the first one past the end. The
    // calls below try a negative position and one far outside.
    EXPECT_THROW(missions.SetMissionToValidated(2), std::out_of_range);
    EXPECT_THROW(missions.UpdateOverviewElement(-1, 0, 1, &Data::SectionData::_StructureData),
                 std::out_of_range);
    EXPECT_THROW(missions.GetNewElements(5, &Data::SectionData::_EngineData), std::out_of_range);
    EXPECT_EQ(store->Writes("MissionElements"), writes);

    // The member pointer selects which section of the mission is changed. Index 3 of its overviews
    // becomes 9, while 0, 1 and -1 before it stay as they were.
    missions.UpdateOverviewElement(0, 3, 9, &Data::SectionData::_AccessoryData);
    EXPECT_EQ(missions.GetOverviewElements(0, &Data::SectionData::_AccessoryData),
              (std::vector<int>{0, 1, -1, 9}));
    EXPECT_TRUE(missions.IsElementTypeIDExist(0, 1, &Data::SectionData::_AccessoryData));

    missions.SetUpdateTimerValue(120.0f);
    // A chosen moment makes the stop time predictable. It is cleared again before the second
    // manager loads, so the time that manager reports must come from the store and not from the
    // clock.
    Engine::Calendar::SetNow(Engine::DateTime::FromDate(2026, 5, 2, 8, 30, 0));
    missions.SetStopPlayTime();
    Engine::Calendar::SetNow(std::nullopt);
    // A second manager on the same store plays the part of the next start of the game: it shares
    // no memory with the first, so whatever matches was saved and loaded.
    Data::SaveMissionManager nextRun;
    nextRun.InitializePreferences();
    EXPECT_EQ(nextRun._ElementMissions(), missions._ElementMissions());
    EXPECT_FLOAT_EQ(nextRun._UpdateTimerValue(), 120.0f);
    EXPECT_EQ(nextRun._StopPlayTime(), "02/05/2026 08:30:00");
    EXPECT_TRUE(Engine::DateTime::ParseGeneral(nextRun._StopPlayTime()).has_value());
}

TEST(ProgressRecords, TutorialAndAnalyticsFlags)
{
    TestSupport::CatalogueFixture game;
    auto& tutorial = *game.Save()._SaveTutorialManager();
    tutorial.AddTutorialRandomID(4);
    tutorial.AddTutorialRandomID(4);
    tutorial.ChangeTutorialOrderID(3);
    EXPECT_EQ(tutorial._TutorialRandomIDs(), (std::vector<int>{4}));
    // A random tutorial counts as played once its ID is in the list, so 4 is refused and 5 is
    // still open.
    EXPECT_FALSE(tutorial.CanPlayTutorial(4));
    EXPECT_TRUE(tutorial.CanPlayTutorial(5));
    EXPECT_EQ(Engine::Preferences::Store().GetInt("TutorialOrderID"), 3);

    auto& analytics = *game.Save()._SaveAnalyticsManager();
    analytics.ValidateHasSeenWorld();
    analytics.ManageHasRepairedElement(true);
    analytics.ManageHasRepairedElement(false);
    analytics.ManageAllElementImproved(true);
    EXPECT_EQ(analytics._HasSeenWorld(), 1);
    EXPECT_EQ(analytics._HasRepairedElement(), 0) << "the Manage flags can go back to 0";
    EXPECT_EQ(Engine::Preferences::Store().GetInt("AllElementImproved"), 1);
    EXPECT_EQ(Engine::Preferences::Store().GetInt("HasSeenWorld"), 1);
}

// Each record's JSON keys, in declaration order, and a round trip that gives the same record back.
template <typename T> void ExpectRecord(const T& record, const std::vector<std::string>& keys)
{
    const std::string text = Engine::Json::ToText(record);
    // An ordered_json keeps the keys in the order of the text. The plain nlohmann::json type sorts
    // them by name, which would hide a change of order.
    const auto json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> found;
    for (const auto& [key, value] : json.items())
    {
        found.push_back(key);
    }
    EXPECT_EQ(found, keys) << text;
    const auto back = Engine::Json::FromText<T>(text);
    // Stops before an empty optional is dereferenced. It leaves only this helper, so the caller
    // goes on to its remaining records.
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(*back, record) << text;
}

TEST(SavedRecords, EveryRecordRoundTripsUnderItsFieldNamesInOrder)
{
    const std::vector<std::string> section{"_Improvements", "_Maintenances", "_ElementTypeIDs", "_Overviews",
                                           "_NewElementIDs"};
    Data::SectionData sections;
    // Values are changed from their defaults so that a field lost on the way shows up in the
    // comparison. 0.375 and the 1234.5 below are exact in binary, so comparing them for equality
    // is sound.
    sections._EngineData.AddImprovements(4);
    sections._EngineData.UpdateMaintenances(2, 0.375f);
    sections._StructureData.UpdateOverviews(6, 5);
    Data::BoatData boat(8);
    boat.SetMilles(1234.5f);
    // The accented letter and the quotation marks test the text encoding: JSON has to escape the
    // quotes and bring both back unchanged.
    boat.SetBoatName("Étoile \"du\" large");
    boat.SetSectionData(sections);
    boat.SetLocations(12, 1);
    Data::MissionData mission(3, 8, sections, 41, true);
    mission.SetToValidated();
    Data::CustomizationData customization;
    customization.AddUnlockedElement(2);
    customization.AddAddedElement(2);

    ExpectRecord(Data::SavePreferencesManager::IntArrayWrapper{{1, 4}}, {"m_Array"});
    ExpectRecord(Data::LocationData(3, 2), {"m_LocationID", "m_JourneyCount"});
    ExpectRecord(Data::BaseSectionData({0, 1}), section);
    ExpectRecord(sections._StructureData, section);
    ExpectRecord(sections._AccessoryData, section);
    ExpectRecord(sections, {"_StructureData", "_AcastillageData", "_EngineData", "_AccessoryData"});
    ExpectRecord(boat,
                 {"_ID", "_Version", "_Milles", "_LocationID", "_BoatName", "_SectionData", "_LocationData"});
    // Only top-level keys are compared, so a wrapper lists just its array. The boats inside are
    // covered by the round trip and by the check of a single boat above.
    ExpectRecord(Data::SaveBoatManager::Boat{{boat, Data::BoatData(2)}}, {"m_BoatsData"});
    ExpectRecord(mission, {"m_MissionId", "m_MissionBoatId", "m_SectionData", "m_MissionJourneyId",
                           "m_MissionDirection", "m_MissionValidated"});
    ExpectRecord(Data::SaveMissionManager::Mission{{mission}}, {"m_MissionsData"});
    ExpectRecord(customization, {"_UnlockedElements", "_AddedElements"});
}

} // namespace
