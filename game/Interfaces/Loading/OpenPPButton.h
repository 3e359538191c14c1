/*
 * Declares a button that knows nothing of the panel it opens: its static event reports a press on
 * whichever instance was clicked.
 */
#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Opens the privacy policy.
class OpenPPButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<> OnButtonClicked;
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "OpenPPButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
