/*
 * Reads the store in the data folder without installing it and prints its entries as indented
 * JSON, with status 2 for bad options and 1 when it cannot be opened.
 */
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
    if (auto unknown = options.Problem({"--data-dir"}, {}))
    {
        std::cerr << "tidewake prefs: " << *unknown << "\nusage: tidewake prefs [--data-dir DIR]\n";
        return 2;
    }
    // Printing the saved game changes nothing: a damaged one is reported and left where it is.
    std::unique_ptr<Engine::SqlitePreferenceStore> store;
    try
    {
        store = Engine::SqlitePreferenceStore::OpenToRead(
            ResolveDataDir(options.Value("--data-dir").value_or("")) / PREFERENCE_FILE_NAME);
    }
    catch (const std::exception& error)
    {
        std::cerr << "tidewake prefs: " << error.what() << "\n";
        return 1;
    }
    nlohmann::json output = nlohmann::json::object();
    for (const auto& [key, value] : store->Entries())
    {
        if (const int* number = std::get_if<int>(&value))
        {
            output[key] = *number;
        }
        else if (const float* real = std::get_if<float>(&value))
        {
            // JSON numbers are doubles, and 0.1f merely widened to one would print as
            // 0.10000000149011612.
            output[key] = ShortestDouble(*real);
        }
        else
        {
            // Taken as text without a test, so a further type of value in the store would need its
            // own branch above.
            output[key] = std::get<std::string>(value);
        }
    }
    // With the replace handler, stored text that is not valid UTF-8 gets replacement characters,
    // where the default handler would throw.
    std::cout << output.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return 0;
}

} // namespace Tidewake::App
