#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/Buttons/BoatRowButton.h"
#include "game/Interfaces/Kit/BaseInterface.h"

#include <string>
#include <vector>

namespace Engine
{
class Scene;
}
namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

class DetailBoat;
class DotCoordinator;
class GaugeImprovementController;
class GaugeWearController;
class LayoutKit;
class InternButton;
class PlayButton;

// The hangar: the selected boat's name, where it lies and the miles it sailed over the 3D row, its
// condition and improvement gauges, the shortcuts to the hangar's screens (with the boat's destroyed and
// worn counts and its owned and total element counts) and the main action, which sails the selected boat
// or, on the buy slot, opens the boat shop.
class HangarCanvas : public BaseInterface
{
public:
    Engine::Ref<Engine::UI::Text> m_BoatName;
    Engine::Ref<Engine::UI::Text> m_BoatDetails;
    Engine::Ref<Engine::UI::Text> m_PlayTitle;
    Engine::Ref<PlayButton> m_PlayButton;
    Engine::Ref<DetailBoat> m_DetailBoat;
    Engine::Ref<GaugeImprovementController> m_GaugeImprovementController;
    Engine::Ref<GaugeWearController> m_GaugeWearController;
    Engine::Ref<Engine::UI::Text> m_ImprovementCountReady;
    Engine::Ref<Engine::UI::Text> m_MaintenanceCount;
    // Under and beside the boat row: a dot per boat and one for the buy slot, and the arrows.
    Engine::Ref<DotCoordinator> m_BoatDots;
    BoatRowButton::Pair m_BoatArrows;

    static void BuildLayout(LayoutKit& kit);

    void Show() override;
    void Hide() override;
    void Relocalize() override;

    void BoatSelector_OnBoatChanged(int boatID, int currentID);
    void ChangeBoatNamePopup_OnBoatNameChanged(const std::string& name);
    // A boat obtained outside the shop and saved with an older version of its content gets the current
    // content with every element unlocked, keeping the condition of each element it already had.
    static void ManageSpecialBoat(int boatID);
    const std::vector<Engine::Ref<InternButton>>& InternButtons() const { return m_InternButtons; }

private:
    void Refresh(int boatID, bool withAnimation);
    void ManageDetailBoat(int boatID);
    void ShowRowPlace();

    std::vector<Engine::Ref<InternButton>> m_InternButtons;
    Engine::Subscription m_BoatChangedSubscription;
    Engine::Subscription m_BoatNameSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
