#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Journeys/JourneyScriptableObject.h"

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

class DestinationElementButton;

// One row of the destinations: the harbour, the distance, how often the player's boats went there, and
// whether the journey is open or locked.
class DestinationElement : public Engine::Component
{
public:
    // (destination ID, nautical miles)
    static inline Engine::Event<int, int> OnUnlockButtonClicked;
    static inline Engine::Event<const Journeys::JourneyScriptableObject::RequirementData&>
        OnLockButtonClicked;

    Engine::Ref<Engine::UI::Text> m_LocalizationName;
    Engine::Ref<Engine::UI::Text> m_LocalizationDistanceUnit;
    Engine::Ref<Engine::UI::Text> m_ReachedNumber;
    Engine::Ref<Engine::GameObject> m_Reached;
    Engine::Ref<Engine::GameObject> m_Locked;
    Engine::Ref<DestinationElementButton> m_DestinationLockButton;
    Engine::Ref<DestinationElementButton> m_DestinationUnlockButton;

    // The harbour's name, the distance and the voyages made there, in the selected language.
    void ShowTexts();
    void Initialization(const Journeys::JourneyScriptableObject::JourneyData& destination,
                        const Journeys::JourneyScriptableObject& journey);
    void Stop();
    void ManageButtons(bool isActive);

    int DestinationIndex() const { return m_JourneyData.m_Index; }
    int RealDistance() const { return m_RealDistance; }
    bool IsLocked() const { return m_IsLocked; }

private:
    void DestinationElementButton_OnButtonClicked(DestinationElementButton* button, bool isLock);

    Journeys::JourneyScriptableObject::JourneyData m_JourneyData;
    Journeys::JourneyScriptableObject::RequirementData m_RequirementData;
    int m_RealDistance = 0;
    bool m_IsLocked = false;
    Engine::Subscription m_LockSubscription;
    Engine::Subscription m_UnlockSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
