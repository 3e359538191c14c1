#pragma once

#include "game/Interfaces/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Buys the boat shown for diamonds.
class HardBuyButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<> OnButtonClicked;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "HardBuyButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
