#include "game/Gameplay/NauticalController.h"
#include "game/Tools/Trigonometry.h"

#include <gtest/gtest.h>

namespace Brelto::Tidewake::Tests
{

namespace
{
// The polar in the frame of its rows: W and S measured from the course's downwind direction, so that
// W = 0 is dead downwind and S = 180 the sail along the centre line.
float Polar(const Gameplay::NauticalController& nautical, float w, float s)
{
    // Both angles shift by 90 degrees, and their order changes: the controller takes the sail
    // first, then the wind.
    return nautical.GetKnotSpeedRatio(s + 90.0f, w + 90.0f);
}
} // namespace

TEST(SailPolar, BestSailAnglesGiveTheirPeakRatios)
{
    const Gameplay::NauticalController nautical;
    struct Case
    {
        float m_Wind, m_BestSail, m_Ratio;
    };
    // The last three cases mirror the first three: wind 90 with sail 135 becomes 270 with 225, at
    // the same ratio.
    for (const Case& c : {Case{0.0f, 90.0f, 0.8f}, Case{90.0f, 135.0f, 1.0f}, Case{120.0f, 160.0f, 0.6f},
                          Case{360.0f, 270.0f, 0.8f}, Case{270.0f, 225.0f, 1.0f}, Case{240.0f, 200.0f, 0.6f}})
    {
        EXPECT_FLOAT_EQ(Polar(nautical, c.m_Wind, c.m_BestSail), c.m_Ratio) << "W = " << c.m_Wind;
        // Scans the sail's range degree by degree, so that the named angle is proved to be the
        // maximum and not just a matching value.
        for (float s = 90.0f; s <= 270.0f; s += 1.0f)
        {
            EXPECT_LE(Polar(nautical, c.m_Wind, s), c.m_Ratio + 1e-6f) << "W = " << c.m_Wind << ", S = " << s;
        }
    }
}

TEST(SailPolar, NoGoZoneAndSailsLinedUpWithTheWindGiveNothing)
{
    const Gameplay::NauticalController nautical;
    // The limits 120 and 240 are left out, since they still give 0.6 at their best sail angle.
    for (float w = 121.0f; w < 240.0f; w += 1.0f)
    {
        for (float s = 90.0f; s <= 270.0f; s += 5.0f)
        {
            EXPECT_EQ(Polar(nautical, w, s), 0.0f) << "W = " << w << ", S = " << s;
        }
    }
    for (float w : {91.0f, 100.0f, 120.0f, 240.0f, 255.0f, 269.0f})
    {
        EXPECT_EQ(Polar(nautical, w, w), 0.0f) << "W = " << w;
    }
    // Sheeted to the centre line while close-hauled.
    EXPECT_EQ(Polar(nautical, 110.0f, 180.0f), 0.0f);
    EXPECT_EQ(Polar(nautical, 250.0f, 180.0f), 0.0f);
}

TEST(SailPolar, BothSidesMirrorEachOtherAndStayWithinZeroAndOne)
{
    const Gameplay::NauticalController nautical;
    // Steps of 7.5 and 2.5 are exact in floating point, so both loops reach their end values.
    for (float w = 0.0f; w <= 360.0f; w += 7.5f)
    {
        for (float s = 90.0f; s <= 270.0f; s += 2.5f)
        {
            const float ratio = Polar(nautical, w, s);
            EXPECT_GE(ratio, 0.0f);
            EXPECT_LE(ratio, 1.0f);
            EXPECT_NEAR(ratio, Polar(nautical, 360.0f - w, 360.0f - s), 1e-5f)
                << "W = " << w << ", S = " << s;
        }
    }
}

TEST(SailPolar, WearIsNoneAlongTheWindAndFullSquareToIt)
{
    using Gameplay::NauticalController;
    EXPECT_NEAR(NauticalController::GetWearRatio(-90.0f, -90.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(NauticalController::GetWearRatio(-90.0f, 90.0f), 0.0f, 1e-6f);
    // Only the angle between the two counts: 90 degrees here gives full wear, while 0 and 180
    // above give none. The 45 degrees below give 1 - cos 45, about 0.293.
    EXPECT_NEAR(NauticalController::GetWearRatio(-120.0f, -30.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(NauticalController::GetWearRatio(-45.0f, 0.0f), 1.0f - std::cos(45.0f * 0.017453292f), 1e-6f);
}

TEST(SailPolar, ASailFlogsByHowFarItFallsShortOfItsBestAngleAndNotHeadToWind)
{
    const Gameplay::NauticalController nautical;
    const auto flog = [&](float w, float s)
    {
        return nautical.GetFlogRatio(s + 90.0f, w + 90.0f);
    };
    for (const float w : {0.0f, 90.0f, 120.0f, 240.0f, 270.0f, 360.0f})
    {
        float best = 90.0f;
        for (float s = 90.0f; s <= 270.0f; s += 1.0f)
        {
            best = Polar(nautical, w, s) > Polar(nautical, w, best) ? s : best;
            const float expected = 1.0f - Polar(nautical, w, s) / nautical.GetBestKnotSpeedRatio(w + 90.0f);
            EXPECT_NEAR(flog(w, s), expected, 1e-5f) << "W = " << w << ", S = " << s;
        }
        EXPECT_NEAR(flog(w, best), 0.0f, 1e-6f) << "W = " << w;
    }
    // Lined up with a beam wind it draws nothing where the best angle draws all: it flogs in full.
    EXPECT_FLOAT_EQ(flog(90.0f, 90.0f), 1.0f);
    EXPECT_GT(flog(90.0f, 110.0f), 0.2f);
    EXPECT_LT(flog(90.0f, 110.0f), 0.8f);
    // Head to wind no setting draws: nothing to trim for, no flogging counted.
    for (float s = 90.0f; s <= 270.0f; s += 15.0f)
    {
        EXPECT_EQ(flog(180.0f, s), 0.0f) << "S = " << s;
    }
}

} // namespace Brelto::Tidewake::Tests
