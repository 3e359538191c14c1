/*
 * Takes an exclusive flock on a lock file in the data folder and holds it through an open
 * descriptor until the object is destroyed.
 */
#include "engine/Prefs/PreferenceLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine
{

std::unique_ptr<PreferenceLock> PreferenceLock::Acquire(const std::filesystem::path& folder,
                                                        std::string& error)
{
    const std::filesystem::path file = folder / FILE_NAME;
    int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
    {
        // A lock file that exists but cannot be written can still be locked, since flock needs
        // only an open descriptor.
        descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (descriptor < 0)
    {
        // With -1 the object holds no lock and its destructor closes nothing.
        return std::unique_ptr<PreferenceLock>(new PreferenceLock(-1));
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0)
    {
        // Saved first, because close may change errno.
        const int reason = errno;
        close(descriptor);
        error = reason == EWOULDBLOCK
                    ? "another Tidewake is already playing the saved game in " + folder.string() +
                          ": close it first (one game at a time on a saved game)"
                    : "cannot lock the saved game in " + folder.string() + ": " + std::strerror(reason);
        return nullptr;
    }
    return std::unique_ptr<PreferenceLock>(new PreferenceLock(descriptor));
}

PreferenceLock::~PreferenceLock()
{
    if (m_Descriptor >= 0)
    {
        close(m_Descriptor);
    }
}

} // namespace Engine
