/*
 * Runs the voyage screen from the voyage's events. Show prepares the parts with the content
 * hidden, and the start event reveals it. The finish event locks the screen and takes the content
 * away, the value event fills the result screen, and the close event switches to it. m_IsLock
 * stops the per-frame update outside a running voyage, and Hide drops the subscriptions made in
 * Show.
 */
#include "game/Interfaces/Voyage/LevelCanvas.h"

#include "engine/Core/GameObject.h"
#include "game/Controls/ControlManager.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Voyage/InGameTransition.h"
#include "game/Interfaces/Voyage/LevelFooterController.h"
#include "game/Interfaces/Voyage/LevelHeaderController.h"
#include "game/Interfaces/Voyage/MainActionController.h"
#include "game/Interfaces/Voyage/Outcome/Condition.h"
#include "game/Interfaces/Voyage/Outcome/ConditionCanvas.h"

namespace Brelto::Tidewake::Interfaces
{

void LevelCanvas::Show()
{
    if (IsActive())
    {
        return;
    }
    BaseInterface::Show();
    // The content stays hidden and the buttons disabled until the start handler calls
    // ManageInGame(true).
    ManageInGame(false);
    if (auto* header = m_LevelHeaderController.Get())
    {
        header->Initialization();
    }
    if (auto* footer = m_LevelFooterController.Get())
    {
        footer->Initialization();
    }
    if (auto* actions = m_MainActionController.Get())
    {
        actions->Initialization();
    }
    using Gameplay::LevelGameplayData;
    m_Subscriptions.clear();
    m_Subscriptions.push_back(LevelGameplayData::OnValueInitialized.Subscribe(
        [this](float miles, float speed) { LevelGameplayData_OnValueInitialized(miles, speed); }, this));
    m_Subscriptions.push_back(LevelGameplayData::OnFinished.Subscribe(
        [this](bool win) { LevelGameplayData_OnFinished(win); }, this));
    m_Subscriptions.push_back(LevelGameplayData::OnSendValue.Subscribe(
        [this](bool win, float miles, float fuel) { LevelGameplayData_OnSendValue(win, miles, fuel); },
        this));
    m_Subscriptions.push_back(LevelGameplayData::OnLevelClosed.Subscribe(
        [this](bool win) { LevelGameplayData_OnLevelClosed(win); }, this));
    // Unlocked before the check below, because a voyage already under way runs the start handler
    // at once and Update must then be free to work.
    m_IsLock = false;
    // The voyage starts at the same moment as the screen shows, and may have announced its start already.
    if (const auto* voyage = GetScene().FindObjectOfType<Gameplay::LevelGameplayData>();
        voyage != nullptr && !voyage->IsLocked() && !voyage->IsFinished())
    {
        LevelGameplayData_OnValueInitialized(voyage->MilesValue(), voyage->SpeedValue());
    }
}

void LevelCanvas::Hide()
{
    if (!IsActive())
    {
        return;
    }
    BaseInterface::Hide();
    if (auto* header = m_LevelHeaderController.Get())
    {
        header->Stop();
    }
    if (auto* footer = m_LevelFooterController.Get())
    {
        footer->Stop();
    }
    if (auto* actions = m_MainActionController.Get())
    {
        actions->Stop();
    }
    m_Subscriptions.clear();
    // Show and a finished voyage both leave the buttons disabled, so they are enabled again on the
    // way out.
    EnableButtons();
}

void LevelCanvas::Update()
{
    if (m_IsLock || !IsActive())
    {
        return;
    }
    if (auto* actions = m_MainActionController.Get())
    {
        actions->ManualUpdate();
    }
}

// Switches the content, the buttons and the controls together. The controls get the opposite flag:
// ManageInGame(true) calls ManageControls(false).
void LevelCanvas::ManageInGame(bool isActive)
{
    if (auto* content = m_InGameContent.Get())
    {
        content->SetActive(isActive);
    }
    if (isActive)
    {
        EnableButtons();
    }
    else
    {
        DisableButtons();
    }
    if (auto* controls = Controls::ControlManager::Instance())
    {
        controls->ManageControls(!isActive);
    }
}

void LevelCanvas::LevelGameplayData_OnValueInitialized(float miles, float speed)
{
    if (auto* header = m_LevelHeaderController.Get())
    {
        const auto* voyage = GetScene().FindObjectOfType<Gameplay::LevelGameplayData>();
        // The header needs the full distance as well as the miles left; with no voyage in the
        // scene the miles given stand for both.
        header->StartVoyage(miles, voyage != nullptr ? voyage->InitialeMilesValue() : miles);
    }
    if (auto* footer = m_LevelFooterController.Get())
    {
        footer->ManageVisual(speed);
    }
    ManageInGame(true);
    if (auto* show = m_ShowInGameTransition.Get())
    {
        show->Play(nullptr, nullptr);
    }
}

void LevelCanvas::LevelGameplayData_OnFinished(bool win)
{
    // Locked first, so that Update no longer drives the actions once they are told to finish.
    m_IsLock = true;
    if (auto* header = m_LevelHeaderController.Get())
    {
        header->Finished();
    }
    if (auto* footer = m_LevelFooterController.Get())
    {
        footer->Finished();
    }
    if (auto* actions = m_MainActionController.Get())
    {
        actions->Finished();
    }
    auto* hide = m_HideInGameTransition.Get();
    // A loss, or a screen without the transition, hides the content at once. On a win the content
    // stays active while it slides out, as the transition's node lies inside it, and the callback
    // hides it afterwards.
    if (!win || hide == nullptr)
    {
        ManageInGame(false);
        return;
    }
    hide->Play(nullptr, [this] { ManageInGame(false); });
}

void LevelCanvas::LevelGameplayData_OnSendValue(bool win, float /*travelledDistance*/, float /*fuelUsed*/)
{
    // The distance and fuel of the event are not used; the result is filled from the voyage's own
    // statement. The screen is changed in LevelGameplayData_OnLevelClosed, not here.
    const auto* voyage = GetScene().FindObjectOfType<Gameplay::LevelGameplayData>();
    auto* interfaces = InterfaceManager::Instance();
    auto* canvas = interfaces != nullptr ? dynamic_cast<ConditionCanvas*>(interfaces->GetCanvas(
                                               win ? Data::CanvasType::Win : Data::CanvasType::Lose))
                                         : nullptr;
    // The cast gives null for a canvas of another type, and then nothing is shown.
    Condition* result = canvas != nullptr ? canvas->m_ResultContent.Get() : nullptr;
    if (result != nullptr && voyage != nullptr)
    {
        result->Show(voyage->Statement());
    }
}

void LevelCanvas::LevelGameplayData_OnLevelClosed(bool win)
{
    if (auto* interfaces = InterfaceManager::Instance())
    {
        interfaces->ChangeCanvas(win ? Data::CanvasType::Win : Data::CanvasType::Lose);
    }
}

} // namespace Brelto::Tidewake::Interfaces
