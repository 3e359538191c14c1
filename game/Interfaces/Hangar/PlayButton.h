#pragma once

#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// The hangar's main action: to the destinations while it shows the play title, to the boat shop while
// it shows the buy title (the buy slot of the row is selected).
class PlayButton : public BaseInterfaceButton
{
public:
    bool m_IsBuy = false;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "PlayButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
