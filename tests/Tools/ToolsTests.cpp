/*
 * Checks the small numeric and geometric helpers against values worked out by hand: Roman
 * numerals, interpolation, angles, remapping, random draws and the ribbon mesh. The helpers are
 * called directly, without a running game. Only the random test depends on shared state, the
 * engine's generator, which it reseeds so that draws can be compared.
 */
#include "engine/Random/Random.h"
#include "game/Tools/FloatExtensions.h"
#include "game/Tools/Lerp.h"
#include "game/Tools/LineBuilder.h"
#include "game/Tools/Random.h"
#include "game/Tools/RomanConverter.h"
#include "game/Tools/Trigonometry.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

using namespace Brelto::Tidewake::Tools;

TEST(RomanConverter, WritesNumeralsAndRejectsTheRest)
{
    // Covers both limits, 1 and 3999, and the subtractive pairs. 1994 splits into M, CM, XC and
    // IV, which also brings in 900.
    const std::pair<int, const char*> cases[] = {{1, "I"},    {4, "IV"},         {9, "IX"},
                                                 {14, "XIV"}, {40, "XL"},        {90, "XC"},
                                                 {400, "CD"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}};
    for (const auto& [number, roman] : cases)
    {
        EXPECT_EQ(RomanConverter::IntToRoman(number), roman) << number;
    }
    // 0 and 4000 lie just outside the accepted range.
    for (int bad : {0, -3, 4000})
    {
        try
        {
            RomanConverter::IntToRoman(bad);
            ADD_FAILURE() << bad << " was accepted";
        }
        catch (const std::out_of_range& error)
        {
            // The message is compared character by character, so any rewording has to be made here
            // too.
            EXPECT_STREQ(error.what(), "insert value betwheen 1 and 3999");
        }
    }
}

TEST(NumericTools, LookupsAnglesAndRemap)
{
    const std::vector<float> values{0.5f, 0.4f, 0.3f};
    // Three values make two segments, each half of the 0 to 1 range. 0.25 is the middle of the
    // first, between 0.5 and 0.4, hence 0.45. Positions outside 0 to 1 give the nearest end value.
    EXPECT_FLOAT_EQ(Lerp::LerpMultipleValues(values, 0.25f), 0.45f);
    EXPECT_FLOAT_EQ(Lerp::LerpMultipleValues(values, 1.0f), 0.3f);
    EXPECT_FLOAT_EQ(Lerp::LerpMultipleValues(values, 1.5f), 0.3f);
    EXPECT_FLOAT_EQ(Lerp::LerpMultipleValues(values, -2.0f), 0.5f);

    // The plain difference is 340 degrees; the short way round through 0 is 20.
    EXPECT_FLOAT_EQ(Trigonometry::SmallestAngleBetween(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Trigonometry::SmallestAngleBetween(-90.0f, 90.0f), 180.0f);
    EXPECT_FLOAT_EQ(Trigonometry::NormalizeAngle360(-30.0f), 330.0f);
    EXPECT_FLOAT_EQ(Trigonometry::NormalizeAngle360(725.0f), 5.0f);

    EXPECT_FLOAT_EQ(FloatExtensions::Remap(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
    EXPECT_FLOAT_EQ(FloatExtensions::Remap(20.0f, 0.0f, 10.0f, 0.0f, 1.0f), 2.0f) << "no clamping";
}

TEST(Random, SeededDrawsArePureAndLeaveTheSharedSequenceAlone)
{
    // The first pass records two unseeded draws. The second starts from the same seed and puts
    // seeded draws between them, so any use of the shared generator by a seeded draw would change
    // the second number.
    Engine::Random::InitState(99u);
    const int unseededFirst = Random::Range(0, 1 << 30);
    const int unseededSecond = Random::Range(0, 1 << 30);

    Engine::Random::InitState(99u);
    const int first = Random::Range(0, 1 << 30);
    const int seeded = Random::Range(0, 100, 20260314u);
    const float seededReal = Random::Range(-1.0f, 1.0f, 20260314u);
    EXPECT_EQ(first, unseededFirst);
    EXPECT_EQ(Random::Range(0, 1 << 30), unseededSecond) << "a seeded draw must not disturb unseeded ones";
    EXPECT_EQ(Random::Range(0, 100, 20260314u), seeded);
    EXPECT_EQ(Random::Range(-1.0f, 1.0f, 20260314u), seededReal);
    // An empty range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5, 1u), 5);
    EXPECT_NE(Random::Range(0, 1 << 30), Random::Range(0, 1 << 30)) << "unseeded draws in one tick differ";
}

TEST(LineBuilder, BuildsAMitredRibbon)
{
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const auto two = LineBuilder::GenerateLine({{0, 0, 0}, {1, 0, 0}}, {up, up}, 0.1f);
    EXPECT_EQ(two.m_Vertices.size(), 4u);
    // Each point adds two vertices: 0 and 1 at the start, 2 and 3 at the end. The order of the
    // indices fixes which side the triangles face.
    EXPECT_EQ(two.m_Triangles, (std::vector<std::uint32_t>{0, 3, 1, 0, 2, 3}));
    EXPECT_FLOAT_EQ(two.m_Uvs[2].x, 0.5f);

    // A right-angle corner: the outer vertex sits on the mitre, sqrt(2) x thickness from the corner.
    const auto corner = LineBuilder::GenerateLine({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, {up, up, up}, 0.1f);
    // Stops the test here on a wrong count, because the corner's vertices 2 and 3 are read next.
    ASSERT_EQ(corner.m_Vertices.size(), 6u);
    EXPECT_NEAR(glm::length(corner.m_Vertices[2] - glm::vec3(1, 0, 0)), 0.1f * std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(glm::length(corner.m_Vertices[3] - glm::vec3(1, 0, 0)), 0.1f * std::sqrt(2.0f), 1e-5f);

    // Nearly straight: the two directions differ by far less than a degree. The corner must stay beside the
    // point instead of flying off along a near-parallel intersection.
    const auto straight =
        LineBuilder::GenerateLine({{0, 0, 0}, {1, 0, 0}, {2, 0, 0.0001f}}, {up, up, up}, 0.1f);
    for (int side = 0; side < 2; ++side)
    {
        // The thickness is measured from the line to each side, so the full ribbon is 0.2 wide.
        EXPECT_NEAR(glm::length(straight.m_Vertices[2 + static_cast<std::size_t>(side)] - glm::vec3(1, 0, 0)),
                    0.1f, 1e-3f);
    }
    // A single point has no direction to build a side from, so the mesh is empty.
    EXPECT_TRUE(LineBuilder::GenerateLine({{0, 0, 0}}, {up}, 0.1f).m_Vertices.empty());
}

} // namespace
