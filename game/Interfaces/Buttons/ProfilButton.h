#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Opens the player's profile.
class ProfilButton : public BaseInterfaceButton
{
public:
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "ProfilButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
