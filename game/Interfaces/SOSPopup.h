#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/BaseInterfacePopup.h"

namespace Brelto::Tidewake::Interfaces
{

// The call for rescue to confirm. A voyage that ends while it is open (arrived, or already rescued)
// closes it.
class SOSPopup : public BaseInterfacePopup
{
public:
    void Show() override;
    void Hide() override;

private:
    Engine::Subscription m_FinishedSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
