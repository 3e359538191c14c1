#pragma once

#include "engine/Core/Component.h"

#include <vector>

namespace Brelto::Tidewake::Data
{

// Tutorial progress: the next tutorial of the fixed sequence, the tutorials outside it already played and
// the steps whose gift has been given.
class SaveTutorialManager : public Engine::Component
{
public:
    static constexpr const char* TUTORIAL_ORDER_ID = "TutorialOrderID";
    static constexpr const char* TUTORIAL_RANDOM_IDS = "TutorialRandomIDs";
    static constexpr const char* TUTORIAL_GIFT_IDS = "TutorialGiftIDs";

    void InitializeAllPreferences();
    void Initialization() { InitializeAllPreferences(); }

    void ChangeTutorialOrderID(int newOrderID);
    void AddTutorialRandomID(int id);
    bool CanPlayTutorial(int id) const;
    // Records the gift `key` as given; false (nothing written) when it was already.
    bool AddGiftGiven(int key);

    int _TutorialOrderID() const { return m_TutorialOrderID; }
    const std::vector<int>& _TutorialRandomIDs() const { return m_TutorialRandomIDs; }

private:
    int m_TutorialOrderID = 0;
    std::vector<int> m_TutorialRandomIDs;
    std::vector<int> m_TutorialGiftIDs;
};

} // namespace Brelto::Tidewake::Data
