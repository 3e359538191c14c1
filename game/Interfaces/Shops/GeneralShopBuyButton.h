#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// The general shop popup's grant button.
class GeneralShopBuyButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<> OnButtonClicked;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "GeneralShopBuyButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
