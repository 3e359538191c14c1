#include "Support/GameProcess.h"
#include "Support/TempFolder.h"
#include "engine/Render/Image.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace
{
using TestSupport::Quoted;
using TestSupport::RunGame;

// The first start: the bar fills, the terms are accepted with a tap, the hangar opens.
const char* FIRST_START = R"(frames 10
expect-screen Loading
wait 2.5
tap AcceptGTUButton
wait 1.5
expect-screen Hangar
screenshot %s
)";

// After the reload: the saved game still holds the accepted terms, so the loading screen leads straight
// to the hangar (a terms gate would fail the expectation).
const char* AFTER_RELOAD = R"(frames 10
expect-screen Loading
wait 2.5
wait 1.5
expect-screen Hangar
screenshot reloaded.png
)";

const char* FIXED_DT = "0.0166667";

std::string WithShot(const std::string& shot)
{
    std::string script(FIRST_START);
    script.replace(script.find("%s"), 2, shot);
    return script;
}

std::filesystem::path Site()
{
    return std::filesystem::path(TIDEWAKE_SOURCE_DIR) / "build-web" / "site";
}

std::string PageAddress(const std::string& run, const std::string& next)
{
    std::string address = "index.html?script=/test/" + run + ".txt&fixed-dt=" + FIXED_DT +
                          "&size=540x960&date=" + std::string(TestSupport::TEST_DATE) +
                          "&report=/test/report/" + run;
    std::replace(address.begin(), address.end(), ' ', '+');
    if (!next.empty())
    {
        // The next page's address as one query value.
        std::string escaped;
        for (const char c : next)
        {
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_')
            {
                escaped += c;
            }
            else
            {
                char code[4];
                std::snprintf(code, sizeof(code), "%%%02X", static_cast<unsigned char>(c));
                escaped += code;
            }
        }
        address += "&next=" + escaped;
    }
    return address;
}

nlohmann::json ReadResult(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// The browser build (scripts/web, in build-web/site) in headless Chromium, driven by the same script
// language as --script: the terms gate leads to the hangar that the offscreen desktop run of the same
// script shows, and a reload of the page keeps the accepted terms (the saved game on the browser's
// storage). Chromium draws WebGL 2 with its software rasterizer (SwiftShader), the desktop run with Mesa's:
// the pictures differ by rounding along edges (a dozen pixels when this was written), so a channel may differ
// by up to 8 everywhere and by more at 0.1 % of the pixels at most.
TEST(Browser, TheTermsGateLeadsToTheSameHangarAsOffscreenAndAReloadKeepsTheTerms)
{
    if (std::system("command -v chromium >/dev/null 2>&1") != 0)
    {
        GTEST_SKIP() << "chromium is not installed (scripts/setup installs it)";
    }
    if (!std::filesystem::exists(Site() / "tidewake.wasm"))
    {
        GTEST_SKIP() << "there is no browser build in " << Site() << " (scripts/web builds it)";
    }
    TestSupport::TempFolder folder;
    std::ofstream(folder / "first.txt") << WithShot("browser.png");
    std::ofstream(folder / "second.txt") << AFTER_RELOAD;
    const std::string second = std::string("/").append(PageAddress("second", ""));
    const std::string first = PageAddress("first", second);
    const std::string command = "TIDEWAKE_SERVE_QUIET=1 python3 " +
                                Quoted(std::filesystem::path(TIDEWAKE_SOURCE_DIR) / "web" / "serve.py") +
                                " --root " + Quoted(Site()) + " --port 0 --test-dir " +
                                Quoted(folder.Path()) + " --open " + Quoted(first) +
                                " --until second/result.json --timeout 240 2>&1";
    const int served = std::system(command.c_str());
    ASSERT_EQ(served, 0) << "the page did not finish both runs; chromium's output:\n"
                         << std::ifstream(folder / "chromium.log").rdbuf();

    const auto firstResult = ReadResult(folder / "report" / "first" / "result.json");
    const auto secondResult = ReadResult(folder / "report" / "second" / "result.json");
    ASSERT_FALSE(firstResult.is_discarded() || secondResult.is_discarded());
    EXPECT_EQ(firstResult.value("status", -1), 0) << "the first start failed in the browser";
    EXPECT_EQ(secondResult.value("status", -1), 0) << "after the reload the game did not open on the hangar";
    std::cout << "browser: " << firstResult.value("renderer", std::string()) << ", first frame after "
              << firstResult.value("firstFrameMs", 0.0) << " ms\n";

    const auto offscreenShot = folder / "offscreen.png";
    const auto offscreenScript = folder / "offscreen.txt";
    std::ofstream(offscreenScript) << WithShot(offscreenShot.string());
    const auto native =
        RunGame("--headless --size 540x960 --fixed-dt " + std::string(FIXED_DT) + " --data-dir " +
                Quoted(folder / "native-data") + " --script " + Quoted(offscreenScript));
    ASSERT_EQ(native.m_Status, 0) << native.m_Output;

    const auto browser = Engine::Image::LoadPng((folder / "report" / "first" / "browser.png").string());
    const auto offscreen = Engine::Image::LoadPng(offscreenShot.string());
    ASSERT_TRUE(browser && offscreen);
    ASSERT_EQ(browser->GetWidth(), 540);
    ASSERT_EQ(browser->GetHeight(), 960);
    ASSERT_EQ(offscreen->GetWidth(), browser->GetWidth());
    ASSERT_EQ(offscreen->GetHeight(), browser->GetHeight());
    const auto& a = browser->GetPixels();
    const auto& b = offscreen->GetPixels();
    std::size_t different = 0;
    int largest = 0;
    const std::size_t pixels = a.size() / 4;
    for (std::size_t pixel = 0; pixel < pixels; ++pixel)
    {
        int worst = 0;
        for (std::size_t channel = 0; channel < 4; ++channel)
        {
            const std::size_t i = pixel * 4 + channel;
            worst = std::max(worst, std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])));
        }
        largest = std::max(largest, worst);
        different += worst > 8 ? 1 : 0;
    }
    std::cout << "browser against offscreen: " << different << " of " << pixels
              << " pixels differ by more than 8, the largest channel difference is " << largest << "\n";
    EXPECT_LE(different, pixels / 1000)
        << different << " of " << pixels << " pixels differ by more than 8; the largest difference is "
        << largest;
}
} // namespace
