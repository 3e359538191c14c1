/*
 * Shows the improvement screen and keeps its open section in step with the boat in use. Show
 * either resumes the section left open or closes it when the boat differs, then refreshes the
 * gauges and section buttons and subscribes. Hide only silences the section, while the close
 * button stops it and returns to the choice of sections.
 */
#include "game/Interfaces/ImprovementCanvas.h"

#include "engine/Core/GameObject.h"
#include "game/Elements/ElementManager.h"
#include "game/Interfaces/CloseImprovementButton.h"
#include "game/Interfaces/GaugeImprovementController.h"
#include "game/Interfaces/ImprovementCategory.h"
#include "game/Interfaces/PurchaseNotice.h"
#include "game/Interfaces/SectionButton.h"

namespace Brelto::Tidewake::Interfaces
{

void ImprovementCanvas::Show()
{
    // A second Show while active would otherwise repeat the refresh and the subscriptions.
    if (m_IsActive)
    {
        return;
    }
    BaseInterface::Show();
    ImprovementCategory* category = m_ImprovementCategory.Get();
    if (category != nullptr && category->IsInitialized())
    {
        if (category->BoatID() != Elements::ElementManager::BoatID())
        {
            // The section was built for another boat: its nodes and ids mean nothing for this one.
            category->Stop();
            ShowSelection(true);
        }
        else
        {
            // The same boat: the last selection is applied again before the section starts to
            // listen.
            category->SelectElement(category->LastElementID());
            category->Listen(true);
        }
    }
    // Done on every path, so the choice of sections is up to date even while the open section
    // covers it.
    RefreshSelection();
    m_SectionSubscription = SectionButton::OnButtonClicked.Subscribe(
        [this](Data::SectionType section) { SectionButton_OnButtonClicked(section); }, this);
    m_CloseSubscription = CloseImprovementButton::OnButtonClicked.Subscribe(
        [this] { CloseImprovementButton_OnButtonClicked(); }, this);
}

void ImprovementCanvas::Hide()
{
    if (!m_IsActive)
    {
        return;
    }
    BaseInterface::Hide();
    m_SectionSubscription.Reset();
    m_CloseSubscription.Reset();
    if (ImprovementCategory* category = m_ImprovementCategory.Get())
    {
        // Listen(false) rather than Stop: the section stays initialized, which is what lets the
        // next Show resume it.
        category->Listen(false);
    }
    if (PurchaseNotice* notice = m_Notice.Get())
    {
        notice->Hide();
    }
}

void ImprovementCanvas::RefreshSelection()
{
    if (GaugeImprovementController* gauges = m_GaugeImprovementController.Get())
    {
        gauges->InitializationBoat(false);
    }
    for (const auto& ref : m_SectionButtons)
    {
        if (SectionButton* button = ref.Get())
        {
            button->UpdateImprovementElementIndicator();
        }
    }
}

void ImprovementCanvas::ShowSelection(bool selection)
{
    // The two parts get opposite states, so one is shown while the other is hidden; a missing part
    // is skipped.
    if (Engine::GameObject* part = m_SelectionPart.Get())
    {
        part->SetActive(selection);
    }
    if (Engine::GameObject* part = m_CategoryPart.Get())
    {
        part->SetActive(!selection);
    }
}

void ImprovementCanvas::SectionButton_OnButtonClicked(Data::SectionType sectionType)
{
    ShowSelection(false);
    if (ImprovementCategory* category = m_ImprovementCategory.Get())
    {
        category->Initialization(sectionType);
        // Comes after Initialization, because Listen subscribes only for an initialized section;
        // m_IsActive keeps it silent if the screen is hidden.
        category->Listen(m_IsActive);
    }
}

void ImprovementCanvas::CloseImprovementButton_OnButtonClicked()
{
    if (ImprovementCategory* category = m_ImprovementCategory.Get())
    {
        // Stop clears the initialized flag, so a later Show finds nothing to resume and leaves the
        // choice of sections in place.
        category->Stop();
    }
    ShowSelection(true);
    RefreshSelection();
}

} // namespace Brelto::Tidewake::Interfaces
