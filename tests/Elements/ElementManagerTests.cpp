/*
 * Drives the element manager against real player records: loading a boat, unlocking, wear, mission
 * boats and saved boats without a catalogue entry. The manager is used through static calls, so it
 * keeps its loaded boat between them, and the fixture reloads boat 7 before each test. Changes
 * made through the manager are read back from the boat record, and a counting store shows whether
 * anything was written. Missions use their own record, and leaving one requires another call to
 * Initialization.
 */
#include "Support/CatalogueFixture.h"

#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;
using Data::SectionType;
using Elements::ElementManager;
using Elements::ElementValues;

constexpr SectionType SECTIONS[] = {SectionType::Structure, SectionType::Acastillage, SectionType::Engine,
                                    SectionType::Accessory};

// A player who owns boat 7 (6 structure, 4 sails, 3 engine, 3 accessory elements) and has it selected.
class ElementManagerTest : public testing::Test
{
protected:
    // The store is created first and handed to the game, which owns it; the raw pointer remains
    // for counting writes. The boat must be in the catalogue, owned and selected before
    // Initialization loads it.
    ElementManagerTest()
        : m_Store(new TestSupport::CountingPreferenceStore()),
          m_Game(std::unique_ptr<Engine::PreferenceStore>(m_Store))
    {
        m_Game.AddBoat(TestSupport::MakeBoat(7));
        m_Game.Boats().AddBoat(7);
        m_Game.Boats().SetBoatID(7);
        ElementManager::Initialization(7);
    }

    void UnlockAll()
    {
        for (const auto section : SECTIONS)
        {
            const auto* manager = ElementManager::GetElementManager(section);
            for (const auto& element : manager->GetElements())
            {
                const int id = element->m_ElementImprovementData.m_ID;
                // A negative index means that the element is not in the record yet, so elements
                // already owned are not unlocked twice.
                if (manager->GetSectionData().IndexOfImprovement(id) < 0)
                {
                    ElementManager::UnlockElement(section, id, element->GetElementTypeID());
                }
            }
        }
    }

    // Must be declared before m_Game: members are initialised in declaration order, and m_Game
    // takes this pointer in its own initialiser.
    TestSupport::CountingPreferenceStore* m_Store;
    TestSupport::CatalogueFixture m_Game;
};

