#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Tutorial
{

// The "next" arrow of a tutorial message.
class NextMessageButton : public Interfaces::BaseInterfaceButton
{
public:
    static inline Engine::Event<> OnButtonClicked;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "NextMessageButton"; }
};

} // namespace Brelto::Tidewake::Tutorial
