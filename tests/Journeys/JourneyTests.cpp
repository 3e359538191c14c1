/*
 * Checks how a voyage is found from its two ends, which requirements lock a journey, and how a
 * stored mission is turned back into a voyage and a boat. Tests that need content build their own
 * CatalogueFixture and add the boats, journeys and missions they rely on. The chosen voyage and
 * mission sit in static fields of LevelDestination and LevelMission, so a test sets those fields
 * before it calls the functions that read them.
 */
#include "Support/CatalogueFixture.h"

#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;
using Gameplay::LevelDestination;
using Gameplay::LevelMission;
using Journeys::JourneyScriptableObject;

// Journey 10 runs 3, 4, 2, so its ends are 3 and 2 and point 4 is only passed. Journey 11 joins
// the same pair but was added later, so 10 is the answer in both directions.
TEST(LevelDestination, AJourneyIsFoundFromEitherEndAndNeverFromAPassingPoint)
{
    TestSupport::CatalogueFixture game;
    auto first = game.AddJourney(10, {3, 4, 2}, 500.0f);
    game.AddJourney(11, {2, 3}, 400.0f);
    const auto find = [](int departure, int destination)
    {
        LevelDestination::m_DepartureID = departure;
        LevelDestination::m_DestinationID = destination;
        const auto* journey = LevelDestination::GetJourney();
        // A missing journey becomes -1, so a failed lookup shows up as a plain number instead of a
        // null dereference.
        return journey ? journey->m_Id : -1;
    };
    EXPECT_EQ(find(3, 2), 10);
    EXPECT_EQ(find(2, 3), 10) << "the first journey joining the pair wins";
    EXPECT_EQ(find(3, 4), -1) << "a waypoint is no end";
    EXPECT_EQ(find(-1, 2), -1) << "a boat without location finds nothing";
    // This test adds no journey between 1 and 2: the names come from the two IDs alone.
    LevelDestination::m_DepartureID = 1;
    LevelDestination::m_DestinationID = 2;
    EXPECT_EQ(LevelDestination::GetDepartureDestinationNames(),
              (std::pair<std::string, std::string>{"Country_Home", "Country_B"}));
    LevelDestination::m_DestinationID = 44;
    EXPECT_THROW(LevelDestination::GetDepartureDestinationNames(), std::out_of_range);
    EXPECT_EQ(first->m_JourneyData[0].GetJourneyName(), "Country_C");
}

TEST(LevelDestination, CourseAngleAndDistanceInMiles)
{
    EXPECT_FLOAT_EQ(LevelDestination::ComputeAngleDirection(43.3f, 5.4f, 43.3f, 5.4f), 0.0f)
        << "the same point";
    // Each point is given as latitude, then longitude. Angles count from east towards north, so
    // ten degrees of latitude give 90 and ten degrees of longitude give 0.
    EXPECT_NEAR(LevelDestination::ComputeAngleDirection(0.0f, 0.0f, 10.0f, 0.0f), 90.0f, 1e-3f)
        << "due north";
    EXPECT_NEAR(LevelDestination::ComputeAngleDirection(0.0f, 0.0f, 0.0f, 10.0f), 0.0f, 1e-3f) << "due east";
    EXPECT_EQ(LevelDestination::ToRealDistance(100.0f), 54);
    EXPECT_EQ(LevelDestination::ToRealDistance(1000.0f), 540);
}

