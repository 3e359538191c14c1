/*
 * Opens the preference database of a data folder, turns any trouble met on the way into notices
 * for the player, and makes the opened store the one the game uses. Exceptions end here and reach
 * the caller as false with their message.
 */
#include "app/PreferenceFile.h"

#include "engine/Platform/SaveFolder.h"
#include "engine/Prefs/PreferenceStore.h"

#include <stdexcept>

namespace Tidewake::App
{

bool InstallPreferenceFile(const std::filesystem::path& dataDir, std::string& error)
{
    try
    {
        auto opened = Engine::SqlitePreferenceStore::Open(dataDir / PREFERENCE_FILE_NAME);
        if (!opened.m_RecoveryMessage.empty())
        {
            Engine::Preferences::PostNotice({Engine::PreferenceNotice::Kind::StoreMovedAside, "",
                                             opened.m_MovedAsidePath.string(), opened.m_RecoveryMessage});
        }
        // The browser's storage that could not be read: the player hears it as of a damaged file.
        if (auto unreadable = Engine::SaveFolder::TakeUnreadable())
        {
            // Without a kept copy there is no file to name, so the player gets only the error, as
            // a failure to save.
            if (unreadable->m_KeptAs.empty())
            {
                Engine::Preferences::PostNotice(
                    {Engine::PreferenceNotice::Kind::SaveFailing, "", "", unreadable->m_Error});
            }
            else
            {
                Engine::Preferences::PostNotice(
                    {Engine::PreferenceNotice::Kind::StoreMovedAside, "", unreadable->m_KeptAs,
                     "The saved game in the browser's storage could not be read (" + unreadable->m_Error +
                         "). It was kept as " + unreadable->m_KeptAs + " and a new saved game was started."});
            }
        }
        // Comes last, so an exception in any step above leaves the store installed before in
        // place.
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
