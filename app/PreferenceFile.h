#pragma once

#include <filesystem>
#include <string>

namespace Tidewake::App
{

constexpr const char* PREFERENCE_FILE_NAME = "prefs.sqlite3";

// Opens the saved game of the data folder and installs it as the game's store. A damaged file is moved
// aside and a fresh store started; the message is printed and posted as a notice for the player.
// Returns false with `error` set when no store can be opened at all.
bool InstallPreferenceFile(const std::filesystem::path& dataDir, std::string& error);

} // namespace Tidewake::App
