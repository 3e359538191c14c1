#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Switches the distance shown between nautical miles and kilometres.
class ChangeUnitButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<> OnButtonClicked;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "ChangeUnitButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
