#pragma once

#include "engine/Prefs/PreferenceStore.h"

#include <filesystem>
#include <map>
#include <string>

namespace Tidewake::App
{

// A saved game worked on in memory: the game runs on a copy of the file's values, and only a command that
// succeeds writes the values it changed back, so a refused or trial run leaves the file exactly as it was.
class SavedGameCopy
{
public:
    // Reads the saved game of the data folder and installs an in-memory copy as the game's store. Returns
    // false with `error` set when the file cannot be opened.
    bool Open(const std::filesystem::path& dataDir, std::string& error);
    // Writes every value the run added or changed to the file; returns false with `error` set on failure.
    bool WriteBack(std::string& error) const;

private:
    std::filesystem::path m_File;
    std::map<std::string, Engine::PreferenceValue> m_Original;
};

} // namespace Tidewake::App
