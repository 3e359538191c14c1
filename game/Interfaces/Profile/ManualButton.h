/*
 * Declares a button without an event of its own, since its click goes straight to the interface
 * manager.
 */
#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Opens the game's manual.
class ManualButton : public BaseInterfaceButton
{
public:
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "ManualButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
