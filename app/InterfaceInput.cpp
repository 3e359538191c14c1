/*
 * Carries one frame of input from the engine to the current event system. Dispatch replays the
 * touches first, then text and keys, while two hooks run the other way: one answers whether a
 * point lies over the interface, the other switches text input on and off. The event system is
 * looked up at the moment of use, and a frame without one is dropped.
 */
#include "app/InterfaceInput.h"

#include "engine/Input/Input.h"
#include "engine/UI/EventSystem.h"
#include "game/Interfaces/Kit/BackNavigation.h"

namespace Tidewake::App
{

InterfaceInput::InterfaceInput(Engine::Input& input) : m_Input(input)
{
    m_Input.SetOverInterfaceHook(
        [this](glm::vec2 reference)
        {
            // Without an event system there is no interface to be over, so the answer is false.
            const Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
            return events != nullptr &&
                   events->IsPointerOverInterface(ToScreen(m_Input.ReferenceToScreen(reference)));
        });
    // A focused text field asks for the platform's text input (the on-screen keyboard on a phone).
    Engine::UI::EventSystem::SetTextInputHook(
        [this](bool active)
        {
            if (active)
            {
                m_Input.StartTextInput();
            }
            else
            {
                m_Input.StopTextInput();
            }
        });
}

InterfaceInput::~InterfaceInput()
{
    // Both hooks capture this, so they are removed before the object goes; a later call would
    // reach a destroyed object.
    Engine::UI::EventSystem::SetTextInputHook(nullptr);
    m_Input.SetOverInterfaceHook(nullptr);
}

glm::vec2 InterfaceInput::ToScreen(glm::vec2 window) const
{
    // The flip is its own inverse: on a screen 720 pixels high, y 700 becomes 20 and y 20 becomes
    // 700.
    return glm::vec2(window.x, static_cast<float>(m_Input.GetScreenSize().y) - window.y);
}

void InterfaceInput::Dispatch()
{
    Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
    if (events == nullptr)
    {
        return;
    }
    for (const Engine::Touch& touch : m_Input.Touches())
    {
        const glm::vec2 screen = ToScreen(touch.m_Position);
        switch (touch.m_Phase)
        {
        case Engine::TouchPhase::Began:
            events->PointerDown(touch.m_FingerId, screen);
            break;
        case Engine::TouchPhase::Moved:
        case Engine::TouchPhase::Stationary:
            events->PointerMove(touch.m_FingerId, screen);
            break;
        case Engine::TouchPhase::Ended:
            events->PointerUp(touch.m_FingerId, screen);
            break;
        case Engine::TouchPhase::Canceled:
            events->CancelPointer(touch.m_FingerId);
            break;
        }
    }
    // Typing goes to the focused text field, after the touches so a tap that focuses a field comes first.
    if (!m_Input.TextThisFrame().empty())
    {
        events->SubmitText(m_Input.TextThisFrame());
    }
    for (const Engine::Key key : m_Input.KeysThisFrame())
    {
        if (key == Engine::Key::Backspace)
        {
            events->SubmitKey(Engine::UI::EditKey::Backspace);
        }
        else if (key == Engine::Key::Return)
        {
            events->SubmitKey(Engine::UI::EditKey::Submit);
        }
        else if (key == Engine::Key::Back)
        {
            Brelto::Tidewake::Interfaces::BackNavigation::Press(events->GetScene());
        }
    }
}

} // namespace Tidewake::App
