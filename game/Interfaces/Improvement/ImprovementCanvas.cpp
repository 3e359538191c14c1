/*
 * Switches between the choice of sections and one open section, and brings both up to date when
 * the screen is shown again. Show decides whether the open section can be kept, then refreshes the
 * choice and subscribes to the section's close button. Closing a section stops its category before
 * the choice returns with fresh figures.
 */
#include "game/Interfaces/Improvement/ImprovementCanvas.h"

#include "engine/Core/GameObject.h"
#include "game/Elements/ElementManager.h"
#include "game/Interfaces/Improvement/CloseImprovementButton.h"
#include "game/Interfaces/Improvement/GaugeImprovementController.h"
#include "game/Interfaces/Improvement/ImprovementCategory.h"
#include "game/Interfaces/Kit/SectionButton.h"

namespace Brelto::Tidewake::Interfaces
{

SectionCategory* ImprovementCanvas::Category() const
{
    return m_ImprovementCategory.Get();
}

void ImprovementCanvas::Show()
{
    // A second call while shown would subscribe to the close button again.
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
            // Selecting the same element again recomputes its price colours and its owned or
            // locked state, which may have changed while the screen was hidden.
            category->SelectElement(category->LastElementID());
            category->Listen(true);
        }
    }
    RefreshSelection();
    ListenToButtons(CloseImprovementButton::OnButtonClicked,
                    [this] { CloseImprovementButton_OnButtonClicked(); });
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

void ImprovementCanvas::CloseImprovementButton_OnButtonClicked()
{
    if (ImprovementCategory* category = m_ImprovementCategory.Get())
    {
        category->Stop();
    }
    ShowSelection(true);
    // Purchases made in the section change the boat's gauges and the section indicators, so both
    // are read again.
    RefreshSelection();
}

} // namespace Brelto::Tidewake::Interfaces
