/*
 * Saves small generated pictures as PNG files in the system's temporary folder and reads them
 * back, whole or in part, comparing pixels with the picture in memory. The last test covers paths
 * that cannot be opened, a file that is not a PNG and an image without pixels, where the calls
 * must fail and, for a bad path, name it.
 */
#include "engine/Render/Image.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{

std::filesystem::path TempPath(const std::string& name)
{
    return std::filesystem::temp_directory_path() /
           (name + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".png");
}

TEST(ImageTests, PngRoundTripKeepsSizeAndEveryPixel)
{
    // Width and height differ, so swapped axes would show.
    Engine::Image image(7, 3);
    for (int y = 0; y < 3; ++y)
    {
        for (int x = 0; x < 7; ++x)
        {
            // Each channel follows its own formula, so exchanged channels or a lost alpha are
            // noticed. The largest values, 180, 200, 255 and 136, fit a byte without wrapping.
            image.SetPixel(x, y,
                           {static_cast<std::uint8_t>(x * 30), static_cast<std::uint8_t>(y * 100),
                            static_cast<std::uint8_t>(255 - x), static_cast<std::uint8_t>(128 + x + y)});
        }
    }
    const auto path = TempPath("tidewake-roundtrip");
    std::string error;
    ASSERT_TRUE(image.SavePng(path.string(), &error)) << error;
    const std::optional<Engine::Image> read = Engine::Image::LoadPng(path.string(), &error);
    // Removed before the result is asserted, so a failed read leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(read->GetWidth(), 7);
    EXPECT_EQ(read->GetHeight(), 3);
    EXPECT_EQ(read->GetPixels(), image.GetPixels());
}

// A part read a row at a time is the same as the part cut from the whole picture; a part running off the
// picture is cut at its edge.
TEST(ImageTests, APartOfAPngIsTheSameAsTheWholeCut)
{
    Engine::Image image(9, 6);
    for (int y = 0; y < 6; ++y)
    {
        for (int x = 0; x < 9; ++x)
        {
            image.SetPixel(x, y,
                           {static_cast<std::uint8_t>(x * 28), static_cast<std::uint8_t>(y * 40),
                            static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(200 + x)});
        }
    }
    const auto path = TempPath("tidewake-part");
    std::string error;
    ASSERT_TRUE(image.SavePng(path.string(), &error)) << error;
    struct Case
    {
        Engine::Image::Region m_Region;
        int m_Width;
        int m_Height;
    };
    // The third part asks for 5 by 5 pixels from (7, 4) of a 9 by 6 picture: 9 - 7 = 2 columns and
    // 6 - 4 = 2 rows remain. The fourth is empty, which is a valid result and not an error.
    for (const Case& part : {Case{{2, 1, 4, 3}, 4, 3}, Case{{0, 0, 9, 6}, 9, 6}, Case{{7, 4, 5, 5}, 2, 2},
                             Case{{3, 2, 0, 0}, 0, 0}})
    {
        int fullWidth = 0;
        int fullHeight = 0;
        const auto read =
            Engine::Image::LoadPngRegion(path.string(), part.m_Region, &fullWidth, &fullHeight, &error);
        ASSERT_TRUE(read.has_value()) << error;
        // The full size is that of the file, whatever part was asked for.
        EXPECT_EQ(fullWidth, 9);
        EXPECT_EQ(fullHeight, 6);
        ASSERT_EQ(read->GetWidth(), part.m_Width);
        ASSERT_EQ(read->GetHeight(), part.m_Height);
        for (int y = 0; y < part.m_Height; ++y)
        {
            for (int x = 0; x < part.m_Width; ++x)
            {
                // Pixel (0, 0) of the first part is pixel (2, 1) of the picture.
                EXPECT_EQ(read->GetPixel(x, y), image.GetPixel(part.m_Region.m_X + x, part.m_Region.m_Y + y))
                    << x << ", " << y;
            }
        }
    }
    std::filesystem::remove(path);
    EXPECT_FALSE(
        Engine::Image::LoadPngRegion("/nonexistent/dir/none.png", {0, 0, 1, 1}, nullptr, nullptr, &error));
    EXPECT_NE(error.find("/nonexistent/dir/none.png"), std::string::npos);
}

TEST(ImageTests, FailuresAreReportedWithThePath)
{
    std::string error;
    EXPECT_FALSE(Engine::Image::LoadPng("/nonexistent/dir/none.png", &error).has_value());
    EXPECT_NE(error.find("/nonexistent/dir/none.png"), std::string::npos);

    const auto notPng = TempPath("tidewake-notpng");
    {
        // Closed within this block, so the text has left the buffer before LoadPng opens the file.
        std::FILE* file = std::fopen(notPng.string().c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs("plain text, not an image", file);
        std::fclose(file);
    }
    EXPECT_FALSE(Engine::Image::LoadPng(notPng.string(), &error).has_value());
    std::filesystem::remove(notPng);

    // The file name differs from the one used above, so a message left over from an earlier call
    // cannot pass the next check.
    EXPECT_FALSE(Engine::Image(2, 2).SavePng("/nonexistent/dir/out.png", &error));
    EXPECT_NE(error.find("/nonexistent/dir/out.png"), std::string::npos);
    // The folder exists here, so the refusal comes from the image having no pixels.
    EXPECT_FALSE(Engine::Image().SavePng(TempPath("tidewake-empty").string(), &error));
}

} // namespace
