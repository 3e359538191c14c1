/*
 * Pins down the axes of the unit sphere and the spacing of points sampled along a straight
 * segment. Latitude comes first: zero coordinates point to -Z, the north pole to +Y and 90 degrees
 * east to +X.
 */
#include "game/Earth/GeographicCoordinates.h"
#include "game/Earth/SegmentOnSphere.h"

#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake::Earth;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(GeographicCoordinates, PointsOnTheUnitSphere)
{
    ExpectNear(GeographicCoordinates::FromCoordinatesToPoint({0.0f, 0.0f}), {0, 0, -1});
    ExpectNear(GeographicCoordinates::FromCoordinatesToPoint({90.0f, 0.0f}), {0, 1, 0});
    ExpectNear(GeographicCoordinates::FromCoordinatesToPoint({0.0f, 90.0f}), {1, 0, 0});
    const glm::vec3 point = GeographicCoordinates::FromCoordinatesToPoint({46.2f, 2.2f});
    EXPECT_NEAR(glm::length(point), 1.0f, 1e-5f);
}

TEST(SegmentOnSphere, SamplesTheChordFromItsStart)
{
    const glm::vec3 a(0, 0, 0);
    const glm::vec3 b(0.25f, 0, 0);
    // A length of 0.25 with a step of 0.1 gives two points, at 0 and 0.1; neither 0.2 nor the end
    // b is returned. The start comes back even when the step exceeds the length or the length is
    // zero.
    const auto points = SegmentOnSphere::GetPointsBetween(a, b, 0.1f);
    ASSERT_EQ(points.size(), 2u);
    ExpectNear(points[1], {0.1f, 0, 0});
    EXPECT_EQ(SegmentOnSphere::GetPointsBetween(a, b, 0.3f).size(), 1u);
    const auto same = SegmentOnSphere::GetPointsBetween(a, a, 0.1f);
    ASSERT_EQ(same.size(), 1u);
    ExpectNear(same[0], a);
}

} // namespace
