/*
 * Keeps a screen's visual root and its buttons in step with two flags, shown and in tutorial. Show
 * and Hide act only on a change of the shown flag. During a tutorial Show leaves the buttons
 * disabled, and EndTutorial enables them.
 */
#include "game/Interfaces/Kit/BaseInterface.h"

#include "engine/Core/GameObject.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

void BaseInterface::Show()
{
    if (m_IsActive)
    {
        return;
    }
    m_IsActive = true;
    ManageVisual(true);
    if (!m_IsTutorial)
    {
        EnableButtons();
    }
}

void BaseInterface::Hide()
{
    if (!m_IsActive)
    {
        return;
    }
    m_IsActive = false;
    DisableButtons();
    ManageVisual(false);
}

void BaseInterface::StartTutorial()
{
    m_IsTutorial = true;
    DisableButtons();
}

void BaseInterface::EndTutorial()
{
    EnableButtons();
    m_IsTutorial = false;
}

void BaseInterface::ManageVisual(bool enabled)
{
    if (Engine::GameObject* root = m_Root.Get())
    {
        root->SetActive(enabled);
    }
}

void BaseInterface::EnableButtons()
{
    // The loop runs over a copy, so a button that changes m_Buttons while being enabled cannot
    // invalidate the iteration. References whose button is gone are skipped.
    const auto buttons = m_Buttons;
    for (const auto& reference : buttons)
    {
        if (BaseInterfaceButton* button = reference.Get())
        {
            button->EnableButton();
        }
    }
}

void BaseInterface::DisableButtons()
{
    const auto buttons = m_Buttons;
    for (const auto& reference : buttons)
    {
        if (BaseInterfaceButton* button = reference.Get())
        {
            button->DisableButton();
        }
    }
}

} // namespace Brelto::Tidewake::Interfaces
