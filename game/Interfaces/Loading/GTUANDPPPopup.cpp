/*
 * Runs the consent gate between its opening and its closing. Show prepares the notice, the switch
 * and the text panels from the saved player, then listens to the four open and close buttons; Hide
 * writes the switch back to the save and stops listening. The two static sub-panel methods keep
 * scrolling locked while a panel's transition plays, and work on whatever panel they are handed.
 */
#include "game/Interfaces/Loading/GTUANDPPPopup.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Toggle.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Interfaces/Kit/PopupTransition.h"
#include "game/Interfaces/Loading/CloseGTUButton.h"
#include "game/Interfaces/Loading/ClosePPButton.h"
#include "game/Interfaces/Loading/OpenGTUButton.h"
#include "game/Interfaces/Loading/OpenPPButton.h"

namespace Brelto::Tidewake::Interfaces
{

void GTUANDPPPopup::Show()
{
    // A second Show while open would put the switch back to the saved consent and lose the
    // player's change.
    if (m_IsActive)
    {
        return;
    }
    const Data::SavePlayerManager* player = Data::SavedPlayer();
    // A saved version of 0 or more means earlier texts were accepted, so the update notice shows;
    // with -1 or no player the welcome does.
    const bool isUpdate = player != nullptr && player->PlayerGTUANDPPVersion() >= 0;
    if (Engine::GameObject* notice = m_GTUANDPPUpdate.Get())
    {
        notice->SetActive(isUpdate);
    }
    if (Engine::GameObject* welcome = m_GTUANDPPWelcome.Get())
    {
        welcome->SetActive(!isUpdate);
    }
    // The switch starts from the saved consent: a newer version of the texts must not turn an earlier
    // refusal into consent when the player only presses accept.
    if (Engine::UI::Toggle* toggle = m_EnableDisableAnalytics.Get())
    {
        toggle->SetIsOnWithoutNotify(player != nullptr && player->PlayerAnalytics() == 1);
    }
    // A text left open at the last closing must not cover the gate now.
    for (SubPanel* panel : {&m_GTU, &m_PP})
    {
        if (Engine::GameObject* root = panel->m_Root.Get())
        {
            root->SetActive(false);
        }
    }
    BaseInterfacePopup::Show();
    m_OpenGTUSubscription = OpenGTUButton::OnButtonClicked.Subscribe([this] { OpenSubPanel(m_GTU); }, this);
    m_CloseGTUSubscription =
        CloseGTUButton::OnButtonClicked.Subscribe([this] { CloseSubPanel(m_GTU); }, this);
    m_OpenPPSubscription = OpenPPButton::OnButtonClicked.Subscribe([this] { OpenSubPanel(m_PP); }, this);
    m_ClosePPSubscription = ClosePPButton::OnButtonClicked.Subscribe([this] { CloseSubPanel(m_PP); }, this);
}

void GTUANDPPPopup::Hide()
{
    // Without this guard, hiding a popup that is not open would save the switch's state as the
    // player's choice.
    if (!m_IsActive)
    {
        return;
    }
    if (Data::SavePlayerManager* player = Data::SavedPlayer())
    {
        const Engine::UI::Toggle* toggle = m_EnableDisableAnalytics.Get();
        // A missing switch is saved as a refusal.
        player->SetAnalytics(toggle != nullptr && toggle->IsOn());
    }
    BaseInterfacePopup::Hide();
    // The events are static and shared by all buttons of a class, so a hidden popup must not go on
    // answering them.
    m_OpenGTUSubscription.Reset();
    m_CloseGTUSubscription.Reset();
    m_OpenPPSubscription.Reset();
    m_ClosePPSubscription.Reset();
}

void GTUANDPPPopup::OpenSubPanel(SubPanel& panel)
{
    Engine::UI::ScrollRect* scroll = panel.m_ScrollRect.Get();
    if (scroll != nullptr)
    {
        scroll->SetNormalizedPosition(glm::vec2(0.0f, 1.0f));
        scroll->m_Horizontal = false;
        scroll->m_Vertical = false;
    }
    if (Engine::GameObject* root = panel.m_Root.Get())
    {
        root->SetActive(true);
    }
    // The panel is captured by reference and used when the transition ends, so it must outlive the
    // call, as the popup's own members do.
    auto allowScroll = [&panel]
    {
        if (Engine::UI::ScrollRect* view = panel.m_ScrollRect.Get())
        {
            view->m_Horizontal = true;
            view->m_Vertical = true;
        }
    };
    if (PopupTransition* show = panel.m_Show.Get())
    {
        show->Play(nullptr, allowScroll);
    }
    else
    {
        allowScroll();
    }
}

void GTUANDPPPopup::CloseSubPanel(SubPanel& panel)
{
    // The root is switched off only after the hide transition, which would otherwise play on an
    // inactive panel. Without a transition this runs at once.
    auto closed = [&panel]
    {
        if (Engine::UI::RectTransform* content = panel.m_Content.Get())
        {
            content->m_AnchoredPosition = glm::vec2(0.0f);
        }
        if (Engine::UI::ScrollRect* view = panel.m_ScrollRect.Get())
        {
            view->m_Horizontal = false;
            view->m_Vertical = false;
        }
        if (Engine::GameObject* root = panel.m_Root.Get())
        {
            root->SetActive(false);
        }
    };
    if (PopupTransition* hide = panel.m_Hide.Get())
    {
        hide->Play(nullptr, closed);
    }
    else
    {
        closed();
    }
}

} // namespace Brelto::Tidewake::Interfaces
