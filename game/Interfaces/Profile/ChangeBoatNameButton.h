#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Opens the boat's name editor.
class ChangeBoatNameButton : public BaseInterfaceButton
{
public:
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "ChangeBoatNameButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
