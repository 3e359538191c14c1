/*
 * Declares a button with no state of its own; the destination is fixed in its click override.
 */
#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// To the globe.
class WorldButton : public BaseInterfaceButton
{
public:
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "WorldButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
