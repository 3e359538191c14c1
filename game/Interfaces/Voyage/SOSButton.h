#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Asks for the rescue confirmation.
class SOSButton : public BaseInterfaceButton
{
public:
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "SOSButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
