/*
 * Drives the screens command in this process and checks the files it writes: one PNG per screen
 * under a folder per language, and an HTML sheet that shows them. A small hand-made catalogue
 * tests how a failing entry is reported, while the real catalogue is pictured in parts and checked
 * for unique names. Args builds the shared options, with a small picture size to keep rendering
 * cheap. Tests that render first ask for a headless display and skip without one; the option and
 * name checks need none.
 */
#include "Support/TempFolder.h"
#include "app/ScreenStage.h"
#include "app/ScreensCommand.h"
#include "engine/Platform/Window.h"
#include "engine/Render/Image.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace
{
using Tidewake::App::ScreenCatalogue;
using Tidewake::App::ScreenStage;

std::string Read(const std::filesystem::path& file)
{
    // A file that cannot be opened gives an empty string, so the searches in the sheet then fail
    // rather than throw.
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::vector<std::string> Args(const TestSupport::TempFolder& folder, std::vector<std::string> more)
{
    std::vector<std::string> args{"--out",    (folder / "shots").string(),
                                  "--assets", std::string(TIDEWAKE_SOURCE_DIR) + "/assets",
                                  "--size",   "270x480"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}
} // namespace

TEST(ScreensCommand, PicturesEachScreenPerLanguageAndNamesTheOnesThatFail)
{
    if (!Engine::Window::CanOpenHeadlessDisplay())
    {
        GTEST_SKIP() << "no headless EGL display";
    }
    TestSupport::TempFolder folder;
    // The failing entry stands between two good ones, so the Profile picture proves that the
    // command goes on after a failure.
    const std::vector<ScreenCatalogue::Entry> entries{
        {"Hangar",
         [](ScreenStage& stage)
         {
             stage.StartInHangar();
         }},
        {"NoSuchButton",
         [](ScreenStage& stage)
         {
             stage.StartInHangar(), stage.Play("tap NoSuchButton\n");
         }},
        {"Profile",
         [](ScreenStage& stage)
         {
             stage.StartInHangar(), stage.Play("tap ProfilButton\nwait 1\n");
         }},
    };
    // Capturing must start before the command runs and be ended by GetCapturedStderr, which also
    // hands back the text.
    testing::internal::CaptureStderr();
    const int status = Tidewake::App::PictureScreens(Args(folder, {"--lang", "all"}), entries);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1) << "one screen failed";
    EXPECT_NE(
        errors.find("NoSuchButton (en) failed: script line 1: no visible, interactable button NoSuchButton"),
        std::string::npos)
        << errors;
    // The option "all" has to yield both languages, so two good screens make four pictures.
    for (const char* language : {"en", "fr"})
    {
        for (const char* name : {"Hangar", "Profile"})
        {
            const auto file = folder / "shots" / language / (std::string(name) + ".png");
            const auto image = Engine::Image::LoadPng(file.string());
            ASSERT_TRUE(image.has_value()) << file;
            EXPECT_EQ(image->GetWidth(), 270);
            EXPECT_EQ(image->GetHeight(), 480);
        }
        EXPECT_FALSE(std::filesystem::exists(folder / "shots" / language / "NoSuchButton.png"));
    }
    const std::string sheet = Read(folder / "shots" / "index.html");
    EXPECT_NE(sheet.find("src=\"fr/Profile.png\""), std::string::npos) << sheet;
    // The failed screen has no picture but keeps its caption on the sheet, so the gap stays
    // visible.
    EXPECT_NE(sheet.find("<figcaption>NoSuchButton</figcaption>"), std::string::npos) << sheet;
}

// The catalogue in a few parts, each a test of its own, so that a slow build (the sanitizers) pictures
// them side by side and none runs into the test time limit.
constexpr std::size_t CATALOGUE_PARTS = 10;

// Carries the part number, 0 to 9, from the instantiation to the test body through GetParam.
class EveryScreen : public testing::TestWithParam<std::size_t>
{
};

TEST_P(EveryScreen, IsPictured)
{
    if (!Engine::Window::CanOpenHeadlessDisplay())
    {
        GTEST_SKIP() << "no headless EGL display";
    }
    std::vector<std::string> names;
    const auto& entries = ScreenCatalogue::Entries();
    // Steps through the catalogue by the number of parts, so the parts never overlap and together
    // cover it: with 23 entries, part 2 takes entries 2, 12 and 22, and part 3 takes 3 and 13.
    for (std::size_t i = GetParam(); i < entries.size(); i += CATALOGUE_PARTS)
    {
        names.push_back(entries[i].m_Name);
    }
    // A catalogue with fewer entries than parts would leave some part with nothing to picture; the
    // number of parts has to be lowered then.
    ASSERT_FALSE(names.empty());
    std::string only;
    for (const std::string& name : names)
    {
        // Joins the names as the --only option wants them, with no leading comma: "A", then "A,B".
        only += (only.empty() ? "" : ",") + name;
    }
    TestSupport::TempFolder folder;
    ASSERT_EQ(Tidewake::App::RunScreensCommand(Args(folder, {"--lang", "fr", "--only", only})), 0);
    for (const std::string& name : names)
    {
        EXPECT_TRUE(std::filesystem::exists(folder / "shots" / "fr" / (name + ".png"))) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(ScreensCommand, EveryScreen, testing::Range<std::size_t>(0, CATALOGUE_PARTS));

// Each picture has a file of its own: two entries of one name would write one picture over the other.
TEST(ScreensCommand, EveryEntryOfTheCatalogueHasItsOwnName)
{
    std::set<std::string> seen;
    for (const auto& entry : ScreenCatalogue::Entries())
    {
        // insert returns false in second when the name is already in the set.
        EXPECT_TRUE(seen.insert(entry.m_Name).second) << entry.m_Name << " is pictured twice";
    }
}

// The result screens' main button stands out from the gradient behind it: the contrast of its face
// against the background just above it is at least 3 to 1 (it was sea blue on sea blue, 1.1 to 1).
TEST(ScreensCommand, TheResultScreensMainButtonStandsOutFromItsBackground)
{
    if (!Engine::Window::CanOpenHeadlessDisplay())
    {
        GTEST_SKIP() << "no headless EGL display";
    }
    TestSupport::TempFolder folder;
    ASSERT_EQ(Tidewake::App::RunScreensCommand(Args(folder, {"--lang", "en", "--only", "Win,Lose"})), 0);
    // Relative luminance as WCAG defines it: each channel is made linear, then weighted, giving 0
    // for black and 1 for white.
    const auto luminance = [](const Engine::Image::Pixel& pixel)
    {
        const auto linear = [](std::uint8_t channel)
        {
            const double c = channel / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(pixel.r) + 0.7152 * linear(pixel.g) + 0.0722 * linear(pixel.b);
    };
    for (const char* screen : {"Win", "Lose"})
    {
        const auto image =
            Engine::Image::LoadPng((folder / "shots" / "en" / (std::string(screen) + ".png")).string());
        ASSERT_TRUE(image) << screen;
        // The sample points below are fixed pixels and hold for this picture width only.
        ASSERT_EQ(image->GetWidth(), 270);
        // At a quarter of the reference canvas: the pill's left end, and the background above the pill.
        const double face = luminance(image->GetPixel(40, 436));
        // The same column as the face but 36 pixels higher, which is 144 in reference pixels.
        const double behind = luminance(image->GetPixel(40, 400));
        // Taking the larger value as numerator makes the ratio independent of which side is
        // lighter; it runs from 1 for equal luminance to 1.05 / 0.05 = 21 for white on black.
        const double contrast = (std::max(face, behind) + 0.05) / (std::min(face, behind) + 0.05);
        EXPECT_GE(contrast, 3.0) << screen;
    }
}

TEST(ScreensCommand, BadOptionsAreRefused)
{
    TestSupport::TempFolder folder;
    testing::internal::CaptureStderr();
    // Refused options give status 2, apart from the 1 of a screen that failed. The cases are no
    // options at all, a language other than en and fr, an unknown screen and a tiny size.
    EXPECT_EQ(Tidewake::App::RunScreensCommand({}), 2);
    EXPECT_EQ(Tidewake::App::RunScreensCommand(Args(folder, {"--lang", "de"})), 2);
    EXPECT_EQ(Tidewake::App::RunScreensCommand(Args(folder, {"--only", "NoSuchScreen"})), 2);
    EXPECT_EQ(Tidewake::App::RunScreensCommand({"--out", folder.Path().string(), "--size", "9x9"}), 2);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("no screen named \"NoSuchScreen\""), std::string::npos) << errors;
}
