#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Switches the boat shop between the boat's particulars and its description.
class DescriptionButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<> OnButtonClicked;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "DescriptionButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