// Each rule on its own: every other requirement is met, only the one of the row is not.
TEST(RequirementData, EachRuleLocksTheJourneyOnItsOwn)
{
    TestSupport::CatalogueFixture game;
    game.AddBoat(TestSupport::MakeBoat(1));
    game.Boats().AddBoat(1);
    game.Boats().SetBoatID(1);
    // Three steps bring the player to level 4, so a requirement of 4 is met and one of 5 is not.
    for (int i = 0; i < 3; ++i)
    {
        game.Player().AddPlayerLevel();
    }
    game.Boats().UpdateMilles(1, 99.9f);
    game.Journeys().AddJourneyCount();
    game.Journeys().AddJourneyCount();

    JourneyScriptableObject::RequirementData met;
    met.m_PlayerLevel = 4;
    met.m_MilesTraveled = 99;
    met.m_JourneyCount = 2.0f;
    met.m_GeographicalZoneType = Data::GeographicalZoneType::Mediterranean;
    met.m_AccessoryType = Data::AccessoryType::FirstFurler;
    // The baseline must be open, or a locked result below could come from a rule other than the
    // one the row breaks.
    ASSERT_FALSE(met.GetRequirementLocked());

    struct Case
    {
        const char* m_Rule;
        void (*m_Break)(JourneyScriptableObject::RequirementData&);
        // GetLocked leaves the accessory out and GetRequirementLocked includes it, so the two
        // expectations differ only in the last row.
        bool m_Locked;
        bool m_RequirementLocked;
    };
    const Case cases[] = {
        {"level 5 for a level-4 player", [](auto& r) { r.m_PlayerLevel = 5; }, true, true},
        {"miles are floored: 99.9 < 100", [](auto& r) { r.m_MilesTraveled = 100; }, true, true},
        {"journey count", [](auto& r) { r.m_JourneyCount = 2.5f; }, true, true},
        {"zone not granted",
         [](auto& r) { r.m_GeographicalZoneType = Data::GeographicalZoneType::NorthAtlantic; }, true, true},
        {"zone without a shop item",
         [](auto& r) { r.m_GeographicalZoneType = Data::GeographicalZoneType::GulfOfMexico; }, true, true},
        {"accessory missing", [](auto& r) { r.m_AccessoryType = Data::AccessoryType::Watermaker; }, false,
         true},
    };
    for (const auto& c : cases)
    {
        auto requirement = met;
        c.m_Break(requirement);
        EXPECT_EQ(requirement.GetLocked(), c.m_Locked) << c.m_Rule;
        EXPECT_EQ(requirement.GetRequirementLocked(), c.m_RequirementLocked) << c.m_Rule;
    }

    game.Shop().AddGeographicalZonePurchasedID(1);
    auto atlantic = met;
    atlantic.m_GeographicalZoneType = Data::GeographicalZoneType::NorthAtlantic;
    EXPECT_FALSE(atlantic.GetRequirementLocked()) << "granting the zone opens it";

    // The mission check takes its accessories from the list passed in. Watermaker locks the
    // selected boat above, yet it is met here once 4 is in the list.
    auto ocean = met;
    ocean.m_AccessoryType = Data::AccessoryType::Watermaker;
    EXPECT_FALSE(ocean.GetMissionRequirementLocked({0, 1, 4}));
    EXPECT_TRUE(ocean.GetMissionRequirementLocked({0, 1}));
    game.Boats().SetBoatID(-1);
    EXPECT_TRUE(met.GetRequirementLocked()) << "without a selected boat no accessory is carried";
}

TEST(LevelMission, AMissionSetsItsVoyageAndBoatAndSkipsWithdrawnContent)
{
    TestSupport::CatalogueFixture game;
    game.AddBoat(TestSupport::MakeBoat(4));
    game.AddJourney(30, {3, 0, 2}, 100.0f);
    const auto state = game.Library().GetBoat(4)->ComputeSectionData(1.0f, 1.0f);
    // The mission lists its points as 3, 0, 2. Sailed backwards it leaves from 2 and arrives at 3,
    // and its length of 100 becomes 54 miles.
    game.Missions().AddNewMission(0, 4, state, 30, false);
    game.Missions().AddNewMission(1, 4, state, 77, true);
    game.Missions().AddNewMission(2, 88, state, 30, true);

    LevelMission::m_MissionIndex = 0;
    ASSERT_TRUE(LevelMission::SetLevelDestination());
    EXPECT_EQ(LevelDestination::m_DepartureID, 2) << "false sails from the last point";
    EXPECT_EQ(LevelDestination::m_DestinationID, 3);
    EXPECT_EQ(LevelDestination::m_RealDistance, 54);
    ASSERT_TRUE(LevelMission::SetBoatElements());
    EXPECT_TRUE(Elements::ElementManager::IsMission());
    EXPECT_TRUE(Elements::ElementManager::IsAllElementImproved());

    // Without this reset the boat loaded for mission 0 would still be there, and the IsLoaded
    // checks below would fail.
    Elements::ElementManager::Reset();
    // Mission 1 names a journey that was never added, mission 2 a boat that was never added, and 3
    // and -1 lie outside the list. Mission 2 has a usable journey sailed forwards, which would set
    // the departure to 3, so finding 2 proves that a missing boat also stops the voyage.
    for (const int withdrawn : {1, 2, 3, -1})
    {
        LevelMission::m_MissionIndex = withdrawn;
        EXPECT_FALSE(LevelMission::SetLevelDestination()) << withdrawn;
        EXPECT_FALSE(LevelMission::SetBoatElements()) << withdrawn;
        EXPECT_EQ(LevelDestination::m_DepartureID, 2) << "nothing changed";
        EXPECT_FALSE(Elements::ElementManager::IsLoaded());
    }
    EXPECT_FALSE(LevelMission::IsPlayable(game.Missions()._ElementMissions()[1])) << "journey 77 is gone";
    EXPECT_FALSE(LevelMission::IsPlayable(game.Missions()._ElementMissions()[2])) << "boat 88 is gone";
}

} // namespace
