#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// The coin buy button shared by the shops and the hangar's screens; the screen shown answers its click.
class SoftBuyButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<> OnButtonClicked;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "SoftBuyButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
