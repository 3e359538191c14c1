#include "app/AnalyticsCommand.h"
#include "app/BalanceCommand.h"
#include "app/CheckDataCommand.h"
#include "app/CommandLine.h"
#include "app/ForecastCommand.h"
#include "app/GalleryCommand.h"
#include "app/GameApp.h"
#include "app/GrantCommand.h"
#include "app/PolarCommand.h"
#include "app/PrefsCommand.h"
#include "app/SailCommand.h"
#include "app/SceneCommand.h"
#include "app/ScreensCommand.h"
#include "engine/Calendar/DateTime.h"
#include "game/Gameplay/LevelGameplayData.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Command = std::function<int(const std::vector<std::string>&)>;

const std::map<std::string, Command>& Commands()
{
    static const std::map<std::string, Command> commands{
        {"prefs", Tidewake::App::RunPrefsCommand},     {"forecast", Tidewake::App::RunForecastCommand},
        {"polar", Tidewake::App::RunPolarCommand},     {"check-data", Tidewake::App::RunCheckDataCommand},
        {"gallery", Tidewake::App::RunGalleryCommand}, {"grant", Tidewake::App::RunGrantCommand},
        {"screens", Tidewake::App::RunScreensCommand}, {"analytics", Tidewake::App::RunAnalyticsCommand},
        {"scene", Tidewake::App::RunSceneCommand},     {"sail", Tidewake::App::RunSailCommand},
        {"balance", Tidewake::App::RunBalanceCommand},
    };
    return commands;
}

void PrintUsage()
{
    std::cerr
        << "usage: tidewake [--headless] [--frames N] [--fixed-dt SECONDS] [--data-dir DIR] [--size WxH]\n"
           "                [--script FILE] [--assets DIR]\n"
           "       tidewake prefs [--data-dir DIR]\n"
           "       tidewake forecast --departure ID --destination ID --days N [--data-dir DIR] [--assets "
           "DIR]\n"
           "       tidewake polar [--out FILE.png] [--csv]\n"
           "       tidewake check-data [--assets DIR] [--sail]\n"
           "       tidewake gallery --out DIR\n"
           "       tidewake grant boat ID | coins N | diamonds N | tokens N [--data-dir DIR]\n"
           "       tidewake screens --out DIR [--lang en|fr|all] [--size WxH] [--only NAME,...]\n"
           "       tidewake analytics [--data-dir DIR]\n"
           "       tidewake sail --departure ID --destination ID [--boat ID] [--data-dir DIR] [--save]\n"
           "       tidewake balance [--voyages N] [--pilot trim|naive|noengine] [--seed S] [--repair "
           "worn|never] [--assets DIR]\n"
           "       tidewake scene --weather NAME --hour H [--wind KNOTS] [--progress P] [--satellite] "
           "[--journey NAME|ID] [--size WxH] --out FILE.png\n";
}
} // namespace

namespace
{
// TIDEWAKE_DATE ("yyyy-MM-dd" or "yyyy-MM-dd HH:mm") stops the calendar at that instant, so that a test or
// a designer's run sails the same day's wind whatever the machine's date. False, with `error`, when it is
// set to something that is not a date.
bool ApplyFixedDate(std::string& error)
{
    const char* text = std::getenv("TIDEWAKE_DATE");
    if (text == nullptr || *text == '\0')
    {
        return true;
    }
    auto date = Engine::DateTime::ParseExact(text, "yyyy-MM-dd HH:mm");
    if (!date)
    {
        date = Engine::DateTime::ParseExact(text, "yyyy-MM-dd");
    }
    if (!date)
    {
        error =
            "TIDEWAKE_DATE must be \"yyyy-MM-dd\" or \"yyyy-MM-dd HH:mm\", not \"" + std::string(text) + "\"";
        return false;
    }
    Engine::Calendar::SetNow(date);
    return true;
}

// TIDEWAKE_CATCH_UP_STEPS (1 to 100000) lets a voyage taken up again sail at most that many steps a frame
// while it catches up with the time away, as a slower phone would: a test sees its progress bar.
bool ApplyCatchUpSteps(std::string& error)
{
    const char* text = std::getenv("TIDEWAKE_CATCH_UP_STEPS");
    if (text == nullptr || *text == '\0')
    {
        return true;
    }
    const std::string value(text);
    int steps = 0;
    const auto [end, problem] = std::from_chars(value.data(), value.data() + value.size(), steps);
    if (problem != std::errc() || end != value.data() + value.size() || steps < 1 || steps > 100000)
    {
        error = "TIDEWAKE_CATCH_UP_STEPS must be a whole number from 1 to 100000, not \"" + value + "\"";
        return false;
    }
    Brelto::Tidewake::Gameplay::LevelGameplayData::SetCatchUpStepsPerFrame(steps);
    return true;
}

int Run(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (std::string dateError; !ApplyFixedDate(dateError) || !ApplyCatchUpSteps(dateError))
    {
        std::cerr << "tidewake: " << dateError << "\n";
        return 2;
    }
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help"))
    {
        PrintUsage();
        return 0;
    }
    if (!args.empty() && !args[0].starts_with("-"))
    {
        const auto& commands = Commands();
        const auto command = commands.find(args[0]);
        if (command == commands.end())
        {
            std::cerr << "tidewake: unknown command \"" << args[0] << "\"\n";
            PrintUsage();
            return 2;
        }
        return command->second(std::vector<std::string>(args.begin() + 1, args.end()));
    }
    std::string error;
    auto options = Tidewake::App::ParseGameOptions(args, error);
    if (!options)
    {
        std::cerr << "tidewake: " << error << "\n";
        PrintUsage();
        return 2;
    }
    // On the heap: in the browser the frames run after Run has handed the program to the page, and the
    // stack of this call is not kept (see Engine::FrameLoop).
    const auto app = std::make_unique<Tidewake::App::GameApp>(*options);
    return app->Run();
}
} // namespace

// Every input is checked where it enters; this is the last net, so that a fault nobody foresaw still ends
// with a message and a failure status instead of an abort.
int main(int argc, char** argv)
{
    try
    {
        return Run(argc, argv);
    }
    catch (const std::exception& error)
    {
        std::cerr << "tidewake: " << error.what() << "\n";
    }
    // Reached only after the handler above, since a normal run returns from inside the try block.
    return 1;
}
