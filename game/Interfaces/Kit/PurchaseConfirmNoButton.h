#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Buys nothing: closes the confirmation.
class PurchaseConfirmNoButton : public BaseInterfaceButton
{
public:
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "PurchaseConfirmNoButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
