#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Closes the filter panel without applying it.
class CloseFilterButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<> OnButtonClicked;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "CloseFilterButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
