#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// The shared coin buy button of the hangar's screens and shops: raises its click for whoever listens.
class SoftBuyButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<> OnButtonClicked;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "SoftBuyButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
