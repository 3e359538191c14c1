#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Calls for rescue: closes the confirmation, then tells the voyage.
class SOSYesButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<> OnButtonClicked;
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "SOSYesButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
