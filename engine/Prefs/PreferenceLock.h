#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Engine
{

// Keeps a saved game to one process: while a lock on a data folder lives, a second lock on the same folder
// (from another process or this one) is refused. The system lets the lock go when the process ends, killed
// or not, so a stale lock never keeps the player out.
class PreferenceLock
{
public:
    // Takes the lock of the folder, or returns nothing with `error` saying why. A folder in which no lock
    // file can be made (read-only) is not locked: nothing can be written there anyway.
    static std::unique_ptr<PreferenceLock> Acquire(const std::filesystem::path& folder, std::string& error);
    ~PreferenceLock();
    PreferenceLock(const PreferenceLock&) = delete;
    PreferenceLock& operator=(const PreferenceLock&) = delete;

    static constexpr const char* FILE_NAME = "prefs.lock";

private:
    explicit PreferenceLock(int descriptor) : m_Descriptor(descriptor) {}
    int m_Descriptor = -1;
};

} // namespace Engine
