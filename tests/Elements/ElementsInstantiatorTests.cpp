#include "Support/CatalogueFixture.h"
#include "game/Interfaces/Hangar/ElementsInstantiator.h"

#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;
using Data::SectionType;
using Elements::ElementManager;
using Interfaces::ElementsInstantiator;

std::vector<int> Listed(SectionType section)
{
    std::vector<int> ids;
    for (const auto& record : ElementsInstantiator::ComputeElements(section))
    {
        ids.push_back(record._SaveID);
    }
    return ids;
}

// A boat whose sails 0 and 2 are of the same type: 2 is the better main sail bought later.
class ElementsInstantiatorTest : public testing::Test
{
protected:
    ElementsInstantiatorTest()
    {
        m_Game.AddBoat(TestSupport::MakeBoat(7, {0, 1, 2, 3, 4, 5}, {0, 1, 0, 3}));
        m_Game.Boats().AddBoat(7);
        m_Game.Boats().SetBoatID(7);
        ElementManager::Initialization(7);
    }

    TestSupport::CatalogueFixture m_Game;
};

TEST_F(ElementsInstantiatorTest, ASailStillOnBoardAfterABetterOneIsBoughtIsListedForRepairWithItsCondition)
{
    EXPECT_EQ(Listed(SectionType::Acastillage), (std::vector<int>{0, 1}));
    ElementManager::UpdateMaintenanceElement(SectionType::Acastillage, 0, 0.3f);
    ElementManager::UnlockElement(SectionType::Acastillage, 2, 0);
    ASSERT_EQ(ElementManager::GetOverviewElements(&Data::SectionData::_AcastillageData).at(0), 0)
        << "the worn sail stays on board";
    // The worn sail the boat sails with is the one listed, not the new one left ashore.
    const auto records = ElementsInstantiator::ComputeElements(SectionType::Acastillage);
    EXPECT_EQ(Listed(SectionType::Acastillage), (std::vector<int>{0, 1}));
    ASSERT_FALSE(records.empty());
    EXPECT_FLOAT_EQ(records.front()._MaintenanceValue, 0.3f);
    // Once the new sail is set on board it is the one listed.
    ElementManager::UpdateOverviewElement(0, 2, &Data::SectionData::_AcastillageData);
    EXPECT_EQ(Listed(SectionType::Acastillage), (std::vector<int>{2, 1}));
}

} // namespace
