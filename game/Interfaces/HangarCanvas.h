#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/BaseInterface.h"

namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;
class PlayButton;

// The hangar: the selected boat's name and particulars over the 3D row, the shortcuts to the hangar's
// screens and the main action, which sails the selected boat or, on the buy slot, opens the boat shop.
class HangarCanvas : public BaseInterface
{
public:
    // Lays the screen out with the kit (in HangarCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);

    Engine::Ref<Engine::UI::Text> m_BoatName;
    Engine::Ref<Engine::UI::Text> m_BoatDetails;
    Engine::Ref<Engine::UI::Text> m_PlayTitle;
    Engine::Ref<PlayButton> m_PlayButton;

    void Show() override;
    void Hide() override;

    void BoatSelector_OnBoatChanged(int boatID, int currentID);

private:
    Engine::Subscription m_BoatChangedSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
