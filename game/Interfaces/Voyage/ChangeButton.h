#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Switches the weather panel between the wind and the current.
class ChangeButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<> OnButtonClicked;
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "ChangeButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
