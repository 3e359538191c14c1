#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Back to the hangar from the globe.
class HangarButton : public BaseInterfaceButton
{
public:
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "HangarButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
