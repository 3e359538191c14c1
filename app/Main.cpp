#include "app/CheckDataCommand.h"
#include "app/CommandLine.h"
#include "app/ForecastCommand.h"
#include "app/GalleryCommand.h"
#include "app/GameApp.h"
#include "app/PolarCommand.h"
#include "app/PrefsCommand.h"
#include "app/SceneCommand.h"

#include <functional>
#include <iostream>
#include <map>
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
        {"gallery", Tidewake::App::RunGalleryCommand}, {"scene", Tidewake::App::RunSceneCommand},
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
           "       tidewake check-data [--assets DIR]\n"
           "       tidewake gallery --out DIR\n"
           "       tidewake scene --weather NAME --hour H [--wind KNOTS] [--progress P] [--size WxH] --out "
           "FILE.png\n";
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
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
    Tidewake::App::GameApp app(*options);
    return app.Run();
}
