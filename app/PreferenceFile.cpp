#include "app/PreferenceFile.h"

#include "engine/Prefs/PreferenceStore.h"

#include <iostream>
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
            std::cerr << "tidewake: " << opened.m_RecoveryMessage << "\n";
            Engine::Preferences::SetNotice(opened.m_RecoveryMessage);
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
