#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Brings the front sail panel back to its list of sails.
class FrontSailBackButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<> OnButtonClicked;
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "FrontSailBackButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
