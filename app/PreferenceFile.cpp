/*
 * Opens the SQLite store in the data folder and puts it behind Engine::Preferences, turning a
 * thrown std::exception into a false result with its text.
 */
#include "app/PreferenceFile.h"

#include "engine/Prefs/PreferenceStore.h"

#include <stdexcept>

namespace Tidewake::App
{

bool InstallPreferenceFile(const std::filesystem::path& dataDir, std::string& error)
{
    try
    {
        auto opened = Engine::SqlitePreferenceStore::Open(dataDir / PREFERENCE_FILE_NAME);
        // A recovery message does not mean failure: the store that came with it is still installed
        // below.
        if (!opened.m_RecoveryMessage.empty())
        {
            Engine::Preferences::PostNotice({Engine::PreferenceNotice::Kind::StoreMovedAside, "",
                                             opened.m_MovedAsidePath.string(), opened.m_RecoveryMessage});
        }
        Engine::Preferences::Install(std::move(opened.m_Store));
        return true;
    }
    catch (const std::exception& exception)
    {
        error = exception.what();
        return false;
    }
}

} // namespace Tidewake::App
