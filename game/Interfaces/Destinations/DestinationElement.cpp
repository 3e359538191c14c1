/*
 * Fills one destination row from a journey and turns clicks on its two buttons into the class's
 * static events. Initialization copies the journey's data into the row first, because the texts,
 * the lock state and the click handler all read those copies rather than the arguments. The lock
 * and unlock buttons get opposite visibility and share one handler. Stop disables both buttons and
 * ends the subscriptions that Initialization made.
 */
#include "game/Interfaces/Destinations/DestinationElement.h"

#include "engine/Core/GameObject.h"
#include "engine/Math/Mathf.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Interfaces/Destinations/DestinationElementButton.h"
#include "game/Tools/DistanceUnit.h"
#include "game/Tools/LocalizationManager.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

// Reads the stored journey and the save again on each call, so it can run alone when the language
// or the voyage count changes. It leaves the lock badge and the buttons as they are.
void DestinationElement::ShowTexts()
{
    const auto& localization = Engine::Localization::Instance();
    if (auto* name = m_LocalizationName.Get())
    {
        name->m_Text = localization.GetString(m_JourneyData.GetJourneyName());
    }
    if (auto* distance = m_LocalizationDistanceUnit.Get())
    {
        distance->m_Text = localization.GetString(
            "Destination_Distance", {Tools::DistanceUnit::Distance(static_cast<float>(m_RealDistance))});
    }
    // Without a save manager the journey counts as not reached and its voyages as 0.
    const auto* save = Data::SaveManager::Instance();
    const auto* journeys = save != nullptr ? save->_SaveJourneyManager() : nullptr;
    const auto* boats = save != nullptr ? save->_SaveBoatManager() : nullptr;
    const bool reached =
        journeys != nullptr && std::find(journeys->ReachedIDs().begin(), journeys->ReachedIDs().end(),
                                         m_JourneyData.m_Index) != journeys->ReachedIDs().end();
    if (auto* badge = m_Reached.Get())
    {
        badge->SetActive(reached);
    }
    if (auto* count = m_ReachedNumber.Get())
    {
        const float voyages = boats != nullptr ? boats->GetLocationJourneyCount(m_JourneyData.m_Index) : 0.0f;
        // The cast drops a fraction before the number is formatted, so 2.9 would show as 2.
        count->m_Text = localization.GetString(
            "Destination_Voyages",
            {Tools::LocalizationManager::FormatBigNumber(static_cast<long long>(voyages))});
    }
}

void DestinationElement::Initialization(const Journeys::JourneyScriptableObject::JourneyData& destination,
                                        const Journeys::JourneyScriptableObject& journey)
{
    m_JourneyData = destination;
    m_RequirementData = journey.m_RequirementData;
    m_RealDistance = Gameplay::LevelDestination::ToRealDistance(journey.m_JourneyDistance);
    ShowTexts();
    // The lock is judged once, here: a requirement met later shows on this row only after another
    // Initialization.
    m_IsLocked = m_RequirementData.GetRequirementLocked();
    if (auto* badge = m_Locked.Get())
    {
        badge->SetActive(m_IsLocked);
    }
    if (auto* lock = m_DestinationLockButton.Get())
    {
        // The flag travels with each click and decides which event the shared handler raises, so
        // it is set before the button is subscribed to.
        lock->m_IsLock = true;
        lock->GetGameObject().SetActive(m_IsLocked);
        // The lambda holds a bare this, so the subscription must not outlive the row; the member
        // keeps it until Stop.
        m_LockSubscription =
            lock->OnButtonClicked.Subscribe([this](DestinationElementButton* button, bool isLock)
                                            { DestinationElementButton_OnButtonClicked(button, isLock); },
                                            this);
    }
    if (auto* unlock = m_DestinationUnlockButton.Get())
    {
        unlock->m_IsLock = false;
        unlock->GetGameObject().SetActive(!m_IsLocked);
        m_UnlockSubscription =
            unlock->OnButtonClicked.Subscribe([this](DestinationElementButton* button, bool isLock)
                                              { DestinationElementButton_OnButtonClicked(button, isLock); },
                                              this);
    }
    ManageButtons(true);
}

void DestinationElement::Stop()
{
    ManageButtons(false);
    m_LockSubscription.Reset();
    m_UnlockSubscription.Reset();
}

void DestinationElement::ManageButtons(bool isActive)
{
    // Both buttons are switched, the hidden one too, and a missing one is skipped.
    for (auto* button : {m_DestinationLockButton.Get(), m_DestinationUnlockButton.Get()})
    {
        if (button == nullptr)
        {
            continue;
        }
        if (isActive)
        {
            button->EnableButton();
        }
        else
        {
            button->DisableButton();
        }
    }
}

void DestinationElement::DestinationElementButton_OnButtonClicked(DestinationElementButton* button,
                                                                  bool isLock)
{
    // Clicks from a button that is not one of this row's two are ignored.
    if (button != m_DestinationLockButton.Get() && button != m_DestinationUnlockButton.Get())
    {
        return;
    }
    if (isLock)
    {
        // A locked row hands over its requirements, an open one its journey index and real
        // distance.
        OnLockButtonClicked.Invoke(m_RequirementData);
    }
    else
    {
        OnUnlockButtonClicked.Invoke(m_JourneyData.m_Index, m_RealDistance);
    }
}

} // namespace Brelto::Tidewake::Interfaces
