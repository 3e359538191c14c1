#pragma once

#include "game/Interfaces/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Buys the boat shown for coins.
class SoftBuyButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<> OnButtonClicked;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "SoftBuyButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
