#pragma once

#include "engine/Core/Component.h"

#include <vector>

namespace Brelto::Tidewake::Data
{

// Tutorial progress: the next tutorial of the fixed sequence, and the tutorials outside it already played.
class SaveTutorialManager : public Engine::Component
{
public:
    static constexpr const char* TUTORIAL_ORDER_ID = "TutorialOrderID";
    static constexpr const char* TUTORIAL_RANDOM_IDS = "TutorialRandomIDs";

    void InitializeAllPreferences();
    void Initialization() { InitializeAllPreferences(); }

    void ChangeTutorialOrderID(int newOrderID);
    void AddTutorialRandomID(int id);
    bool CanPlayTutorial(int id) const;

    int _TutorialOrderID() const { return m_TutorialOrderID; }
    const std::vector<int>& _TutorialRandomIDs() const { return m_TutorialRandomIDs; }

private:
    int m_TutorialOrderID = 0;
    std::vector<int> m_TutorialRandomIDs;
};

} // namespace Brelto::Tidewake::Data
