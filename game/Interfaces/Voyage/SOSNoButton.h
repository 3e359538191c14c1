#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Keeps sailing: closes the rescue confirmation.
class SOSNoButton : public BaseInterfaceButton
{
public:
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "SOSNoButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
