/*
 * Lets a command play on an in-memory copy of the preference file. Open remembers the file's
 * entries as a reference and installs a second set as the global store. WriteBack compares that
 * store with the reference and sends only the differences to disk, so it needs Open to have run.
 */
#include "app/SavedGameCopy.h"

#include "app/PreferenceFile.h"

#include <iostream>
#include <memory>
#include <stdexcept>

namespace Tidewake::App
{

bool SavedGameCopy::Open(const std::filesystem::path& dataDir, std::string& error)
{
    m_File = dataDir / PREFERENCE_FILE_NAME;
    m_Original.clear();
    // A missing file is no error: the run then starts from an empty store. With the error code
    // passed in, a failed check counts as missing instead of throwing.
    std::error_code ignored;
    if (std::filesystem::exists(m_File, ignored))
    {
        try
        {
            auto opened = Engine::SqlitePreferenceStore::Open(m_File);
            if (!opened.m_RecoveryMessage.empty())
            {
                std::cerr << "tidewake: " << opened.m_RecoveryMessage << "\n";
            }
            m_Original = opened.m_Store->Entries();
        }
        catch (const std::exception& exception)
        {
            error = exception.what();
            return false;
        }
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
        // With a=1 and b=2 read at the start and a=1, b=3, c=4 now, b and c are set and a is left
        // alone.
        for (const auto& [key, value] : Engine::Preferences::Store().Entries())
        {
            const auto original = m_Original.find(key);
            if (original == m_Original.end() || original->second != value)
            {
                opened.m_Store->Set(key, value);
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
