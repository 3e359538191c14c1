/*
 * Switches the maintenance screen between the choice of sections and one open section, and decides
 * which of the two a new visit starts with. Show looks at the previous canvas for that, and
 * subscribes to the section and close buttons; Hide drops both subscriptions and silences the open
 * section without closing it. The rows and their repairs belong to MaintenanceCategory, which this
 * screen opens, stops and lets listen. Gauges and section indicators are refreshed on showing and
 * on closing a section.
 */
#include "game/Interfaces/MaintenanceCanvas.h"

#include "engine/Core/GameObject.h"
#include "game/Elements/ElementManager.h"
#include "game/Interfaces/CloseMaintenanceButton.h"
#include "game/Interfaces/GaugeWearController.h"
#include "game/Interfaces/InterfaceManager.h"
#include "game/Interfaces/MaintenanceCategory.h"
#include "game/Interfaces/PurchaseNotice.h"
#include "game/Interfaces/SectionButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Without a category it answers Structure, the value a category itself starts with.
Data::SectionType MaintenanceCanvas::SectionType() const
{
    const MaintenanceCategory* category = m_MaintenanceCategory.Get();
    return category != nullptr ? category->SectionType() : Data::SectionType::Structure;
}

void MaintenanceCanvas::Show()
{
    if (m_IsActive)
    {
        return;
    }
    MaintenanceCategory* category = m_MaintenanceCategory.Get();
    if (category != nullptr && category->IsInitialized() &&
        category->BoatID() != Elements::ElementManager::BoatID())
    {
        // The section was built for another boat: its rows and ids mean nothing for this one.
        category->Stop();
        ShowSelection(true);
    }
    // Asked afresh, because the Stop above may have just closed the section.
    if (category != nullptr && category->IsInitialized())
    {
        category->ReUpdateColor();
    }
    BaseInterface::Show();
    const auto* interfaces = InterfaceManager::Instance();
    // With no interface manager the visit counts as coming from the hangar, so it starts at the
    // selection.
    const Data::CanvasType previous =
        interfaces != nullptr ? interfaces->PreviousCanvasType() : Data::CanvasType::Hangar;
    if (previous == Data::CanvasType::Hangar)
    {
        m_PreviousCanvasIsOverview = false;
        if (category != nullptr && category->IsInitialized())
        {
            category->Stop();
        }
        ShowSelection(true);
    }
    else if (previous == Data::CanvasType::Overview)
    {
        // The flag changes only on arrival from the hangar or the overview. Going overview,
        // maintenance, shop and back therefore keeps it true, and the close button still leads to
        // the overview.
        m_PreviousCanvasIsOverview = true;
    }
    else if (category != nullptr && category->IsInitialized())
    {
        // Back from the shop: the open section listens again, with its colours against the new balances.
        category->Listen(true);
    }
    RefreshSelection();
    m_SectionSubscription = SectionButton::OnButtonClicked.Subscribe(
        [this](Data::SectionType section) { SectionButton_OnButtonClicked(section); }, this);
    m_CloseSubscription = CloseMaintenanceButton::OnButtonClicked.Subscribe(
        [this] { CloseMaintenanceButton_OnButtonClicked(); }, this);
}

void MaintenanceCanvas::Hide()
{
    if (!m_IsActive)
    {
        return;
    }
    BaseInterface::Hide();
    m_SectionSubscription.Reset();
    m_CloseSubscription.Reset();
    // The open section stays open, but a purchase made on another screen must not reach it.
    if (MaintenanceCategory* category = m_MaintenanceCategory.Get())
    {
        category->Listen(false);
    }
    if (PurchaseNotice* notice = m_Notice.Get())
    {
        notice->Hide();
    }
}

void MaintenanceCanvas::RefreshSelection()
{
    if (GaugeWearController* gauges = m_GaugeWearController.Get())
    {
        gauges->InitializationBoat(false);
    }
    for (const auto& ref : m_SectionButtons)
    {
        if (SectionButton* button = ref.Get())
        {
            button->UpdateMaintenanceElementIndicator();
        }
    }
}

// The two parts are opposites: showing one hides the other.
void MaintenanceCanvas::ShowSelection(bool selection)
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

void MaintenanceCanvas::SectionButton_OnButtonClicked(Data::SectionType sectionType)
{
    ShowSelection(false);
    if (MaintenanceCategory* category = m_MaintenanceCategory.Get())
    {
        category->Initialization(sectionType);
        // A section opened through ChangeSection while the screen is hidden does not listen to the
        // buy buttons.
        category->Listen(m_IsActive);
    }
}

void MaintenanceCanvas::CloseMaintenanceButton_OnButtonClicked()
{
    if (MaintenanceCategory* category = m_MaintenanceCategory.Get())
    {
        category->Stop();
    }
    // Comes after Stop and before leaving, so gauges and indicators take in the repairs just made
    // on either way out.
    RefreshSelection();
    if (m_PreviousCanvasIsOverview)
    {
        if (auto* interfaces = InterfaceManager::Instance())
        {
            interfaces->ChangeCanvas(Data::CanvasType::Overview);
            // The selection is left alone here because another canvas takes over; without an
            // interface manager the code falls through and shows it.
            return;
        }
    }
    ShowSelection(true);
}

} // namespace Brelto::Tidewake::Interfaces
