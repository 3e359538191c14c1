#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

class OverviewElements;

// Asks for the information popup of the element fitted in an overview card.
class InfoElementOverviewButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<OverviewElements*, int> OnButtonClicked;
    OverviewElements* m_OverviewElements = nullptr;

    void ChangeID(int ID) { m_ID = ID; }
    int ID() const { return m_ID; }
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "InfoElementOverviewButton"; }

private:
    int m_ID = -1;
};

} // namespace Brelto::Tidewake::Interfaces
