/*
 * Drives the start-up from the loading bar to the first real screen. Show starts a routine that
 * fills the bar and then compares the accepted version of the texts with the library's. If the
 * accepted one is older, a second routine waits for the accept button's event, which clears the
 * pending flag, and then saves the new version. Both paths end in LoadingFinish, which applies the
 * analytics consent before it changes the screen.
 */
#include "game/Interfaces/Loading/LoadingCanvas.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Time/Time.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/VoyageKeeper.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Loading/AcceptGTUButton.h"
#include "game/Tools/AnalyticsManager.h"
#include "game/Tools/AnimationController.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
int LibraryVersion()
{
    const auto* library = Game::LibraryManager::Instance();
    // Without a library the version is 0, so a player who never accepted, at -1, is still asked.
    return library != nullptr ? library->m_GTUANDPPVersion : 0;
}
} // namespace

void LoadingCanvas::Show()
{
    if (m_IsActive)
    {
        return;
    }
    BaseInterface::Show();
    if (Tools::AnimationController* animation = m_ShowAnimation.Get())
    {
        animation->Initialization(true);
    }
    // Stops a run left from an earlier showing, so that two routines never drive the bar at once.
    StopRoutine(m_LoadingRoutine);
    m_LoadingRoutine = StartRoutine(CO_LaunchLoading());
    m_AcceptSubscription =
        AcceptGTUButton::OnButtonClicked.Subscribe([this] { m_IsGTUPending = false; }, this);
}

void LoadingCanvas::Hide()
{
    if (!m_IsActive)
    {
        return;
    }
    BaseInterface::Hide();
    if (Tools::AnimationController* animation = m_ShowAnimation.Get())
    {
        animation->Stop();
    }
    m_AcceptSubscription.Reset();
}

float LoadingCanvas::BarFill() const
{
    const Engine::GameObject* bar = m_Bar.Get();
    // The bar's scale is the only record of the fill, so a missing bar reads as 0.
    return bar != nullptr ? bar->GetTransform().m_LocalScale.x : 0.0f;
}

void LoadingCanvas::SetFill(float fill)
{
    if (Engine::GameObject* bar = m_Bar.Get())
    {
        bar->GetTransform().m_LocalScale.x = fill;
    }
}

Engine::Routine LoadingCanvas::CO_LaunchLoading()
{
    SetFill(0.0f);
    co_await Engine::WaitSeconds{m_Delay};
    float elapsed = 0.0f;
    while (true)
    {
        elapsed += Engine::Time::DeltaTime();
        // With the default duration of 1.6 seconds, 0.8 seconds elapsed reads the curve at 0.5. A
        // duration of 0 or less reads it at 1 and avoids the division.
        const float fill = m_AnimationCurve.Evaluate(m_Duration > 0.0f ? elapsed / m_Duration : 1.0f);
        SetFill(fill);
        // The loop ends on the first frame the curve reaches 1, even if it overshoots there.
        if (fill >= 1.0f || m_Duration <= 0.0f)
        {
            break;
        }
        co_await Engine::NextFrame{};
    }
    // Settles the bar at exactly full when the curve overshot or the duration was not positive.
    SetFill(1.0f);
    LaunchGTU();
}

void LoadingCanvas::LaunchGTU()
{
    const Data::SavePlayerManager* player = Data::SavedPlayer();
    const int accepted = player != nullptr ? player->PlayerGTUANDPPVersion() : -1;
    // Accepted 2 against a library version of 3 opens the popup; accepted 3 goes straight on. With
    // no saved player, -1 asks again.
    if (accepted >= LibraryVersion())
    {
        LoadingFinish();
        return;
    }
    // The flag must be up before the routine starts, or its wait would end at once and count as
    // acceptance.
    m_IsGTUPending = true;
    if (auto* interfaces = InterfaceManager::Instance())
    {
        interfaces->OpenPopup(Data::PopupType::GTUANDPP);
    }
    StopRoutine(m_GTURoutine);
    m_GTURoutine = StartRoutine(CO_LaunchGTU());
}

Engine::Routine LoadingCanvas::CO_LaunchGTU()
{
    while (m_IsGTUPending)
    {
        co_await Engine::NextFrame{};
    }
    co_await Engine::WaitSeconds{m_AfterGTUAcceptedDelay};
    if (Data::SavePlayerManager* player = Data::SavedPlayer())
    {
        // The version is saved only here, after the accept event and the delay, so quitting at the
        // popup brings it back on the next start.
        player->SetGTUVersion(LibraryVersion());
    }
    LoadingFinish();
}

void LoadingCanvas::LoadingFinish()
{
    const Data::SavePlayerManager* player = Data::SavedPlayer();
    // Only a saved 1 counts as consent; any other value, or no player, means refusal.
    const bool consent = player != nullptr && player->PlayerAnalytics() == 1;
    if (auto* analytics = Tools::AnalyticsManager::Instance())
    {
        analytics->ManageAnalytics(consent, false);
    }
    if (auto* game = Game::GameManager::Instance())
    {
        // A voyage left at sea by an earlier run is taken up again on the voyage screen.
        if (Gameplay::VoyageKeeper::PrepareResume())
        {
            game->GoToLevel();
        }
        else
        {
            game->GoToHangar();
        }
    }
}

} // namespace Brelto::Tidewake::Interfaces
