#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/Kit/BaseInterface.h"

#include <vector>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;
class OverviewElements;
class OverviewPopup;

// The boat before departure: for each section the elements that will sail, slot by slot, with the sails
// swapped here and newly unlocked elements flagged, a shortcut to the maintenance of a worn section, and
// the start button (its warning look while a fitted element is broken; it still sails).
class OverviewCanvas : public BaseInterface
{
public:
    Engine::Ref<Engine::UI::Text> m_Route;
    // The blocks in the order they are shown: structure, sails, engines, accessories.
    std::vector<Engine::Ref<OverviewElements>> m_Blocks;
    Engine::Ref<Engine::GameObject> m_ElementContent;
    Engine::Ref<Engine::GameObject> m_StartOn;
    Engine::Ref<Engine::GameObject> m_StartOff;
    Engine::Ref<OverviewPopup> m_OverviewPopup;

    // Lays the screen out with the kit (in OverviewCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);

    void Show() override;
    void Hide() override;
    void Relocalize() override;

    bool IsStartOn() const { return m_IsStartOn; }

private:
    // "<harbour> → <destination>".
    void ShowRoute();
    void ManageStartButton();
    void Arrange();

    bool m_IsStartOn = true;
    std::vector<Engine::Subscription> m_Subscriptions;
};

} // namespace Brelto::Tidewake::Interfaces
