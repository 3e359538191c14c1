#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Selects a slot of the customization page: raises its click with the slot index.
class ElementButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<int> OnButtonClicked;

    int m_ID = -1;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "ElementButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
