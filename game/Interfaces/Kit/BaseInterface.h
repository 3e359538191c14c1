#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <vector>

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

class BaseInterfaceButton;

// Base of every screen and popup: shows and hides its visual root and enables its buttons while shown.
// A derived screen subscribes to what it handles in Show and unsubscribes in Hide; a second Show returns
// at once, so nothing is ever subscribed twice.
class BaseInterface : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_Root;
    std::vector<Engine::Ref<BaseInterfaceButton>> m_Buttons;

    virtual void Show();
    virtual void Hide();
    virtual void StartTutorial();
    virtual void EndTutorial();
    // Called while shown when the language changes: rewrites the texts the screen composed itself (keyed
    // labels follow the language on their own).
    virtual void Relocalize() {}

    void ManageVisual(bool enabled);
    void EnableButtons();
    void DisableButtons();

    bool IsActive() const { return m_IsActive; }
    bool IsTutorial() const { return m_IsTutorial; }

protected:
    bool m_IsActive = false;
    bool m_IsTutorial = false;
};

} // namespace Brelto::Tidewake::Interfaces
