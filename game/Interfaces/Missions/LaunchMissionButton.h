#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// The start button of one mission card.
class LaunchMissionButton : public BaseInterfaceButton
{
public:
    Engine::Event<> OnButtonClicked;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "LaunchMissionButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
