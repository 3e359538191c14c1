/*
 * Runs the hangar by showing its scenery, starting the boat selector and turning presses on the
 * game area into selector calls. Initialization subscribes to the control manager; a press sets
 * m_CanMove, UpdateGameplay passes the horizontal drag on while it is set, and a release clears
 * it. Stop hides the scenery, stops the selector and drops both subscriptions.
 */
#include "game/Game/HangarGameplayData.h"

#include "engine/Core/GameObject.h"
#include "game/Boats/BoatSelector.h"
#include "game/Controls/ControlManager.h"

namespace Brelto::Tidewake::Game
{

void HangarGameplayData::Initialization()
{
    if (Engine::GameObject* scenery = m_Scenery.Get())
    {
        scenery->SetActive(true);
    }
    Boats::BoatSelector* selector = Boats::BoatSelector::Instance();
    m_BoatSelector = selector != nullptr ? selector->SelfRef<Boats::BoatSelector>() : nullptr;
    if (selector != nullptr)
    {
        selector->Initialization();
    }
    // Stop does not clear this flag and a release after Stop is not heard, so a drag cut short
    // must be cancelled here.
    m_CanMove = false;
    // Re-subscribing replaces the previous handles, so a second initialization never doubles a handler.
    if (auto* controls = Controls::ControlManager::Instance())
    {
        m_GameDownSubscription =
            controls->OnGameDown.Subscribe([this] { ControlManager_OnGameDown(); }, this);
        m_GameUpSubscription = controls->OnGameUp.Subscribe([this] { ControlManager_OnGameUp(); }, this);
    }
}

void HangarGameplayData::Stop()
{
    if (Engine::GameObject* scenery = m_Scenery.Get())
    {
        scenery->SetActive(false);
    }
    if (auto* selector = m_BoatSelector.Get())
    {
        selector->Stop();
    }
    m_GameDownSubscription.Reset();
    m_GameUpSubscription.Reset();
}

void HangarGameplayData::ControlManager_OnGameDown()
{
    // A second press before the release is ignored, so ActiveAction runs once per drag.
    if (m_CanMove)
    {
        return;
    }
    if (auto* selector = m_BoatSelector.Get())
    {
        selector->ActiveAction();
    }
    m_CanMove = true;
}

void HangarGameplayData::ControlManager_OnGameUp()
{
    if (!m_CanMove)
    {
        return;
    }
    m_CanMove = false;
    if (auto* selector = m_BoatSelector.Get(); selector != nullptr && selector->ResetSelector)
    {
        selector->ResetSelector();
    }
}

void HangarGameplayData::UpdateGameplay()
{
    if (!m_CanMove)
    {
        return;
    }
    auto* selector = m_BoatSelector.Get();
    auto* controls = Controls::ControlManager::Instance();
    if (selector != nullptr && controls != nullptr && selector->ActionSelector)
    {
        // Without a current control the selector is still called, with a movement of 0.
        selector->ActionSelector(controls->CurrentControl() != nullptr ? controls->CurrentControl()->Delta().x
                                                                       : 0.0f);
    }
}

} // namespace Brelto::Tidewake::Game
