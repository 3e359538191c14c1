/*
 * Switches a screen between the choice of sections and the open section, and ties its
 * subscriptions to its visibility. A section click swaps the parts, builds the section and lets it
 * listen; Hide drops the subscriptions and silences the section without closing it.
 */
#include "game/Interfaces/Improvement/SectionCanvas.h"

#include "engine/Core/GameObject.h"
#include "game/Interfaces/Improvement/SectionCategory.h"
#include "game/Interfaces/Kit/PurchaseNotice.h"
#include "game/Interfaces/Kit/SectionButton.h"

#include <utility>

namespace Brelto::Tidewake::Interfaces
{

void SectionCanvas::ListenToButtons(Engine::Event<>& close, std::function<void()> onClose)
{
    // The event is shared by all section buttons, so the subscription is kept in a member for Hide
    // to release.
    m_SectionSubscription = SectionButton::OnButtonClicked.Subscribe(
        [this](Data::SectionType section) { SectionButton_OnButtonClicked(section); }, this);
    m_CloseSubscription = close.Subscribe(std::move(onClose), this);
}

void SectionCanvas::Hide()
{
    if (!m_IsActive)
    {
        return;
    }
    BaseInterface::Hide();
    m_SectionSubscription.Reset();
    m_CloseSubscription.Reset();
    // The open section stays open, but a purchase made on another screen must not reach it.
    if (SectionCategory* category = Category())
    {
        category->Listen(false);
    }
    if (PurchaseNotice* notice = m_Notice.Get())
    {
        notice->Hide();
    }
}

void SectionCanvas::ShowSelection(bool selection)
{
    if (Engine::GameObject* part = m_SelectionPart.Get())
    {
        part->SetActive(selection);
    }
    if (Engine::GameObject* part = m_CategoryPart.Get())
    {
        part->SetActive(!selection);
    }
}

void SectionCanvas::SectionButton_OnButtonClicked(Data::SectionType sectionType)
{
    ShowSelection(false);
    if (SectionCategory* category = Category())
    {
        category->Initialization(sectionType);
        // Passing m_IsActive keeps a section that is opened while the screen is hidden from
        // reacting to purchases.
        category->Listen(m_IsActive);
    }
}

} // namespace Brelto::Tidewake::Interfaces
