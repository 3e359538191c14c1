#include "Support/TempFolder.h"
#include "app/GalleryCommand.h"
#include "engine/Platform/Window.h"
#include "engine/Render/Image.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace
{
struct Rgb
{
    int r, g, b;
};

Rgb At(const Engine::Image& image, int x, int y)
{
    const auto pixel = image.GetPixel(x, y);
    return {pixel.r, pixel.g, pixel.b};
}

bool Near(Rgb a, unsigned hex, int tolerance = 24)
{
    const int r = static_cast<int>((hex >> 16) & 0xFF);
    const int g = static_cast<int>((hex >> 8) & 0xFF);
    const int b = static_cast<int>(hex & 0xFF);
    return std::abs(a.r - r) <= tolerance && std::abs(a.g - g) <= tolerance && std::abs(a.b - b) <= tolerance;
}
} // namespace

TEST(GalleryCommand, RendersEveryScreenInBothLanguagesWithWidgetsWhereTheirRectsSay)
{
    if (!Engine::Window::CanOpenHeadlessDisplay())
    {
        GTEST_SKIP() << "no headless EGL display";
    }
    const TestSupport::TempFolder folder;
    const auto GalleryFolder = [&]
    {
        return folder.Path();
    };
    const std::string assets = std::string(TIDEWAKE_SOURCE_DIR) + "/assets";
    ASSERT_EQ(Tidewake::App::RunGalleryCommand({"--out", GalleryFolder().string(), "--assets", assets}), 0);

    for (const char* language : {"en", "fr"})
    {
        for (const char* screen : {"widgets", "texts", "list", "popup"})
        {
            const auto file = GalleryFolder() / (std::string("gallery-") + screen + "-" + language + ".png");
            const auto image = Engine::Image::LoadPng(file.string());
            ASSERT_TRUE(image.has_value()) << file;
            EXPECT_EQ(image->GetWidth(), 1080);
            EXPECT_EQ(image->GetHeight(), 1920);
            // Not blank: many distinct colours.
            std::set<unsigned> colours;
            for (int y = 0; y < 1920; y += 7)
            {
                for (int x = 0; x < 1080; x += 7)
                {
                    const Rgb c = At(*image, x, y);
                    colours.insert(static_cast<unsigned>(c.r << 16 | c.g << 8 | c.b));
                }
            }
            EXPECT_GT(colours.size(), 200u) << file;
            // The header band is deep sea under the status bar, left of the pills.
            EXPECT_TRUE(Near(At(*image, 20, 150), 0x0B3C5D, 30)) << file;
        }
    }

    const auto widgets = *Engine::Image::LoadPng((GalleryFolder() / "gallery-widgets-en.png").string());
    // The main pill (120, 1440, 840 x 160): sea at its left end, away from the label.
    EXPECT_TRUE(Near(At(widgets, 170, 1520), 0x1D7FB8, 30));
    // Just outside its rounded corner: the background, not the button.
    EXPECT_FALSE(Near(At(widgets, 122, 1442), 0x1D7FB8, 30));
    // The settings card (48, 424) is white inside, the sounds switch (on) is sea.
    EXPECT_TRUE(Near(At(widgets, 70, 1100), 0xFFFFFF, 6));
    EXPECT_TRUE(Near(At(widgets, 48 + 48 + 888 - 150, 424 + 132 + 48), 0x1D7FB8, 30));
    // The first bottom button (the current screen) is deep sea; the next is white.
    EXPECT_TRUE(Near(At(widgets, 48 + 20, 1920 - 48 - 72), 0x0B3C5D, 30));
    EXPECT_TRUE(Near(At(widgets, 48 + 144 + 66 + 20, 1920 - 48 - 72), 0xFFFFFF, 10));

    const auto popup = *Engine::Image::LoadPng((GalleryFolder() / "gallery-popup-fr.png").string());
    // The backdrop darkens the screen around the popup card, which is sand.
    EXPECT_LT(At(popup, 20, 1000).g, 160);
    EXPECT_TRUE(Near(At(popup, 540, 960), 0xF4EBD6, 12));
}
