#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

#include <string>
#include <string_view>

namespace Engine::UI
{
class Button;
}

namespace Brelto::Tidewake::Interfaces
{

// Base of every button of the game: wraps a toolkit button, registers its click handler while enabled,
// and plays the click feedback of its class from the button catalogue.
class BaseInterfaceButton : public Engine::Component
{
public:
    // Raised with the class name after any button of the game handled a press that moves the player on
    // (the tutorial waits on it); see IsTutorialTarget.
    static inline Engine::Event<const std::string&> OnAnyButtonClicked;

    Engine::Ref<Engine::UI::Button> m_Button;

    // Registers ButtonClicked as the click handler and makes the button interactable. The handler is
    // held by one subscription, so enabling again never registers it a second time.
    virtual void EnableButton();
    // Removes the handler and makes the button non-interactable.
    virtual void DisableButton();
    virtual void ButtonClicked() = 0;
    // The class name, as the button catalogue and the scripted driver name it.
    virtual std::string_view ClassName() const = 0;
    // Whether a press moves the player on, so the tutorial may point at it and wait for it. Not so for a
    // button that only says why something is locked, or shows a part already owned.
    virtual bool IsTutorialTarget() const { return true; }

    // Changes interactability only; the handler stays registered.
    void ManageInteractableButton(bool isActive);
    bool IsHandlerRegistered() const { return m_ClickSubscription.IsActive(); }
    bool IsInteractable() const;

    void OnDestroy() override;

protected:
    // The sound and haptic of this class (none for the classes that have none).
    void PlayFeedback() const;

private:
    Engine::Subscription m_ClickSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
