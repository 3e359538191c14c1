/*
 * Compares the saved journey count with a configured list and, on a match, runs a two-step
 * asynchronous flow: request the review, then launch it. Load fills the list and has to run before
 * Initialization, since an empty list matches nothing. One flag guards the flow from the request
 * until a launch that reports no error.
 */
#include "game/Game/StoreReviewManager.h"

#include "engine/Assets/AssetDatabase.h"
#include "engine/Services/StoreReview.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Game/NotificationsManager.h"

#include <algorithm>

namespace Brelto::Tidewake::Game
{

void StoreReviewManager::Load(const Engine::AssetDatabase& assets)
{
    if (const auto* services = assets.FindData(NotificationsManager::SERVICES_ASSET_TYPE,
                                               NotificationsManager::SERVICES_ASSET_NAME))
    {
        m_JourneyToReviewCount = Engine::AssetReader(*services).GetList<int>("m_JourneyToReviewCount", {});
    }
}

void StoreReviewManager::Initialization()
{
    const auto* save = Data::SaveManager::Instance();
    const auto* journeys = save != nullptr ? save->_SaveJourneyManager() : nullptr;
    if (journeys == nullptr)
    {
        return;
    }
    const int count = static_cast<int>(journeys->JourneyCount());
    // The match is exact, not a threshold: with 3 and 10 in the list, a count of 4 asks for
    // nothing.
    if (std::find(m_JourneyToReviewCount.begin(), m_JourneyToReviewCount.end(), count) !=
        m_JourneyToReviewCount.end())
    {
        RequestStoreReview();
    }
}

void StoreReviewManager::RequestStoreReview()
{
    if (m_AndroidReviewAlreadyStart)
    {
        return;
    }
    m_AndroidReviewAlreadyStart = true;
    auto& service = Engine::StoreReview::Backend();
    // Both callbacks capture this as a raw pointer, so the manager has to outlive the flow.
    service.RequestReviewFlow(
        [this, &service](const std::string& error)
        {
            if (!error.empty())
            {
                return;
            }
            service.LaunchReviewFlow(
                [this](const std::string& launchError)
                {
                    if (launchError.empty())
                    {
                        m_AndroidReviewAlreadyStart = false;
                    }
                });
        });
}

} // namespace Brelto::Tidewake::Game
