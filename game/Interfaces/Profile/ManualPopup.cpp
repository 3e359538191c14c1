/*
 * Runs the manual while it is open: arrow presses arrive as events and are passed to the page
 * browser, which is also updated each frame. Show and Hide must stay paired, as one takes the
 * subscription and the other drops it.
 */
#include "game/Interfaces/Profile/ManualPopup.h"

#include "game/Interfaces/Kit/ChangeElementsButton.h"
#include "game/Interfaces/Kit/PageBrowser.h"

namespace Brelto::Tidewake::Interfaces
{

void ManualPopup::Show()
{
    // A second Show must not reset the page being read.
    if (m_IsActive)
    {
        return;
    }
    if (auto* browser = m_PageBrowser.Get())
    {
        browser->Reset(m_PageCount);
        browser->Snap();
    }
    m_ChangeSubscription = ChangeElementsButton::OnButtonClicked.Subscribe(
        [this](bool isLeft)
        {
            if (auto* browser = m_PageBrowser.Get())
            {
                browser->Move(isLeft);
            }
        },
        this);
    BaseInterfacePopup::Show();
}

void ManualPopup::Hide()
{
    if (!m_IsActive)
    {
        return;
    }
    m_ChangeSubscription.Reset();
    BaseInterfacePopup::Hide();
}

void ManualPopup::Update()
{
    if (!m_IsActive)
    {
        return;
    }
    if (auto* browser = m_PageBrowser.Get())
    {
        browser->ManualUpdate();
    }
}

} // namespace Brelto::Tidewake::Interfaces
