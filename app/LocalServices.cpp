/*
 * Chooses the backends behind analytics, review requests and notifications before the game uses
 * them. The first two share one opened record store when there is a data folder and fall back to
 * memory together; notifications are chosen separately, by the headless flag alone.
 */
#include "app/LocalServices.h"

#include "app/PreferenceFile.h"
#include "engine/Services/Analytics.h"
#include "engine/Services/LocalRecords.h"
#include "engine/Services/Notifications.h"
#include "engine/Services/StoreReview.h"

#include <iostream>
#include <stdexcept>

namespace Tidewake::App
{

namespace
{
void InstallInMemory()
{
    Engine::Analytics::Install(std::make_unique<Engine::MemoryAnalyticsBackend>());
    Engine::StoreReview::Install(std::make_unique<Engine::RecordedStoreReviewBackend>());
}
} // namespace

void InstallLocalServices(const std::filesystem::path& dataDir, bool headless)
{
    if (dataDir.empty())
    {
        InstallInMemory();
    }
    else
    {
        try
        {
            auto records = Engine::LocalRecords::Open(dataDir / PREFERENCE_FILE_NAME);
            Engine::Analytics::Install(std::make_unique<Engine::LocalAnalyticsBackend>(records));
            // The callback holds its own copy of the records handle, the same store that analytics
            // writes to.
            Engine::StoreReview::Install(std::make_unique<Engine::RecordedStoreReviewBackend>(
                [records](const std::string& time) { records->AddReviewRequest(time); }));
        }
        catch (const std::exception& error)
        {
            std::cerr << "tidewake: analytics and review requests stay in memory: " << error.what() << "\n";
            // Installing both again replaces whatever the try block had already installed, so the
            // two never end up split between file and memory.
            InstallInMemory();
        }
    }
    if (headless)
    {
        Engine::Notifications::Install(
            std::make_unique<Engine::SilentNotificationBackend>("the game runs headless"));
    }
    else
    {
        Engine::Notifications::Install(Engine::Notifications::CreatePlatformBackend("Tidewake"));
    }
}

} // namespace Tidewake::App
