/*
 * Declares a button that only announces its click.
 */
#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Applies the filter panel's choices.
class ValidateButton : public BaseInterfaceButton
{
public:
    // Static, so one subscription hears whichever instance is clicked.
    static inline Engine::Event<> OnButtonClicked;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "ValidateButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
