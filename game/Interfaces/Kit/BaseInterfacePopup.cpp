/*
 * Runs a popup's appearance and departure through optional transitions; without one, the same end
 * step runs at once. The callbacks check the shown flag again, since the popup may have been
 * hidden or shown in the meantime.
 */
#include "game/Interfaces/Kit/BaseInterfacePopup.h"

#include "game/Interfaces/Kit/PopupTransition.h"

namespace Brelto::Tidewake::Interfaces
{

void BaseInterfacePopup::Show()
{
    if (m_IsActive)
    {
        return;
    }
    m_IsActive = true;
    ManageVisual(true);
    m_IsAnimation = true;
    auto appeared = [this]
    {
        m_IsAnimation = false;
        if (!m_IsTutorial && m_IsActive)
        {
            EnableButtons();
        }
    };
    if (PopupTransition* transition = m_ShowTransition.Get())
    {
        transition->Play(nullptr, appeared);
    }
    else
    {
        appeared();
    }
}

void BaseInterfacePopup::Hide()
{
    if (!m_IsActive)
    {
        return;
    }
    // Cleared before the show transition is stopped: if stopping runs its end callback, that
    // callback finds the popup inactive and leaves the buttons disabled.
    m_IsActive = false;
    if (m_IsAnimation)
    {
        if (PopupTransition* transition = m_ShowTransition.Get())
        {
            transition->Stop();
        }
        m_IsAnimation = false;
    }
    DisableButtons();
    if (PopupTransition* transition = m_HideTransition.Get())
    {
        transition->Play(nullptr,
                         [this]
                         {
                             // A popup shown again while it was leaving must keep its visual.
                             if (!m_IsActive)
                             {
                                 ManageVisual(false);
                             }
                         });
    }
    else
    {
        ManageVisual(false);
    }
}

} // namespace Brelto::Tidewake::Interfaces
