/*
 * Declares a button that knows nothing of the panel it closes: its static event reports a press on
 * whichever instance was clicked.
 */
#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Closes the privacy policy.
class ClosePPButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<> OnButtonClicked;
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "ClosePPButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
