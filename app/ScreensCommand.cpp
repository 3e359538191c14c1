#include "app/ScreensCommand.h"

#include "app/CommandLine.h"
#include "app/ScreenCatalogue.h"
#include "app/ScreenStage.h"
#include "engine/Platform/FrameDriver.h"
#include "engine/Platform/PlatformError.h"
#include "engine/UI/UIRenderer.h"
#include "game/Interfaces/Style.h"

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

struct Shot
{
    std::string m_Language;
    std::string m_Name;
    std::string m_Problem; // empty when pictured
};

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

bool WriteContactSheet(const std::filesystem::path& file, const std::vector<std::string>& languages,
                       const std::vector<Shot>& shots, glm::ivec2 size)
{
    std::ofstream html(file);
    html << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<title>Tidewake screens</title>\n<style>\n"
            "body{font-family:sans-serif;background:#0B3C5D;color:#FFFFFF;margin:24px}\n"
            "section{display:flex;flex-wrap:wrap;gap:16px}\n"
            "figure{margin:0;background:#F4EBD6;color:#0B3C5D;border-radius:16px;padding:8px;width:"
         << size.x / 4 + 16
         << "px}\nimg{width:100%;border-radius:8px;display:block}\n"
            "figcaption{font-weight:bold;padding:8px 4px 0}\n.failed{background:#FF6B5B;color:#FFFFFF}\n"
            "</style>\n</head>\n<body>\n<h1>Tidewake screens</h1>\n";
    for (const std::string& language : languages)
    {
        html << "<h2>" << Escaped(language) << "</h2>\n<section>\n";
        for (const Shot& shot : shots)
        {
            if (shot.m_Language != language)
            {
                continue;
            }
            if (shot.m_Problem.empty())
            {
                html << "<figure><a href=\"" << Escaped(language) << "/" << Escaped(shot.m_Name)
                     << ".png\"><img src=\"" << Escaped(language) << "/" << Escaped(shot.m_Name)
                     << ".png\" alt=\"" << Escaped(shot.m_Name) << "\"></a><figcaption>"
                     << Escaped(shot.m_Name) << "</figcaption></figure>\n";
            }
            else
            {
                html << "<figure class=\"failed\"><figcaption>" << Escaped(shot.m_Name) << "</figcaption><p>"
                     << Escaped(shot.m_Problem) << "</p></figure>\n";
            }
        }
        html << "</section>\n";
    }
    html << "</body>\n</html>\n";
    return static_cast<bool>(html);
}

std::filesystem::path StageFolder()
{
    std::random_device device;
    return std::filesystem::temp_directory_path() / ("tidewake-screens-" + std::to_string(device()));
}
} // namespace

int RunScreensCommand(const std::vector<std::string>& args)
{
    return PictureScreens(args, ScreenCatalogue::Entries());
}

int PictureScreens(const std::vector<std::string>& args, const std::vector<ScreenCatalogue::Entry>& entries)
{
    const OptionReader options(args);
    if (auto unknown = options.Unknown({"--out", "--lang", "--size", "--only", "--assets"}, {}))
    {
        std::cerr << "tidewake screens: unknown option \"" << *unknown << "\"\n" << USAGE;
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
    int width = 1080;
    int height = 1920;
    if (const auto size = options.Value("--size"); size && !ParseSize(*size, width, height))
    {
        std::cerr << "tidewake screens: --size needs WIDTHxHEIGHT in pixels (64 to 8192), not \"" << *size
                  << "\"\n";
        return 2;
    }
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
        std::filesystem::create_directories(outDir / language, ignored);
        if (!std::filesystem::is_directory(outDir / language))
        {
            std::cerr << "tidewake screens: cannot create the folder " << (outDir / language).string()
                      << "\n";
            return 1;
        }
    }
    const std::filesystem::path assets = ResolveAssetsDir(options.Value("--assets").value_or(""));

    std::vector<Shot> shots;
    try
    {
        Engine::WindowOptions window;
        window.m_Width = width;
        window.m_Height = height;
        window.m_Headless = true;
        Engine::FrameDriver frame(window);
        frame.SetClearColor(Brelto::Tidewake::Interfaces::Style::DEEP_SEA);
        Engine::UI::UIRenderer renderer;
        const std::filesystem::path stages = StageFolder();
        for (const std::string& language : languages)
        {
            for (const auto& entry : entries)
            {
                if (!only.empty() && !only.contains(entry.m_Name))
                {
                    continue;
                }
                Shot shot{language, entry.m_Name, {}};
                try
                {
                    ScreenStage stage(frame, stages / (language + "-" + entry.m_Name), assets, language);
                    frame.SetOverlay([&](glm::ivec2 size) { renderer.Draw(stage.Scene(), size); });
                    entry.m_Prepare(stage);
                    const auto file = outDir / language / (entry.m_Name + ".png");
                    if (std::string error; !stage.Picture(file, error))
                    {
                        shot.m_Problem = error;
                    }
                    else
                    {
                        std::cout << file.string() << "\n";
                    }
                    frame.SetOverlay(nullptr);
                }
                catch (const std::exception& error)
                {
                    frame.SetOverlay(nullptr);
                    shot.m_Problem = error.what();
                }
                if (!shot.m_Problem.empty())
                {
                    std::cerr << "tidewake screens: " << entry.m_Name << " (" << language
                              << ") failed: " << shot.m_Problem << "\n";
                }
                shots.push_back(std::move(shot));
            }
        }
        std::filesystem::remove_all(stages, ignored);
    }
    catch (const Engine::PlatformError& error)
    {
        std::cerr << "tidewake screens: " << error.what() << "\n";
        return 1;
    }
    if (!WriteContactSheet(outDir / "index.html", languages, shots, {width, height}))
    {
        std::cerr << "tidewake screens: cannot write " << (outDir / "index.html").string() << "\n";
        return 1;
    }
    std::cout << (outDir / "index.html").string() << "\n";
    const bool failed =
        std::any_of(shots.begin(), shots.end(), [](const Shot& shot) { return !shot.m_Problem.empty(); });
    return failed ? 1 : 0;
}

} // namespace Tidewake::App
