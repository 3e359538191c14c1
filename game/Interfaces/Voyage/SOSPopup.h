#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfacePopup.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// The call for rescue to confirm. A voyage that ends while it is open (arrived, or already rescued)
// closes it.
class SOSPopup : public BaseInterfacePopup
{
public:
    // Lays the screen out with the kit (in SOSPopupLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);

    void Show() override;
    void Hide() override;

private:
    Engine::Subscription m_FinishedSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
