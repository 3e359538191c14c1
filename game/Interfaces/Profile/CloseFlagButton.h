#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Closes the language chooser of the profile.
class CloseFlagButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<> OnButtonClicked;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "CloseFlagButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
