#pragma once

#include "game/Patterns/SingletonComponent.h"

#include <vector>

namespace Engine
{
class AssetDatabase;
}

namespace Brelto::Tidewake::Game
{

// Asks the store's review prompt to show after chosen numbers of voyages. A request in progress, or one that
// failed, blocks further requests until the game restarts.
class StoreReviewManager : public Patterns::SingletonComponent<StoreReviewManager>
{
public:
    // Reads the voyage counts from the services asset; throws Engine::AssetError.
    void Load(const Engine::AssetDatabase& assets);

    // After a voyage: starts the prompt when the saved journey count is one of m_JourneyToReviewCount.
    void Initialization();
    void RequestStoreReview();

    std::vector<int> m_JourneyToReviewCount;
    bool IsReviewInProgress() const { return m_AndroidReviewAlreadyStart; }

private:
    bool m_AndroidReviewAlreadyStart = false;
};

} // namespace Brelto::Tidewake::Game
