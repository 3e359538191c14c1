#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

class OverviewElements;

// The change control of an overview slot card: asks for the candidates of that slot.
class OverviewElementButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<OverviewElements*, int> OnButtonClicked;

    OverviewElements* m_OverviewElements = nullptr;
    int m_Index = -1;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "OverviewElementButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
