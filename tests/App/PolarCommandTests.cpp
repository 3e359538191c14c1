#include "Support/TempFolder.h"
#include "app/PolarCommand.h"
#include "engine/Render/Image.h"

#include <gtest/gtest.h>

namespace
{
int Ink(const Engine::Image& image, int left, int top, int right, int bottom)
{
    int lit = 0;
    for (int y = top; y < bottom; ++y)
    {
        for (int x = left; x < right; ++x)
        {
            lit += image.GetPixel(x, y).r > 200 ? 1 : 0;
        }
    }
    return lit;
}
} // namespace

TEST(PolarCommand, ThePictureIsLabelledInTheGamesFonts)
{
    TestSupport::TempFolder folder;
    const auto file = folder / "polar.png";
    ASSERT_EQ(Tidewake::App::RunPolarCommand({"--out", file.string()}), 0);
    const auto image = Engine::Image::LoadPng(file.string());
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->GetWidth(), 1600);
    EXPECT_EQ(image->GetHeight(), 1000);
    // The title is light ink on the deep sea band, where the band is otherwise dark: a font drew it (the
    // band right of the subtitle has none).
    EXPECT_GT(Ink(*image, 40, 20, 300, 80), 1500);
    EXPECT_EQ(Ink(*image, 1300, 10, 1590, 86), 0);
    const auto band = image->GetPixel(1500, 50);
    EXPECT_LT(band.r, 40);
    // Glyph edges are smooth: some pixels of the title sit between the band and the ink.
    int between = 0;
    for (int x = 40; x < 300; ++x)
    {
        const int r = image->GetPixel(x, 48).r;
        between += r > 60 && r < 200 ? 1 : 0;
    }
    EXPECT_GT(between, 4);
}
