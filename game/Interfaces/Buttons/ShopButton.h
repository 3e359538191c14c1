/*
 * Declares a button with a fixed destination, so it has no target field to set.
 */
#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// To the general shop.
class ShopButton : public BaseInterfaceButton
{
public:
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "ShopButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
