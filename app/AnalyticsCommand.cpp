/*
 * Prints the events kept in the preference file of the chosen data directory to standard output,
 * while failures go to standard error and show in the exit status.
 */
#include "app/AnalyticsCommand.h"

#include "app/CommandLine.h"
#include "app/PreferenceFile.h"
#include "engine/Services/Analytics.h"
#include "engine/Services/LocalRecords.h"

#include <iostream>
#include <stdexcept>

namespace Tidewake::App
{

int RunAnalyticsCommand(const std::vector<std::string>& args)
{
    const OptionReader options(args);
    if (auto unknown = options.Problem({"--data-dir"}, {}))
    {
        std::cerr << "tidewake analytics: " << *unknown << "\nusage: tidewake analytics [--data-dir DIR]\n";
        return 2;
    }
    const auto file = ResolveDataDir(options.Value("--data-dir").value_or("")) / PREFERENCE_FILE_NAME;
    std::error_code error;
    // Called with an error code, exists does not throw but answers false, so a path that cannot be
    // examined ends like a missing file, with status 0.
    if (!std::filesystem::exists(file, error))
    {
        return 0;
    }
    try
    {
        for (const auto& event : Engine::LocalRecords::OpenToRead(file)->Events())
        {
            std::cout << Engine::Analytics::ToJsonLine(event) << "\n";
        }
    }
    catch (const std::exception& failure)
    {
        std::cerr << "tidewake analytics: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace Tidewake::App
