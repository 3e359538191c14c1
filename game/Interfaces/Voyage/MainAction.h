#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"
#include "game/Game/LibraryManager.h"

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

// Base of the panels of the voyage's action bar: each holds the controls of one part of the boat. A panel
// keeps working while it is closed (its elements go on wearing); a locked panel does nothing each frame.
class MainAction : public Engine::Component
{
public:
    using ElementParameter = Game::LibraryManager::ElementParameter;

    Engine::Ref<Engine::GameObject> m_Root;

    // The voyage starts.
    virtual void Initialize();
    // The panel is opened.
    virtual void Initialization();
    // The panel is closed.
    virtual void Stop();
    // The voyage screen is left.
    virtual void Finish();
    // Writes the parts' conditions to the boat's record, as Finish does, leaving the panel running.
    virtual void SaveConditions() {}
    virtual void LevelTime_OnTimeSectionFinished(int index) { (void)index; }
    virtual void ManualUpdate() {}
    virtual void ResetAction() {}

    void ManageTutorial(bool isTutorial) { m_IsTutorial = isTutorial; }
    bool IsLocked() const { return m_IsLock; }
    bool IsTutorial() const { return m_IsTutorial; }
    bool IsShown() const;

    // The condition saved for an element of the boat in use: the entry of its section's condition list at
    // the position of its ID among the unlocked IDs; 0 for an empty slot.
    static double MaintenanceOf(Data::SectionType sectionType, const ElementParameter& parameter);

protected:
    bool m_IsLock = true;
    bool m_IsTutorial = false;
    Engine::Subscription m_TimeSectionSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
