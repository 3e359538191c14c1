#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/Kit/BaseInterfacePopup.h"

namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// The call for rescue to confirm, with its price stated. A voyage that ends while it is open (arrived, or
// already rescued) closes it.
class SOSPopup : public BaseInterfacePopup
{
public:
    // Lays the screen out with the kit (in SOSPopupLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);

    // States what the rescue costs, as the voyage's settlement will charge it.
    Engine::Ref<Engine::UI::Text> m_Price;

    void Show() override;
    void Hide() override;

private:
    Engine::Subscription m_FinishedSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
