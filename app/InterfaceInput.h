#pragma once

#include <glm/glm.hpp>

namespace Engine
{
class Input;
class Scene;
} // namespace Engine

namespace Tidewake::App
{

// Hands the frame's touches and typing to the interface's event system and tells the input which touches
// are over the interface, so a press on a button never counts as a press on the game area. A text field
// that takes focus turns the input's text input on.
class InterfaceInput
{
public:
    // Installs the over-interface hook on `input`; the scene's event system is looked up at each call.
    explicit InterfaceInput(Engine::Input& input);
    ~InterfaceInput();
    InterfaceInput(const InterfaceInput&) = delete;
    InterfaceInput& operator=(const InterfaceInput&) = delete;

    // Feeds the touches of this frame (after the input's events, before the scene's update).
    void Dispatch();

    // Window pixels (origin bottom-left) to the event system's screen pixels (origin top-left).
    glm::vec2 ToScreen(glm::vec2 window) const;

private:
    Engine::Input& m_Input;
};

} // namespace Tidewake::App
