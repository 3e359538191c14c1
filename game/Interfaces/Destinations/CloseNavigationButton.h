/*
 * Declares a button that tells its listeners of a press without knowing the window it closes.
 */
#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Closes the navigation window.
class CloseNavigationButton : public BaseInterfaceButton
{
public:
    // Static, so a listener subscribes once without holding the button.
    static inline Engine::Event<> OnButtonClicked;
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "CloseNavigationButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
