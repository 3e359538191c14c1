#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// A balance of the header: to the general shop.
class CurrencyButton : public BaseInterfaceButton
{
public:
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "CurrencyButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
