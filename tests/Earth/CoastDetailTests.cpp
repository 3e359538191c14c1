#include "engine/Core/Scene.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/Texture.h"
#include "game/Earth/CoastDetail.h"
#include "tests/Support/GameHarness.h"
#include "tests/Support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{

using Brelto::Tidewake::Earth::CoastDetail;

// The grid is stored row by row, so pixel (x, y) is at y * width + x. There is no range check;
// callers must stay inside the grid.
float At(const std::vector<float>& coverage, int width, int x, int y)
{
    return coverage[static_cast<std::size_t>(y) * width + x];
}

TEST(CoastDetail, LandFillsEvenOddWithSoftEdgesAndThePatchFadesAtItsRim)
{
    // An island from 0 to 1 degree with a lake from 0.25 to 0.75, on a 2-degree patch of 64 pixels: 32
    // pixels a degree, so the island's west coast runs between pixels 15 and 16.
    const std::vector<CoastDetail::Ring> rings{
        {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}},
        {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}}};
    const CoastDetail::Bounds bounds{-0.5f, 1.5f, -0.5f, 1.5f};
    const int size = 64;
    const auto coverage = CoastDetail::LandCoverage(rings, bounds, size, size);
    ASSERT_EQ(coverage.size(), static_cast<std::size_t>(size * size));
    EXPECT_FLOAT_EQ(At(coverage, size, 4, 4), 0.0f) << "open sea";
    EXPECT_FLOAT_EQ(At(coverage, size, 20, 40), 1.0f) << "the island";
    // The centre lies inside both rings. Under the even-odd rule two crossings cancel out, so a
    // ring within a ring cuts a hole.
    EXPECT_FLOAT_EQ(At(coverage, size, 32, 32), 0.0f) << "the lake inside it";
    // The coast at longitude 0 falls on (0 + 0.5) * 32 = 16, exactly a pixel border, so pixel 16
    // is all land and pixel 15 all sea.
    EXPECT_NEAR(At(coverage, size, 16, 40), 1.0f, 1e-5f);
    EXPECT_NEAR(At(coverage, size, 15, 40), 0.0f, 1e-5f);
    // Moving the west coast by 0.0078125 degrees is a quarter of a pixel at 32 pixels a degree, so
    // pixel 16 keeps three quarters of its land.
    const auto offGrid = CoastDetail::LandCoverage(
        {{{0.0078125f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0078125f, 1.0f}}}, bounds, size, size);
    EXPECT_NEAR(At(offGrid, size, 16, 40), 0.75f, 1e-4f) << "a coast across a pixel covers its share";

    const auto image = CoastDetail::Paint(coverage, size, size, bounds, nullptr);
    const auto land = image.GetPixel(20, 40);
    const auto sea = image.GetPixel(4, 32);
    EXPECT_GT(land.g, land.b) << "land is green";
    EXPECT_GT(sea.b, sea.g) << "sea is blue";
    EXPECT_EQ(image.GetPixel(0, 0).a, 0) << "the rim fades into the globe";
    // Opacity depends on the distance from the rim and not on land: this pixel is the lake and is
    // still fully opaque.
    EXPECT_EQ(image.GetPixel(32, 32).a, 255);
}

