#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// The left or right arrow of a paged list (missions, the manual, the looks): tells which way to turn.
class ChangeElementsButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<bool> OnButtonClicked;

    bool m_IsLeft = false;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "ChangeElementsButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