TEST_F(ElementManagerTest, ANewBoatLoadsItsStartingElementsAsNewAndUnworn)
{
    // Owned elements are 4 + 2 + 2 + 2 = 10, out of 6 + 4 + 3 + 3 = 16.
    EXPECT_EQ(ElementManager::GetElementsCount(SectionType::Structure), 4);
    EXPECT_EQ(ElementManager::GetElementsCount(SectionType::Acastillage), 2);
    EXPECT_EQ(ElementManager::GetBoatElementsCount(), 10);
    EXPECT_EQ(ElementManager::GetBoatElementsMaxCount(), 16);
    EXPECT_EQ(ElementManager::GetElementAllDestroyCount() + ElementManager::GetElementAllWearCount(), 0);
    // Structure 1..4, sails 1..2, engines 1..2, accessories 1..2.
    EXPECT_EQ(ElementManager::GetBoatElementTypeValue(), (ElementValues{19.0f, 190.0f}));
    // Nothing is worn yet, so the value weighted by condition equals the maximum.
    EXPECT_EQ(ElementManager::GetBoatElementTypeMaxValue(), ElementManager::GetBoatElementTypeValue());
    EXPECT_EQ(ElementManager::GetBoatElementUnlockableValue(),
              (ElementValues{5.0f + 6.0f + 3.0f + 4.0f + 3.0f + 3.0f, 110.0f + 70.0f + 30.0f + 30.0f}));
    EXPECT_EQ(ElementManager::GetOverviewElements(&Data::SectionData::_StructureData),
              (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(ElementManager::IsAllElementImproved());
}

TEST_F(ElementManagerTest, UnlockingEveryElementImprovesTheWholeBoatAndFlagsThemNew)
{
    UnlockAll();
    EXPECT_TRUE(ElementManager::IsAllElementImproved());
    EXPECT_EQ(ElementManager::GetBoatElementUnlockableValue(), ElementValues{});
    // Elements 0 to 3 came with the boat and are not flagged; the two unlocked later are. Removing
    // one flag also changes the saved record.
    EXPECT_EQ(ElementManager::GetNewElements(&Data::SectionData::_StructureData), (std::vector<int>{4, 5}));
    ElementManager::RemoveNewElementID(4, &Data::SectionData::_StructureData);
    EXPECT_EQ(m_Game.Boats().GetSectionData(7)->_StructureData._NewElementIDs, (std::vector<int>{5}));
    // The section has three accessories, so 4 is a type ID here and cannot be a position.
    EXPECT_TRUE(ElementManager::IsElementTypeIDExist(4, &Data::SectionData::_AccessoryData));
}

TEST_F(ElementManagerTest, ADestroyedRepresentativeIsCountedAndLosesItsWholeValue)
{
    const auto before = ElementManager::GetBoatElementTypeValue();
    // Engine element 1 is worth 2 and 20, so a condition of 0 takes exactly that from the total.
    // At 0.4 it moves from the destroyed count to the wear count.
    ElementManager::UpdateMaintenanceElement(SectionType::Engine, 1, 0.0f);
    EXPECT_EQ(ElementManager::GetElementDestroyCount(SectionType::Engine), 1);
    EXPECT_EQ(ElementManager::GetBoatElementTypeValue(),
              (ElementValues{before.m_PerformanceValue - 2.0f, before.m_ComfortValue - 20.0f}));
    ElementManager::UpdateMaintenanceElement(SectionType::Engine, 1, 0.4f);
    EXPECT_EQ(ElementManager::GetElementDestroyCount(SectionType::Engine), 0);
    EXPECT_EQ(ElementManager::GetElementWearCount(SectionType::Engine), 1);
    EXPECT_FLOAT_EQ(m_Game.Boats().GetSectionData(7)->_EngineData._Maintenances[1], 0.4f) << "saved";
}

TEST_F(ElementManagerTest, RepairingAnElementThatIsNotUnlockedIsRefusedAndSavesNothing)
{
    // The count is taken just before the call, because setting up the boat may already have
    // written to the store.
    const int writes = m_Store->Writes(Data::SaveBoatManager::BOAT_ELEMENTS_KEY);
    EXPECT_THROW(ElementManager::UpdateMaintenanceElement(SectionType::Structure, 5, 0.5f),
                 std::out_of_range);
    EXPECT_EQ(m_Store->Writes(Data::SaveBoatManager::BOAT_ELEMENTS_KEY), writes);
}

TEST_F(ElementManagerTest, SectionsOutsideTheFourGiveNothing)
{
    // The cast makes a value beyond the four sections. Queries answer with null, zero or empty,
    // and unlocking changes nothing.
    const auto outside = static_cast<SectionType>(4);
    EXPECT_EQ(ElementManager::GetElementManager(outside), nullptr);
    EXPECT_EQ(ElementManager::GetElementsCount(outside), 0);
    EXPECT_EQ(ElementManager::GetElementsMaxCount(outside), 0);
    EXPECT_TRUE(ElementManager::GetElementsGroupsKey(outside).empty());
    ElementManager::UnlockElement(outside, 0, 0);
    EXPECT_EQ(ElementManager::GetBoatElementsCount(), 10);
}

TEST_F(ElementManagerTest, AMissionBoatReadsAndWritesOnlyTheMissionRecord)
{
    m_Game.AddBoat(TestSupport::MakeBoat(9));
    // The mission boat gets a complete record, which is why it counts as fully improved straight
    // away.
    const auto missionState = m_Game.Library().GetBoat(9)->ComputeSectionData(1.0f, 1.0f);
    m_Game.Missions().AddNewMission(0, 9, missionState, 0, true);
    Gameplay::LevelMission::m_MissionIndex = 0;
    ElementManager::InitializationMission(9, missionState);
    EXPECT_TRUE(ElementManager::IsAllElementImproved());
    EXPECT_EQ(ElementManager::BoatID(), 7) << "the player's boat stays the one to go back to";

    const int writes = m_Store->Writes(Data::SaveBoatManager::BOAT_ELEMENTS_KEY);
    // Wear and unlocks are ignored during a mission, so the destroyed count stays at 0 although
    // the condition passed is 0.
    ElementManager::UpdateMaintenanceElement(SectionType::Structure, 0, 0.0f);
    ElementManager::UnlockElement(SectionType::Structure, 4, 4);
    EXPECT_EQ(ElementManager::GetElementDestroyCount(SectionType::Structure), 0);
    // The overview is indexed by type ID and holds element IDs. Storing element 5 under type 6
    // extends the four entries to seven, with -1 in the unused slots 4 and 5.
    ElementManager::UpdateOverviewElement(6, 5, &Data::SectionData::_StructureData);
    EXPECT_EQ(m_Store->Writes(Data::SaveBoatManager::BOAT_ELEMENTS_KEY), writes)
        << "the player's boats are untouched";
    EXPECT_EQ(m_Game.Missions().GetOverviewElements(0, &Data::SectionData::_StructureData),
              (std::vector<int>{0, 1, 2, 3, -1, -1, 5}));
    EXPECT_EQ(ElementManager::GetOverviewElements(&Data::SectionData::_StructureData),
              (std::vector<int>{0, 1, 2, 3, -1, -1, 5}));

    // Loading the player's boat ends mission mode, and its overview comes back without the
    // mission's change.
    ElementManager::Initialization(7);
    EXPECT_FALSE(ElementManager::IsMission());
    EXPECT_EQ(ElementManager::GetOverviewElements(&Data::SectionData::_StructureData),
              (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ElementManagerTest, ReplacingTheLoadedBoatsSectionDataReloadsItInsteadOfMixingOldAndNew)
{
    const auto full = m_Game.Library().GetBoat(7)->ComputeSectionData(1.0f, 1.0f);
    // Initialization is not called again here; the manager has to notice the replaced record by
    // itself.
    m_Game.Boats().SetSectionData(7, full);
    EXPECT_TRUE(ElementManager::IsAllElementImproved()) << "the shop grant is seen at once";
    // A later change goes on from the new record, in every section.
    ElementManager::UpdateMaintenanceElement(SectionType::Accessory, 2, 0.5f);
    EXPECT_EQ(ElementManager::GetElementsCount(SectionType::Structure), 6);
    EXPECT_EQ(ElementManager::GetElementWearCount(SectionType::Accessory), 1);
    EXPECT_EQ(m_Game.Boats().GetSectionData(7)->_StructureData._Improvements.size(), 6u);
}

TEST_F(ElementManagerTest, BoatsGainedAfterLoadingDoNotDisturbTheLoadedBoat)
{
    // Twenty more boats are enough to make a growing container move its contents, so a stale
    // reference to boat 7's record would show up in the unlock below.
    for (int id = 20; id < 40; ++id)
    {
        m_Game.Boats().AddBoat(id);
    }
    ElementManager::UnlockElement(SectionType::Acastillage, 2, 2);
    EXPECT_EQ(ElementManager::GetElementsCount(SectionType::Acastillage), 3);
    EXPECT_EQ(m_Game.Boats().GetSectionData(7)->_AcastillageData._Improvements, (std::vector<int>{0, 1, 2}));
}

TEST_F(ElementManagerTest, ASavedBoatWhoseCatalogueBoatWasWithdrawnLoadsNothingAndDoesNotCrash)
{
    // Boat 55 is owned and selected but never added to the catalogue, so there is no element list
    // to load.
    m_Game.Boats().AddBoat(55);
    m_Game.Boats().SetBoatID(55);
    ElementManager::Initialization(55);
    EXPECT_FALSE(ElementManager::IsLoaded());
    EXPECT_EQ(ElementManager::GetBoatElementsCount(), 0);
    EXPECT_FALSE(ElementManager::IsAllElementImproved());
    ElementManager::UnlockElement(SectionType::Structure, 4, 4);
    // With no boat loaded the change is ignored, whereas a loaded boat throws for an element that
    // is not unlocked.
    ElementManager::UpdateMaintenanceElement(SectionType::Structure, 0, 0.5f);
    EXPECT_EQ(m_Game.Boats().GetSectionData(55), Data::SectionData()) << "the saved boat is kept as it was";
}

} // namespace
