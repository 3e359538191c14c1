/*
 * Decides what the maintenance screen shows according to where the player came from, and where its
 * close button leads. Show keeps, restarts or stops the open section depending on the boat and the
 * previous screen, then refreshes the gauges and the section buttons. The remembered overview flag
 * links Show to the close handler.
 */
#include "game/Interfaces/Maintenance/MaintenanceCanvas.h"

#include "engine/Core/GameObject.h"
#include "game/Elements/ElementManager.h"
#include "game/Interfaces/Hangar/GaugeWearController.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Kit/SectionButton.h"
#include "game/Interfaces/Maintenance/CloseMaintenanceButton.h"
#include "game/Interfaces/Maintenance/MaintenanceCategory.h"

namespace Brelto::Tidewake::Interfaces
{

SectionCategory* MaintenanceCanvas::Category() const
{
    return m_MaintenanceCategory.Get();
}

Data::SectionType MaintenanceCanvas::SectionType() const
{
    const MaintenanceCategory* category = m_MaintenanceCategory.Get();
    // Without a category the screen reports Structure, so callers always get a valid section.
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
    if (category != nullptr && category->IsInitialized())
    {
        category->ReUpdateColor();
    }
    BaseInterface::Show();
    const auto* interfaces = InterfaceManager::Instance();
    // Without a manager the screen acts as if entered from the hangar and starts at the selection.
    const Data::CanvasType previous =
        interfaces != nullptr ? interfaces->PreviousCanvasType() : Data::CanvasType::Hangar;
    // Coming from the hangar starts afresh: an open section is stopped and the close button no
    // longer leads to the overview.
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
        m_PreviousCanvasIsOverview = true;
    }
    else if (category != nullptr && category->IsInitialized())
    {
        // Back from the shop: the open section listens again, with its colours against the new balances.
        category->Listen(true);
    }
    RefreshSelection();
    ListenToButtons(CloseMaintenanceButton::OnButtonClicked,
                    [this] { CloseMaintenanceButton_OnButtonClicked(); });
}

void MaintenanceCanvas::Relocalize()
{
    RefreshSelection();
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

void MaintenanceCanvas::CloseMaintenanceButton_OnButtonClicked()
{
    if (MaintenanceCategory* category = m_MaintenanceCategory.Get())
    {
        category->Stop();
    }
    // The section is stopped first, then the gauges and indicators are brought up to date for the
    // selection.
    RefreshSelection();
    if (m_PreviousCanvasIsOverview)
    {
        if (auto* interfaces = InterfaceManager::Instance())
        {
            interfaces->ChangeCanvas(Data::CanvasType::Overview);
            return;
        }
    }
    // Reached when the player did not come from the overview, or when there is no manager to
    // change the screen.
    ShowSelection(true);
}

} // namespace Brelto::Tidewake::Interfaces
