#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// The button of one item slot of the general shop.
class GeneralShopButton : public BaseInterfaceButton
{
public:
    Engine::Event<> OnButtonClicked;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "GeneralShopButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
