#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Sets sail: the voyage chosen in the navigation window begins.
class StartButton : public BaseInterfaceButton
{
public:
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "StartButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
