#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Confirms the name typed in the boat's name editor.
class ValidateBoatNameButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<> OnButtonClicked;
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "ValidateBoatNameButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
