#pragma once

#include "game/Data/Enumerations.h"
#include "game/Interfaces/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// A hangar shortcut to another screen of the hangar; one that names no screen does nothing at all.
class InternButton : public BaseInterfaceButton
{
public:
    Data::CanvasType m_TargetCanvasType = Data::CanvasType::Null;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "InternButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
