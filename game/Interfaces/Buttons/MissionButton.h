/*
 * Declares a button with no state of its own, only a click override and its class name.
 */
#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// To the missions.
class MissionButton : public BaseInterfaceButton
{
public:
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "MissionButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
