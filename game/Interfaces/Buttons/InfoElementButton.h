#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Asks for the information popup of the element with its ID (a maintenance row, the selected improvement).
class InfoElementButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<int> OnButtonClicked;
    int m_ID = 0;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "InfoElementButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
