/*
 * Declares a button whose presses go out through one static event shared by its instances; the
 * sender in the event tells the slots apart.
 */
#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Chooses a front sail slot.
class FrontSailElementButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<FrontSailElementButton*> OnButtonClicked;
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "FrontSailElementButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
