#include "Support/GameProcess.h"
#include "Support/TempFolder.h"
#include "engine/Render/Image.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace
{
using TestSupport::Quoted;
using TestSupport::RunGame;

// The first start in a real X window: the bar fills, the terms are accepted with a tap, the hangar opens.
const char* FIRST_START = R"(frames 10
expect-screen Loading
wait 2.5
tap AcceptGTUButton
wait 1.5
expect-screen Hangar
screenshot %s
)";

std::string ScriptFor(const std::filesystem::path& shot)
{
    std::string script(FIRST_START);
    script.replace(script.find("%s"), 2, shot.string());
    return script;
}

// The game in a window of an X server without a screen (Xvfb), the way it runs on a desktop, against the
// offscreen run of the same script: both must show the same hangar.
TEST(RealWindow, TheTermsGateLeadsToTheSameHangarAsOffscreen)
{
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
    {
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs the xvfb package)";
    }
    TestSupport::TempFolder folder;
    const auto run = [&](const std::string& name, const std::string& prefix, const std::string& options)
    {
        const auto shot = folder / (name + ".png");
        const auto script = folder / (name + ".txt");
        std::ofstream(script) << ScriptFor(shot);
        const auto result = RunGame(options + " --size 540x960 --fixed-dt 0.0166667 --data-dir " +
                                        Quoted(folder / (name + "-data")) + " --script " + Quoted(script),
                                    true, prefix);
        EXPECT_EQ(result.m_Status, 0) << name << ": " << result.m_Output;
        return Engine::Image::LoadPng(shot.string());
    };
    // A display of its own, and SDL held to its X11 driver: without the X server the run fails instead
    // of falling back to another driver. Sound is not what is tested here.
    const auto windowed = run(
        "window", "xvfb-run -a -s '-screen 0 720x1280x24' env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy", "");
    const auto offscreen = run("offscreen", "", "--headless");
    ASSERT_TRUE(windowed && offscreen);
    ASSERT_EQ(windowed->GetWidth(), 540);
    ASSERT_EQ(windowed->GetHeight(), 960);
    ASSERT_EQ(offscreen->GetWidth(), windowed->GetWidth());
    ASSERT_EQ(offscreen->GetHeight(), windowed->GetHeight());
    int different = 0;
    int largest = 0;
    const auto& a = windowed->GetPixels();
    const auto& b = offscreen->GetPixels();
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        const int difference = std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
        largest = std::max(largest, difference);
        different += difference > 2 ? 1 : 0;
    }
    EXPECT_EQ(different, 0) << "largest channel difference " << largest;
}
} // namespace
