#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/Kit/BaseInterface.h"

#include <vector>

namespace Brelto::Tidewake::Tools
{
class LocalizationSpecificWord;
}
namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

class DotCoordinator;
class LayoutKit;

// The globe with the harbours the player has reached: two arrows or a tap on a harbour's badge select one,
// the page dots follow, the selected harbour's name shows under the globe and the globe turns to it and
// rings it. It opens on the harbour of the boat in use; a tapped badge opens its harbour's destinations.
class WorldCanvas : public BaseInterface
{
public:
    // Raised with the index, in the reached list, of the harbour now selected.
    static inline Engine::Event<int> OnIndexSelected;

    Engine::Ref<Engine::GameObject> m_LeftButton;
    Engine::Ref<Engine::GameObject> m_RightButton;
    Engine::Ref<DotCoordinator> m_DotCoordinator;
    Engine::Ref<Tools::LocalizationSpecificWord> m_CountryName;
    // Said in place of the dots when a harbour holds none of the player's boats.
    Engine::Ref<Engine::UI::Text> m_Notice;

    // Lays the screen out with the kit (in WorldCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);

    void Show() override;
    void Hide() override;

    // Selects the reached harbour at `index`, within the list.
    void SelectHarbour(int index);
    // Opens the selected harbour's destinations, sailing from it with the boat in use when it lies there,
    // or else with the first of the player's boats that does (which becomes the boat in use). Without a boat
    // there, nothing opens and the card says so. True when the destinations opened.
    bool OpenHarbour();

    const std::vector<int>& ReachedIDs() const { return m_ReachedIDs; }
    int CurrentIndex() const { return m_CurrentIndex; }

private:
    void ChangeElementsButton_OnButtonClicked(bool isLeft);
    void ShowArrows();
    void ShowCountry();
    void ShowNotice(bool shown);

    std::vector<int> m_ReachedIDs;
    int m_CurrentIndex = 0;
    Engine::Subscription m_ArrowSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
