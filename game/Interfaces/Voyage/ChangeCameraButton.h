#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Switches between the drone camera and the satellite view.
class ChangeCameraButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<> OnButtonClicked;
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "ChangeCameraButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
