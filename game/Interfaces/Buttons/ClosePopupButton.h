#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Closes the popup on top.
class ClosePopupButton : public BaseInterfaceButton
{
public:
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "ClosePopupButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
