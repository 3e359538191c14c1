#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Turns the customization page left or right.
class ChangeElementsButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<bool> OnButtonClicked;

    bool m_IsLeft = false;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "ChangeElementsButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
