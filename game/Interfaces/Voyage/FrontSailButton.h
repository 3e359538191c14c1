/*
 * Declares a button whose static click event passes a MainActionButton pointer, the same signature
 * as EnginesButton, though each class has its own event.
 */
#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Voyage/MainActionButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Opens the front sail panel.
class FrontSailButton : public MainActionButton
{
public:
    static inline Engine::Event<MainActionButton*> OnButtonClicked;
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "FrontSailButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
