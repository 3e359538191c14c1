#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Buys what the confirmation asks about.
class PurchaseConfirmYesButton : public BaseInterfaceButton
{
public:
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "PurchaseConfirmYesButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
