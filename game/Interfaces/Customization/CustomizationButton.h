/*
 * Declares a button that stands for one customization type and sends it with its click.
 */
#pragma once

#include "engine/Core/Event.h"
#include "game/Data/Enumerations.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Opens one kind of looks.
class CustomizationButton : public BaseInterfaceButton
{
public:
    // Shared by all instances; the argument tells subscribers which kind was chosen.
    static inline Engine::Event<Data::CustomizationType> OnButtonClicked;

    // Sail unless set otherwise, so buttons for other kinds must set it.
    Data::CustomizationType m_CustomuzationType = Data::CustomizationType::Sail;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "CustomizationButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