TEST(CoastDetail, ShippedCoastsKnowLandFromSeaAndABadFileIsRefusedWithItsReason)
{
    CoastDetail coasts;
    std::string error;
    ASSERT_TRUE(coasts.Load(TestSupport::ShippedAssets() / CoastDetail::COAST_FILE, error)) << error;
    ASSERT_FALSE(coasts.Rings().empty());
    // A tenth of a degree round inland Provence, the open Gulf of Lion, and the hills of Puerto Rico.
    const auto share = [&](float latitude, float longitude)
    {
        // Bounds take south, north, west, east, while ring points put the longitude first.
        const auto coverage = CoastDetail::LandCoverage(
            coasts.Rings(), {latitude - 0.05f, latitude + 0.05f, longitude - 0.05f, longitude + 0.05f}, 4, 4);
        float sum = 0.0f;
        for (float value : coverage)
        {
            sum += value;
        }
        // The mean over the 4 by 4 grid asked for above; the divisor has to change with the grid
        // size.
        return sum / 16.0f;
    };
    EXPECT_FLOAT_EQ(share(44.0f, 5.0f), 1.0f);
    EXPECT_FLOAT_EQ(share(42.5f, 4.5f), 0.0f);
    EXPECT_FLOAT_EQ(share(18.2f, -66.5f), 1.0f);

    TestSupport::TempFolder folder;
    // The first ring has three numbers, which cannot form pairs. The second reaches 200 at a scale
    // of 1, far beyond any latitude.
    for (const auto& [text, reason] : std::vector<std::pair<std::string, std::string>>{
             {"{\"scale\":[1,1],\"translate\":[0,0],\"rings\":[[1,2,3]]}", "pairs"},
             {"{\"scale\":[1,1],\"translate\":[0,0],\"rings\":[[0,0,1,0,0,200]]}", "off the globe"},
             {"{\"rings\":[]}", ""},
             {"not json", ""}})
    {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before Load opens the file.
        std::ofstream(folder / "coast.json") << text;
        // Gives the object a valid ring first. Without it, the check for empty rings would pass
        // even if a failed load left the old ones in place.
        coasts.SetRings({{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}}});
        EXPECT_FALSE(coasts.Load(folder / "coast.json", error)) << text;
        EXPECT_NE(error.find("coast.json"), std::string::npos) << error;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        EXPECT_TRUE(coasts.Rings().empty()) << "nothing half read is kept";
    }
    EXPECT_FALSE(coasts.Load(folder / "missing.json", error));
}

// In a voyage's satellite view the Earth picture is not in memory: the patch then reads only the part of it
// under the patch, and is painted in the same colours as from the whole picture held by a globe view.
TEST(CoastDetail, APatchTakesTheSameColoursFromAPartOfTheEarthPictureAsFromTheWhole)
{
    TestSupport::GameHarness game;
    game.Activate();
    game.Frames(2);
    auto* coasts = game.Scene().FindObjectOfType<CoastDetail>();
    ASSERT_NE(coasts, nullptr);
    ASSERT_TRUE(coasts->m_Earth);
    std::string error;
    ASSERT_TRUE(coasts->Load(TestSupport::ShippedAssets() / CoastDetail::COAST_FILE, error)) << error;
    // Paints the same bounds each time and returns a copy of the image, so a later call cannot
    // alter an earlier result. With no patch it returns an empty image, which the assertion below
    // catches.
    const auto painted = [&]
    {
        // Off Marseille and Toulon.
        coasts->Show(coasts->GetGameObject(), {42.6f, 43.8f, 4.6f, 6.8f});
        const Engine::GameObject* patch = coasts->Patch();
        return patch != nullptr
                   ? patch->GetComponent<Engine::MeshRenderer>()->GetMaterial()->GetMainTexture()->GetImage()
                   : Engine::Image();
    };
    // The order matters: the picture is released so that the first patch has to read a part, and
    // GetImage loads the whole one only afterwards.
    coasts->m_Earth->Release();
    const Engine::Image fromPart = painted();
    EXPECT_FALSE(coasts->m_Earth->IsLoaded()) << "the whole picture is not read";
    ASSERT_FALSE(fromPart.IsEmpty());
    coasts->m_Earth->GetImage();
    const Engine::Image fromWhole = painted();
    EXPECT_EQ(fromPart.GetPixels(), fromWhole.GetPixels());
    const auto earth = std::move(coasts->m_Earth);
    EXPECT_NE(painted().GetPixels(), fromPart.GetPixels()) << "the picture's colours, not the stand-ins";
    coasts->m_Earth = earth;
    coasts->Hide();
}

} // namespace
