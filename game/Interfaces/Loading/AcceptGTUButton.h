#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Accepts the terms of use and the privacy policy: closes their popup, then tells the loading screen.
class AcceptGTUButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<> OnButtonClicked;
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "AcceptGTUButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
