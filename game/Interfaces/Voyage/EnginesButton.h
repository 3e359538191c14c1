/*
 * Declares a button whose static click event carries the base type MainActionButton, so one
 * handler can serve the buttons of several panels.
 */
#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Voyage/MainActionButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Opens the engine panel.
class EnginesButton : public MainActionButton
{
public:
    static inline Engine::Event<MainActionButton*> OnButtonClicked;
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "EnginesButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
