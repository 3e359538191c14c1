#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Closes the game (everything is already saved).
class LeaveGameYesButton : public BaseInterfaceButton
{
public:
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "LeaveGameYesButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
