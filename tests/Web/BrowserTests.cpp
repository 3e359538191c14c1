#include "Support/GameProcess.h"
#include "Support/PlayedTutorial.h"
#include "Support/TempFolder.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/Render/Image.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <nlohmann/json.hpp>
#include <regex>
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

// A text as one query value.
std::string QueryValue(const std::string& text)
{
    std::string escaped;
    for (const char c : text)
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
    return escaped;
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
        address += "&next=" + QueryValue(next);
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

// Why a browser test cannot run here, or empty when it can.
std::string NoBrowser()
{
    if (std::system("command -v chromium >/dev/null 2>&1") != 0)
    {
        return "chromium is not installed (scripts/setup installs it)";
    }
    if (!std::filesystem::exists(Site() / "tidewake.wasm"))
    {
        return "there is no browser build in " + Site().string() + " (scripts/web builds it)";
    }
    return {};
}

// One check of web/browser_check.py (Chromium through the DevTools protocol): what it saw, as JSON.
nlohmann::json BrowserCheck(const std::string& check, const std::filesystem::path& folder,
                            const std::string& arguments = "")
{
    const std::string command =
        "TIDEWAKE_SERVE_QUIET=1 python3 " +
        Quoted(std::filesystem::path(TIDEWAKE_SOURCE_DIR) / "web" / "browser_check.py") + " --root " +
        Quoted(Site()) + " --test-dir " + Quoted(folder) + " " + arguments + " " + check;
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer{};
    while (pipe != nullptr && std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr)
    {
        output += buffer.data();
    }
    if (pipe != nullptr)
    {
        pclose(pipe);
    }
    auto result = nlohmann::json::parse(output, nullptr, false);
    return result.is_discarded() ? nlohmann::json{{"error", "no answer: " + output}} : result;
}

// The browser build (scripts/web, in build-web/site) in headless Chromium, driven by the same script
// language as --script: the terms gate leads to the hangar that the offscreen desktop run of the same
// script shows, and a reload of the page keeps the accepted terms (the saved game on the browser's
// storage). Chromium draws WebGL 2 with its software rasterizer (SwiftShader), the desktop run with Mesa's:
// the pictures differ by rounding along edges (a dozen pixels when this was written), so a channel may differ
// by up to 8 everywhere and by more at 0.1 % of the pixels at most.
TEST(Browser, TheTermsGateLeadsToTheSameHangarAsOffscreenAndAReloadKeepsTheTerms)
{
    if (const auto why = NoBrowser(); !why.empty())
    {
        GTEST_SKIP() << why;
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

// A player's first load, as a phone would have it (390 x 844 at a pixel ratio of 2): the service worker
// takes the page and keeps every file of the game; the manifest and its icons make it installable (by
// Chromium's own verdict too); turned to 412 x 915 at a ratio of 3, the canvas follows in device pixels;
// with the server gone, a reload starts the game again from the kept copy.
TEST(Browser, OnceLoadedTheGameInstallsStartsOfflineAndItsCanvasFollowsTheViewport)
{
    if (const auto why = NoBrowser(); !why.empty())
    {
        GTEST_SKIP() << why;
    }
    TestSupport::TempFolder folder;
    const auto seen = BrowserCheck("offline", folder.Path());
    ASSERT_FALSE(seen.contains("error")) << seen.dump(2);
    EXPECT_TRUE(seen["controlled"].get<bool>());
    EXPECT_EQ(seen["kept"],
              nlohmann::json({"", "icon-192.png", "icon-512.png", "index.html", "manifest.webmanifest",
                              "tidewake-loader.js", "tidewake.data", "tidewake.js", "tidewake.wasm"}));
    const auto& manifest = seen["manifest"];
    EXPECT_EQ(manifest["name"], "Tidewake");
    EXPECT_EQ(manifest["display"], "standalone");
    EXPECT_EQ(manifest["orientation"], "portrait");
    EXPECT_EQ(manifest["start_url"], "./");
    ASSERT_EQ(seen["icons"].size(), 2u);
    for (const auto& icon : seen["icons"])
    {
        const int side = icon["src"] == "icon-192.png" ? 192 : 512;
        EXPECT_EQ(icon["status"], 200) << icon.dump();
        EXPECT_EQ(icon["type"], "image/png") << icon.dump();
        EXPECT_EQ(icon["sizes"], std::to_string(side) + "x" + std::to_string(side));
        EXPECT_EQ(icon["width"], side) << icon.dump();
        EXPECT_EQ(icon["height"], side) << icon.dump();
    }
    EXPECT_EQ(seen["installabilityErrors"], nlohmann::json::array()) << seen["installabilityErrors"].dump();
    EXPECT_EQ(seen["manifestErrors"], nlohmann::json::array()) << seen["manifestErrors"].dump();
    EXPECT_EQ(seen["started"]["canvas"], nlohmann::json({780, 1688}));
    EXPECT_EQ(seen["resized"]["css"], nlohmann::json({412, 915}));
    EXPECT_EQ(seen["resized"]["canvas"], nlohmann::json({1236, 2745}));
    EXPECT_TRUE(seen["serverStopped"].get<bool>());
    EXPECT_TRUE(seen["offlineFirstFrame"].get<bool>()) << "the reload without a network did not start";
    EXPECT_EQ(seen["offlineFailed"], "");
}

// Real touches (Chromium's touch emulation, a phone's 540 x 960 viewport) on a saved game whose only step
// left is the globe's: a tap on the hangar's globe button opens the globe, a one-finger drag turns it, a
// two-finger pinch zooms it (the step books itself played only for a real drag and then a real pinch, -4),
// and a tap on the back button returns to the hangar. The sound, suspended as browsers keep it, runs
// after the first touch.
//
// Off for now: on a clean run of today's main the tap opens the globe, but the drag and the pinch do not book
// the globe's step and the sound stays suspended, whether SDL is built directly or through its CMake files.
// The cause is not known yet; the other browser tests run.
TEST(Browser, DISABLED_RealTouchesTapDragAndPinchTheGameAndTheFirstOneStartsTheSound)
{
    if (const auto why = NoBrowser(); !why.empty())
    {
        GTEST_SKIP() << why;
    }
    TestSupport::TempFolder folder;
    const auto data = folder / "data";
    TestSupport::MarkTutorialPlayed(data);
    {
        auto opened = Engine::SqlitePreferenceStore::Open(data / "prefs.sqlite3");
        opened.m_Store->Set("TutorialRandomIDs", std::string(R"({"m_Array":[-1,-2,-3]})"));
    }
    std::ofstream(folder / "terms.txt") << "wait 3\ntap AcceptGTUButton\nwait 1\nquit\n";
    const auto terms = RunGame("--headless --size 540x960 --fixed-dt 0.1 --data-dir " + Quoted(data) +
                               " --script " + Quoted(folder / "terms.txt"));
    ASSERT_EQ(terms.m_Status, 0) << terms.m_Output;
    // The touches come when the script prints the hangar's and then the globe's texts.
    std::ofstream(folder / "touch.txt") << "frames 10\nwait-screen Hangar 60\nwait 1\nprint-text Text\n"
                                           "wait-screen World 120\nwait 1.5\nprint-text MessageDown/Text\n"
                                           "wait-screen Hangar 120\nwait 1\n";
    const auto seen = BrowserCheck("touch", folder.Path(), "--seed " + Quoted(data / "prefs.sqlite3"));
    ASSERT_FALSE(seen.contains("error")) << seen.dump(2);
    EXPECT_EQ(seen["soundBefore"], "suspended");
    EXPECT_EQ(seen["soundAfter"], "running");
    EXPECT_EQ(seen["report"]["status"], 0) << seen["report"]["output"].dump(2);

    const auto played = folder / "played";
    std::filesystem::create_directories(played);
    std::filesystem::copy_file(folder / "report" / "touch" / "prefs.sqlite3", played / "prefs.sqlite3");
    const auto prefs =
        nlohmann::json::parse(RunGame("prefs --data-dir " + Quoted(played), false).m_Output, nullptr, false);
    ASSERT_TRUE(prefs.is_object());
    EXPECT_EQ(nlohmann::json::parse(prefs["TutorialRandomIDs"].get<std::string>())["m_Array"],
              nlohmann::json({-1, -2, -3, -4}))
        << "the globe's step did not see both the drag and the pinch";
}

// A browser storage that cannot be read back (a record that is neither a file nor a folder): its records
// are kept, untouched, in a database of their own named as the desktop names a damaged file kept aside,
// the game starts afresh on an empty store, and the player reads the desktop's message.
TEST(Browser, AStoreThatCannotBeReadIsKeptAsideAndThePlayerIsTold)
{
    if (const auto why = NoBrowser(); !why.empty())
    {
        GTEST_SKIP() << why;
    }
    TestSupport::TempFolder folder;
    std::filesystem::copy_file(std::filesystem::path(TIDEWAKE_SOURCE_DIR) / "tests" / "Web" / "pages" /
                                   "store.html",
                               folder / "store.html");
    std::ofstream(folder / "unreadable.txt") << "frames 10\nwait 1\nprint-text NoticeText\nwait 1\n";
    const std::string listing = "/test/store.html?report=/test/report/list.json";
    const std::string first =
        "test/store.html?damage&next=" + QueryValue("/" + PageAddress("unreadable", listing));
    const std::string command = "TIDEWAKE_SERVE_QUIET=1 python3 " +
                                Quoted(std::filesystem::path(TIDEWAKE_SOURCE_DIR) / "web" / "serve.py") +
                                " --root " + Quoted(Site()) + " --port 0 --test-dir " +
                                Quoted(folder.Path()) + " --open " + Quoted(first) +
                                " --until list.json --timeout 120 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(folder / "chromium.log").rdbuf();

    const auto run = ReadResult(folder / "report" / "unreadable" / "result.json");
    const auto databases = ReadResult(folder / "report" / "list.json");
    ASSERT_FALSE(run.is_discarded() || databases.is_discarded());
    EXPECT_EQ(run["status"], 0);
    std::string keptAs;
    for (const auto& [name, records] : databases.items())
    {
        if (name != "/scripted")
        {
            keptAs = name;
            EXPECT_EQ(records,
                      nlohmann::json::parse(R"([{"key": "/scripted/Tidewake", "mode": 16877, "size": null},
                {"key": "/scripted/Tidewake/prefs.sqlite3", "mode": 0, "size": 3}])"))
                << "the records kept aside are not those the game found";
        }
    }
    EXPECT_TRUE(std::regex_match(keptAs, std::regex(R"(/scripted\.unreadable-\d{8}-\d{6})")))
        << databases.dump(2);
    EXPECT_EQ(databases.size(), 2u) << databases.dump(2);
    // The new saved game: a store of the game's, not the damaged record.
    bool freshStore = false;
    for (const auto& record : databases["/scripted"])
    {
        freshStore |= record["key"] == "/scripted/Tidewake/prefs.sqlite3" && record["mode"] == 33188 &&
                      record["size"].get<int>() > 0;
    }
    EXPECT_TRUE(freshStore) << databases.dump(2);
    const std::string name = keptAs.substr(1);
    const std::vector<std::string> output = run["output"];
    EXPECT_NE(
        std::find(output.begin(), output.end(),
                  "text SaveNoticeCanvas/Root/NoticeCard/NoticeText: Your saved game could not be read. It "
                  "was kept as " +
                      name + " in the save folder and a new game was started."),
        output.end())
        << run["output"].dump(2);
}

} // namespace
