#include "app/PrefsCommand.h"

#include "app/CommandLine.h"
#include "app/PreferenceFile.h"
#include "engine/Prefs/PreferenceStore.h"

#include <iostream>
#include <nlohmann/json.hpp>

namespace Tidewake::App
{

int RunPrefsCommand(const std::vector<std::string>& args)
{
    const OptionReader options(args);
    if (auto unknown = options.Unknown({"--data-dir"}, {}))
    {
        std::cerr << "tidewake prefs: unknown option \"" << *unknown
                  << "\"\nusage: tidewake prefs [--data-dir DIR]\n";
        return 2;
    }
    std::string error;
    if (!InstallPreferenceFile(ResolveDataDir(options.Value("--data-dir").value_or("")), error))
    {
        std::cerr << "tidewake prefs: " << error << "\n";
        return 1;
    }
    nlohmann::json output = nlohmann::json::object();
    for (const auto& [key, value] : Engine::Preferences::Store().Entries())
    {
        if (const int* number = std::get_if<int>(&value))
        {
            output[key] = *number;
        }
        else if (const float* real = std::get_if<float>(&value))
        {
            output[key] = ShortestDouble(*real);
        }
        else
        {
            output[key] = std::get<std::string>(value);
        }
    }
    std::cout << output.dump(2) << "\n";
    return 0;
}

} // namespace Tidewake::App
