#include "Support/CatalogueFixture.h"
#include "game/Elements/BoatCondition.h"
#include "game/Elements/ImprovementBoatScriptableObject.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{

using namespace Brelto::Tidewake;
using Elements::BoatCondition;

TEST(BoatCondition, AWornPartNeverCountsAsNewAndABrokenOneCountsNothing)
{
    const struct
    {
        float m_Condition;
        float m_Share;
    } cases[] = {
        {1.0f, 1.0f}, {1.5f, 1.0f}, {0.999f, 0.75f}, {0.75f, 0.75f},
        {0.4f, 0.4f}, {0.0f, 0.0f}, {-0.2f, 0.0f},   {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases)
    {
        EXPECT_FLOAT_EQ(BoatCondition::PartShare(c.m_Condition), c.m_Share) << c.m_Condition;
    }
    EXPECT_FLOAT_EQ(BoatCondition::Share(0.0f, 0), 0.0f) << "no parts, nothing to show";
}

// The hangar's bar once stayed full and green with most parts barely worn: each part weighs the same now,
// whatever its performance or comfort, and a worn one counts at most three quarters.
TEST(BoatCondition, ABoatWithMostPartsWornShowsABarClearlyShort)
{
    // Eight parts of eight types, the later ones worth more: weighted by worth, six worn small parts and two
    // new large ones made 98 %.
    auto list = TestSupport::MakeList(Data::SectionType::Structure, {0, 1, 2, 3, 4, 5, 6, 7});
    const struct
    {
        std::vector<float> m_Conditions;
        int m_Worn;
        float m_Share;
    } cases[] = {
        {{1, 1, 1, 1, 1, 1, 1, 1}, 0, 1.0f},
        {{0.97f, 0.97f, 0.97f, 0.97f, 0.97f, 0.97f, 1, 1}, 6, (2.0f + 6 * 0.75f) / 8.0f},
        {{0.95f, 0.95f, 0.95f, 0.95f, 0.95f, 0.95f, 0.95f, 0.95f}, 8, 0.75f},
        {{0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 1, 1}, 4, (4 * 0.5f + 2.0f) / 8.0f},
    };
    for (const auto& c : cases)
    {
        const auto values = list->GetElementValues({0, 1, 2, 3, 4, 5, 6, 7}, c.m_Conditions);
        EXPECT_EQ(values.m_PartCount, 8);
        EXPECT_EQ(values.m_WearCount, c.m_Worn);
        const float share = BoatCondition::Share(values.m_ConditionShares, values.m_PartCount);
        EXPECT_FLOAT_EQ(share, c.m_Share) << c.m_Worn << " worn";
        if (c.m_Worn > 0)
        {
            EXPECT_LE(share, 0.95f) << "worn parts always show";
        }
    }
}

} // namespace
