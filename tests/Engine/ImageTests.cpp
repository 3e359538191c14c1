/*
 * Writes images to PNG files in the temporary folder and reads them back, then provokes load and
 * save failures. Both directions report through a result plus an optional error text, and that
 * text must name the path concerned.
 */
#include "engine/Render/Image.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{

// The seed does not change between calls in one test, so the same name gives the same path;
// callers need distinct names to keep their files apart.
std::filesystem::path TempPath(const std::string& name)
{
    return std::filesystem::temp_directory_path() /
           (name + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".png");
}

TEST(ImageTests, PngRoundTripKeepsSizeAndEveryPixel)
{
    Engine::Image image(7, 3);
    for (int y = 0; y < 3; ++y)
    {
        for (int x = 0; x < 7; ++x)
        {
            // Each channel follows its own formula and stays within a byte: the largest values are
            // 180, 200, 255 and 136. Unequal sides reveal swapped axes, and an alpha below 255
            // reveals lost transparency.
            image.SetPixel(x, y,
                           {static_cast<std::uint8_t>(x * 30), static_cast<std::uint8_t>(y * 100),
                            static_cast<std::uint8_t>(255 - x), static_cast<std::uint8_t>(128 + x + y)});
        }
    }
    const auto path = TempPath("tidewake-roundtrip");
    std::string error;
    ASSERT_TRUE(image.SavePng(path.string(), &error)) << error;
    const std::optional<Engine::Image> read = Engine::Image::LoadPng(path.string(), &error);
    // Removed before the result is asserted, so a failed load leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(read->GetWidth(), 7);
    EXPECT_EQ(read->GetHeight(), 3);
    EXPECT_EQ(read->GetPixels(), image.GetPixels());
}

TEST(ImageTests, FailuresAreReportedWithThePath)
{
    std::string error;
    EXPECT_FALSE(Engine::Image::LoadPng("/nonexistent/dir/none.png", &error).has_value());
    EXPECT_NE(error.find("/nonexistent/dir/none.png"), std::string::npos);

    const auto notPng = TempPath("tidewake-notpng");
    {
        // Closing the file flushes the text, so the loader meets a readable file with the wrong
        // content rather than a missing one.
        std::FILE* file = std::fopen(notPng.string().c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs("plain text, not an image", file);
        std::fclose(file);
    }
    EXPECT_FALSE(Engine::Image::LoadPng(notPng.string(), &error).has_value());
    std::filesystem::remove(notPng);

    EXPECT_FALSE(Engine::Image(2, 2).SavePng("/nonexistent/dir/out.png", &error));
    EXPECT_NE(error.find("/nonexistent/dir/out.png"), std::string::npos);
    EXPECT_FALSE(Engine::Image().SavePng(TempPath("tidewake-empty").string(), &error));
}

} // namespace
