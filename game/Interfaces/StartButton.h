#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Starts the voyage from the overview.
class StartButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<> OnButtonClicked;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "StartButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
