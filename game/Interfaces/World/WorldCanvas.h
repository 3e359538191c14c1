#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/Kit/BaseInterface.h"

#include <vector>

namespace Brelto::Tidewake::Tools
{
class LocalizationSpecificWord;
}

namespace Brelto::Tidewake::Interfaces
{

class DotCoordinator;
class LayoutKit;

// The globe with the harbours the player has reached: two arrows step through them, the page dots follow,
// the selected harbour's name shows under the globe and the globe highlights it.
class WorldCanvas : public BaseInterface
{
public:
    // Raised with the index, in the reached list, of the harbour now selected.
    static inline Engine::Event<int> OnIndexSelected;

    Engine::Ref<Engine::GameObject> m_LeftButton;
    Engine::Ref<Engine::GameObject> m_RightButton;
    Engine::Ref<DotCoordinator> m_DotCoordinator;
    Engine::Ref<Tools::LocalizationSpecificWord> m_CountryName;

    // Lays the screen out with the kit (in WorldCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);

    void Show() override;
    void Hide() override;

    const std::vector<int>& ReachedIDs() const { return m_ReachedIDs; }
    int CurrentIndex() const { return m_CurrentIndex; }

private:
    void ChangeElementsButton_OnButtonClicked(bool isLeft);
    void ShowArrows();
    void ShowCountry();

    std::vector<int> m_ReachedIDs;
    int m_CurrentIndex = 0;
    Engine::Subscription m_ArrowSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
