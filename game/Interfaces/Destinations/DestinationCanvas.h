#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/Kit/BaseInterface.h"
#include "game/Interfaces/Kit/ElementRows.h"
#include "game/Journeys/JourneyScriptableObject.h"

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
class DestinationElement;
class NavigationWindow;

// The journeys from the harbour where the current boat lies, each open or locked (and why), and, once one
// is picked, the navigation window with its forecast. A mission opens straight on the navigation window.
class DestinationCanvas : public BaseInterface
{
public:
    // Lays the screen out with the kit (in DestinationCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);

    ElementRows<DestinationElement> m_DestinationElements;
    Engine::Ref<NavigationWindow> m_NavigationWindow;
    Engine::Ref<Engine::GameObject> m_DestinationRoot;
    Engine::Ref<Engine::UI::Text> m_Subtitle;
    Engine::Ref<Engine::GameObject> m_NavigationRoot;

    void Show() override;
    void Hide() override;
    void Relocalize() override;
    void StartTutorial() override;
    void EndTutorial() override;

    void DestinationElement_OnUnlockButtonClicked(int destinationID, int distance);
    void DestinationElement_OnLockButtonClicked(
        const Journeys::JourneyScriptableObject::RequirementData& requirement);
    void CloseNavigationButton_OnButtonClicked();
    void OverviewButton_OnButtonClicked();

    bool IsNavigationWindowOpened() const { return m_NavigationWindowOpened; }
    bool IsMission() const { return m_IsMission; }

private:
    void ShowPanel(bool navigation);
    // "From <harbour>: ..." for the harbour the voyages leave from.
    void ShowSubtitle();
    void InstantiateDestinationElements();
    void ManageDestinationElements(bool isActive);

    bool m_NavigationWindowOpened = false;
    bool m_IsMission = false;
    std::vector<Engine::Subscription> m_Subscriptions;
};

} // namespace Brelto::Tidewake::Interfaces
