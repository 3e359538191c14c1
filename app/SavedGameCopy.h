#pragma once

#include "engine/Prefs/PreferenceLock.h"
#include "engine/Prefs/PreferenceStore.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace Tidewake::App
{

// A saved game worked on in memory: the game runs on a copy of the file's values, and only a command that
// succeeds writes the values it changed back, so a refused or trial run leaves the file exactly as it was.
// The file is only read (never corrected, renamed or created) until the values are written back.
class SavedGameCopy
{
public:
    enum class Use
    {
        Read,  // the run never writes back
        Write, // the run may write back: no game may play the saved game meanwhile
    };

    // Reads the saved game of the data folder and installs an in-memory copy as the game's store. Returns
    // false with `error` set when the file cannot be read, or, to write, when a game plays on it.
    bool Open(const std::filesystem::path& dataDir, Use use, std::string& error);
    // Writes every value the run added or changed to the file, in one transaction (a kill leaves all of
    // them or none); returns false with `error` set on failure.
    bool WriteBack(std::string& error) const;

private:
    std::filesystem::path m_File;
    std::map<std::string, Engine::PreferenceValue> m_Original;
    std::unique_ptr<Engine::PreferenceLock> m_Lock;
};

} // namespace Tidewake::App
