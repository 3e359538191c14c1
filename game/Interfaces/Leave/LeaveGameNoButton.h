#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Stays in the game: closes the question.
class LeaveGameNoButton : public BaseInterfaceButton
{
public:
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "LeaveGameNoButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
