#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/Kit/BaseInterfacePopup.h"

#include <string>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class ScrollRect;
class Toggle;
class RectTransform;
} // namespace Engine::UI

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;
class PopupTransition;

// The terms of use and privacy policy gate: both texts in sub-panels, the analytics consent switch and
// the accept button. The switch shows the consent the player saved (off when never given) and the
// popup saves it when it hides.
class GTUANDPPPopup : public BaseInterfacePopup
{
public:
    // Lays the screen out with the kit (in GTUANDPPPopupLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);

    struct SubPanel
    {
        Engine::Ref<Engine::GameObject> m_Root;
        Engine::Ref<PopupTransition> m_Show;
        Engine::Ref<PopupTransition> m_Hide;
        Engine::Ref<Engine::UI::ScrollRect> m_ScrollRect;
        Engine::Ref<Engine::UI::RectTransform> m_Content;
    };

    Engine::Ref<Engine::GameObject> m_GTUANDPPUpdate;
    // Shown in the notice's place on a first start, when there is no earlier version to speak of.
    Engine::Ref<Engine::GameObject> m_GTUANDPPWelcome;
    SubPanel m_GTU;
    SubPanel m_PP;
    Engine::Ref<Engine::UI::Toggle> m_EnableDisableAnalytics;

    void Show() override;
    void Hide() override;

    // Shared with the profile, which shows the same texts in the same sub-panels.
    static void OpenSubPanel(SubPanel& panel);
    static void CloseSubPanel(SubPanel& panel);
    // Lays out one text sub-panel over the whole `card`, closed by a button of class CloseT (in
    // GTUANDPPPopupLayout.cpp, for CloseGTUButton and ClosePPButton).
    template <typename CloseT>
    static SubPanel BuildTextPanel(LayoutKit& kit, BaseInterface& owner, Engine::GameObject& card,
                                   const char* name, const std::string& titleKey, const std::string& textKey);

private:
    Engine::Subscription m_OpenGTUSubscription;
    Engine::Subscription m_CloseGTUSubscription;
    Engine::Subscription m_OpenPPSubscription;
    Engine::Subscription m_ClosePPSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
