/*
 * Checks the options, builds a list of shots from the wanted languages and screens, pictures them
 * with the real game in a headless window, and writes an HTML contact sheet of the results.
 * PictureScreens drives the run: it makes the ScreenShot list, PictureShots fills in m_Problem for
 * the shots that fail, and WriteContactSheet reads the same list afterwards. An empty m_Problem is
 * what tells the sheet that a picture exists. A bad option ends the run with status 2 before a
 * folder is made; a folder, picture or sheet that fails gives status 1.
 */
#include "app/ScreensCommand.h"

#include "app/CommandLine.h"
#include "app/ScreenCatalogue.h"
#include "app/ScreenStage.h"
#include "engine/Platform/FrameDriver.h"
#include "engine/Platform/PlatformError.h"
#include "engine/UI/UIRenderer.h"
#include "game/Game/GameIdentity.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"
#include "game/Interfaces/Kit/Style.h"
#include "game/Tutorial/TutorialManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>

namespace Tidewake::App
{

namespace
{
constexpr const char* USAGE =
    "usage: tidewake screens --out DIR [--lang en|fr|all] [--size WxH] [--only NAME,...] [--assets DIR]\n";

// Empty parts are dropped, so "A,,B," gives A and B, and an empty text gives no names at all.
// Spaces are kept as part of a name.
std::vector<std::string> SplitNames(const std::string& text)
{
    std::vector<std::string> names;
    std::istringstream stream(text);
    for (std::string name; std::getline(stream, name, ',');)
    {
        if (!name.empty())
        {
            names.push_back(name);
        }
    }
    return names;
}

// Builds a new string instead of replacing in place, so the ampersands it adds are not escaped a
// second time. The sheet puts its attributes in double quotes, which is why that quote is replaced
// too.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text)
    {
        switch (c)
        {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// "#RRGGBB" of a colour of the style sheet.
std::string Css(Engine::Color color)
{
    // Room for the hash sign, six hex digits and the closing null. Channels have to lie within 0
    // to 1, since a larger one would need a third digit.
    char text[8];
    const auto byte = [](float channel)
    {
        // Rounds to the nearest step instead of cutting off: 0.5 becomes 127.5, then 128, printed
        // as 80.
        return static_cast<int>(std::lround(channel * 255.0f));
    };
    std::snprintf(text, sizeof(text), "#%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return text;
}

bool WriteContactSheet(const std::filesystem::path& file, const std::vector<std::string>& languages,
                       const std::vector<ScreenShot>& shots, glm::ivec2 size)
{
    // A file that cannot be opened leaves the stream in a failed state in which the writes below
    // do nothing, so the test at the end covers opening as well.
    std::ofstream html(file);
    using namespace Brelto::Tidewake::Interfaces;
    // The figure width follows the picture width but has a floor: 1080 pixels give 270 + 16 = 286,
    // while 640 would give 160 and so uses 240 + 16 = 256.
    html
        << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
        << Brelto::Tidewake::Game::GameIdentity::NAME << " screens</title>\n<style>\n"
        << "body{font-family:sans-serif;background:" << Css(Style::BACKGROUND)
        << ";color:" << Css(Style::INK_ON_DARK)
        << ";margin:24px}\nsection{display:flex;flex-wrap:wrap;gap:16px}\n"
        << "figure{margin:0;background:" << Css(Style::PANEL) << ";color:" << Css(Style::INK)
        << ";border-radius:16px;padding:8px;width:" << std::max(size.x / 4, 240) + 16 << "px}\n"
        << "img{width:100%;border-radius:8px;display:block}\nfigcaption{font-weight:bold;padding:8px 4px 0}\n"
        << ".failed{background:" << Css(Style::WARNING) << ";color:" << Css(Style::INK_ON_DARK) << "}\n"
        << "</style>\n</head>\n<body>\n<h1>" << Brelto::Tidewake::Game::GameIdentity::NAME
        << " screens</h1>\n";
    for (const std::string& language : languages)
    {
        html << "<h2>" << Escaped(language) << "</h2>\n<section>\n";
        for (const ScreenShot& shot : shots)
        {
            if (shot.m_Language != language)
            {
                continue;
            }
            const std::string& name = shot.m_Entry->m_Name;
            if (shot.m_Problem.empty())
            {
                // The links are relative to the sheet and must match the language/name.png layout
                // that PictureScreens gives m_File.
                html << "<figure><a href=\"" << Escaped(language) << "/" << Escaped(name)
                     << ".png\"><img src=\"" << Escaped(language) << "/" << Escaped(name) << ".png\" alt=\""
                     << Escaped(name) << "\"></a><figcaption>" << Escaped(name) << "</figcaption></figure>\n";
            }
            else
            {
                html << "<figure class=\"failed\"><figcaption>" << Escaped(name) << "</figcaption><p>"
                     << Escaped(shot.m_Problem) << "</p></figure>\n";
            }
        }
        html << "</section>\n";
    }
    html << "</body>\n</html>\n";
    return static_cast<bool>(html);
}

// Only makes up the path. The random number keeps runs that share the temporary folder apart, so
// one does not remove the stages of another.
std::filesystem::path StageFolder()
{
    std::random_device device;
    return std::filesystem::temp_directory_path() / ("tidewake-screens-" + std::to_string(device()));
}
} // namespace

bool PictureShots(const std::string& command, std::vector<ScreenShot>& shots, int width, int height,
                  const std::filesystem::path& assets)
{
    bool pictured = true;
    try
    {
        Engine::WindowOptions window;
        window.m_Width = width;
        window.m_Height = height;
        window.m_Headless = true;
        // One window serves all the shots; only the stage is made anew for each.
        Engine::FrameDriver frame(window);
        frame.SetClearColor(Brelto::Tidewake::Interfaces::Style::BACKGROUND);
        Engine::UI::UIRenderer renderer;
        const std::filesystem::path stages = StageFolder();
        for (ScreenShot& shot : shots)
        {
            try
            {
                ScreenStage stage(frame, stages / (shot.m_Language + "-" + shot.m_Entry->m_Name), assets,
                                  shot.m_Language);
                // Asks the stage for its scene at each draw instead of holding on to one. It is
                // set before the entry prepares the stage, because that step runs frames of the
                // game too.
                frame.SetOverlay([&](glm::ivec2 size) { renderer.Draw(stage.Scene(), size); });
                shot.m_Entry->m_Prepare(stage);
                // A tutorial's message never lies over a control a finger could press there.
                std::string covered;
                if (const auto* tutorial = Brelto::Tidewake::Tutorial::TutorialManager::Instance())
                {
                    for (const auto* button : tutorial->ControlsUnderMessage())
                    {
                        covered += (covered.empty() ? "" : ", ") + std::string(button->ClassName());
                    }
                }
                if (!covered.empty())
                {
                    shot.m_Problem = "the tutorial's message covers " + covered;
                }
                else if (std::string error; !stage.Picture(shot.m_File, error))
                {
                    shot.m_Problem = error;
                }
                else
                {
                    std::cout << shot.m_File.string() << "\n";
                }
            }
            catch (const std::exception& error)
            {
                // A stage Failure lands here as a standard exception, so it costs this one shot
                // and the loop goes on.
                shot.m_Problem = error.what();
            }
            // The overlay refers to the stage, which was destroyed at the end of the try block. It
            // has to go before the next frame is drawn, whether the shot worked or threw.
            frame.SetOverlay(nullptr);
            if (!shot.m_Problem.empty())
            {
                std::cerr << command << ": " << shot.m_Entry->m_Name << " (" << shot.m_Language
                          << ") failed: " << shot.m_Problem << "\n";
                pictured = false;
            }
        }
        std::error_code ignored;
        // The error code form does not throw, so leftovers that cannot be removed do not turn a
        // good run into a failed one.
        std::filesystem::remove_all(stages, ignored);
    }
    catch (const Engine::PlatformError& error)
    {
        std::cerr << command << ": " << error.what() << "\n";
        // Without a working platform the run is over, so each shot takes this reason and the
        // contact sheet shows them as failed.
        for (ScreenShot& shot : shots)
        {
            shot.m_Problem = error.what();
        }
        return false;
    }
    return pictured;
}

int RunScreensCommand(const std::vector<std::string>& args)
{
    return PictureScreens(args, ScreenCatalogue::Entries());
}

int PictureScreens(const std::vector<std::string>& args, const std::vector<ScreenCatalogue::Entry>& entries)
{
    const OptionReader options(args);
    if (auto unknown = options.Problem({"--out", "--lang", "--size", "--only", "--assets"}, {}))
    {
        std::cerr << "tidewake screens: " << *unknown << "\n" << USAGE;
        return 2;
    }
    const auto out = options.Value("--out");
    if (!out || out->empty())
    {
        std::cerr << "tidewake screens: --out DIR is required\n" << USAGE;
        return 2;
    }
    const std::string lang = options.Value("--lang").value_or("all");
    if (lang != "en" && lang != "fr" && lang != "all")
    {
        std::cerr << "tidewake screens: --lang is en, fr or all, not \"" << lang << "\"\n" << USAGE;
        return 2;
    }
    const std::vector<std::string> languages =
        lang == "all" ? std::vector<std::string>{"en", "fr"} : std::vector<std::string>{lang};
    // The size used when --size is absent; ParseSize overwrites both values.
    int width = 1080;
    int height = 1920;
    if (const auto size = options.Value("--size"); size && !ParseSize(*size, width, height))
    {
        std::cerr << "tidewake screens: --size needs WIDTHxHEIGHT in pixels (64 to 8192), not \"" << *size
                  << "\"\n";
        return 2;
    }
    // An empty set stands for all screens. Being a set, it counts a name given twice once, and an
    // unknown name stops the run before anything is written.
    std::set<std::string> only;
    for (const std::string& name : SplitNames(options.Value("--only").value_or("")))
    {
        if (std::none_of(entries.begin(), entries.end(),
                         [&](const auto& entry) { return entry.m_Name == name; }))
        {
            std::cerr << "tidewake screens: no screen named \"" << name << "\"\n";
            return 2;
        }
        only.insert(name);
    }
    const std::filesystem::path outDir(*out);
    std::error_code ignored;
    for (const std::string& language : languages)
    {
        // The error is ignored because the folder check below decides: a folder that was already
        // there is fine.
        std::filesystem::create_directories(outDir / language, ignored);
        if (!std::filesystem::is_directory(outDir / language))
        {
            std::cerr << "tidewake screens: cannot create the folder " << (outDir / language).string()
                      << "\n";
            return 1;
        }
    }
    const std::filesystem::path assets = ResolveAssetsDir(options.Value("--assets").value_or(""));

    std::vector<ScreenShot> shots;
    for (const std::string& language : languages)
    {
        for (const auto& entry : entries)
        {
            if (only.empty() || only.contains(entry.m_Name))
            {
                // The shot keeps a pointer into the caller's list, so entries must stay alive and
                // unchanged until the sheet is written. With three entries and both languages this
                // makes six shots, the English ones first.
                shots.push_back({language, &entry, outDir / language / (entry.m_Name + ".png"), {}});
            }
        }
    }
    const bool pictured = PictureShots("tidewake screens", shots, width, height, assets);
    // Written even when shots failed, since the sheet is also where their reasons are shown.
    if (!WriteContactSheet(outDir / "index.html", languages, shots, {width, height}))
    {
        std::cerr << "tidewake screens: cannot write " << (outDir / "index.html").string() << "\n";
        return 1;
    }
    std::cout << (outDir / "index.html").string() << "\n";
    return pictured ? 0 : 1;
}

} // namespace Tidewake::App
