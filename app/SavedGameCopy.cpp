/*
 * Lets a command run on an in-memory copy of a saved game. Open reads the file, remembers its
 * values and installs the copy; WriteBack later compares the store then installed with the
 * remembered values and writes the differences. WriteBack therefore needs an Open that succeeded
 * before it.
 */
#include "app/SavedGameCopy.h"

#include "app/PreferenceFile.h"

#include <memory>
#include <stdexcept>

namespace Tidewake::App
{

bool SavedGameCopy::Open(const std::filesystem::path& dataDir, Use use, std::string& error)
{
    m_File = dataDir / PREFERENCE_FILE_NAME;
    m_Original.clear();
    if (use == Use::Write)
    {
        // Taken before the file is read, and kept in a member so that it is still held when
        // WriteBack runs.
        m_Lock = Engine::PreferenceLock::Acquire(dataDir, error);
        if (!m_Lock)
        {
            return false;
        }
    }
    try
    {
        m_Original = Engine::SqlitePreferenceStore::OpenToRead(m_File)->Entries();
    }
    catch (const std::exception& exception)
    {
        error = exception.what();
        return false;
    }
    auto copy = std::make_unique<Engine::MemoryPreferenceStore>();
    for (const auto& [key, value] : m_Original)
    {
        copy->Set(key, value);
    }
    Engine::Preferences::Install(std::move(copy));
    return true;
}

bool SavedGameCopy::WriteBack(std::string& error) const
{
    try
    {
        std::error_code ignored;
        std::filesystem::create_directories(m_File.parent_path(), ignored);
        auto opened = Engine::SqlitePreferenceStore::Open(m_File);
        {
            // The inner braces end the batch before Flush is asked whether the file was written.
            Engine::PreferenceBatch batch(*opened.m_Store);
            for (const auto& [key, value] : Engine::Preferences::Store().Entries())
            {
                const auto original = m_Original.find(key);
                // A value read as 5 and still 5 is skipped; a new key, or a 5 that became 6, is
                // set.
                if (original == m_Original.end() || original->second != value)
                {
                    opened.m_Store->Set(key, value);
                }
            }
        }
        // A store that cannot be written keeps the values only in memory: this command has then failed.
        if (!opened.m_Store->Flush())
        {
            error = "cannot write the saved game " + m_File.string();
            return false;
        }
        return true;
    }
    catch (const std::exception& exception)
    {
        error = exception.what();
        return false;
    }
}

} // namespace Tidewake::App
