/*
 * Declares a button that only announces its click, leaving the work to subscribers.
 */
#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Applies the selected owned look.
class AddButton : public BaseInterfaceButton
{
public:
    // Shared by all instances and sent without saying which one was clicked.
    static inline Engine::Event<> OnButtonClicked;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "AddButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
