#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

class OverviewElements;

// A candidate of the overview popup: fits the element with that ID in the slot, then closes the popup.
class OverviewPopupElementButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<OverviewElements*, int, int> OnButtonClicked;

    OverviewElements* m_OverviewElements = nullptr;
    int m_Index = -1;
    int m_NewID = -1;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "OverviewPopupElementButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
