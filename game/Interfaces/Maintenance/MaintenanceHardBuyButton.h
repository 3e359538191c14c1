#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Repairs one maintenance row with diamonds: raises its click with the row's id.
class MaintenanceHardBuyButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<int> OnButtonClicked;

    int m_ID = -1;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "MaintenanceHardBuyButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
