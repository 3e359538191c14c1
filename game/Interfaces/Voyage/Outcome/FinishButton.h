#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Ends the voyage from its outcome screen: back to the hangar.
class FinishButton : public BaseInterfaceButton
{
public:
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "FinishButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
