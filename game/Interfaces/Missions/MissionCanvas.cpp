/*
 * Runs the mission screen by passing its life cycle on to two controllers, one for the cards and
 * one for the countdown. Show starts both, then subscribes to the launch event that the cards
 * share; Hide undoes this, and Update drives both while the screen is active. A launch arrives as
 * an index into the saved missions, and LaunchMission turns it into a destination, a boat and a
 * change of canvas.
 */
#include "game/Interfaces/Missions/MissionCanvas.h"

#include "game/Data/SaveAnalyticsManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SaveMissionManager.h"
#include "game/Gameplay/LevelMission.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Missions/MissionElement.h"
#include "game/Interfaces/Missions/MissionElementController.h"
#include "game/Interfaces/Missions/MissionUpdateController.h"
#include "game/Tools/AnalyticsManager.h"
#include "game/Tutorial/TutorialManager.h"

namespace Brelto::Tidewake::Interfaces
{

void MissionCanvas::Show()
{
    // A second Show without a Hide would start the controllers again and renew the subscription.
    if (m_IsActive)
    {
        return;
    }
    if (auto* elements = m_MissionElementController.Get())
    {
        elements->Initialization();
    }
    if (auto* update = m_MissionUpdateController.Get())
    {
        update->Initialization();
    }
    BaseInterface::Show();
    // One subscription serves the whole set of cards, since the event belongs to the class and
    // carries the mission's index.
    m_LaunchSubscription =
        MissionElement::OnMissionLaunched.Subscribe([](int index) { LaunchMission(index); }, this);
    auto* save = Data::SaveManager::Instance();
    auto* flags = save != nullptr ? save->_SaveAnalyticsManager() : nullptr;
    if (flags != nullptr && flags->_HasSeenMission() == 0)
    {
        // The flag is set before the event is sent and whether or not analytics exist, so the
        // first visit is counted at most once per save.
        flags->ValidateHasSeenMission();
        if (auto* analytics = Tools::AnalyticsManager::Instance())
        {
            analytics->SendCustomEvent(Tools::AnalyticsManager::ANALYTICS_HAS_SEEN_MISSION_EVENT_NAME,
                                       {{Tools::AnalyticsManager::ANALYTICS_SAILING_COUNT_PARAMETER_NAME,
                                         Tools::AnalyticsManager::SailingCount()}});
        }
    }
    if (auto* tutorial = Tutorial::TutorialManager::Instance())
    {
        tutorial->PlayTutorial(Tutorial::TutorialStep::Mission);
    }
}

void MissionCanvas::Hide()
{
    if (!m_IsActive)
    {
        return;
    }
    m_LaunchSubscription.Reset();
    if (auto* elements = m_MissionElementController.Get())
    {
        elements->Stop();
    }
    if (auto* update = m_MissionUpdateController.Get())
    {
        update->Stop();
    }
    BaseInterface::Hide();
}

void MissionCanvas::StartTutorial()
{
    BaseInterface::StartTutorial();
    if (auto* elements = m_MissionElementController.Get())
    {
        // The layout takes the cards' start buttons out of the screen's m_Buttons, so they are
        // locked through their controller.
        elements->ManageElementsInteraction(false);
    }
}

void MissionCanvas::EndTutorial()
{
    // Mirrors StartTutorial: the cards are unlocked first, then the base ends its part.
    if (auto* elements = m_MissionElementController.Get())
    {
        elements->ManageElementsInteraction(true);
    }
    BaseInterface::EndTutorial();
}

void MissionCanvas::Update()
{
    if (!m_IsActive)
    {
        return;
    }
    if (auto* elements = m_MissionElementController.Get())
    {
        elements->ManualUpdate();
    }
    if (auto* update = m_MissionUpdateController.Get())
    {
        update->ManualUpdate();
    }
}

bool MissionCanvas::LaunchMission(int index)
{
    auto* save = Data::SaveManager::Instance();
    auto* missions = save != nullptr ? save->_SaveMissionManager() : nullptr;
    // The order of the tests matters: GetMission is reached only with an index inside the list.
    // With three saved missions, 0 to 2 pass, while -1 and 3 are refused, as is a mission already
    // won.
    if (missions == nullptr || index < 0 || index >= static_cast<int>(missions->_ElementMissions().size()) ||
        missions->GetMission(index).m_MissionValidated)
    {
        return false;
    }
    const int previous = Gameplay::LevelMission::m_MissionIndex;
    // The index has to be set first, because the two setters take no argument. If either fails,
    // the previous index is put back and the canvas does not change.
    Gameplay::LevelMission::m_MissionIndex = index;
    if (!Gameplay::LevelMission::SetLevelDestination() || !Gameplay::LevelMission::SetBoatElements())
    {
        Gameplay::LevelMission::m_MissionIndex = previous;
        return false;
    }
    if (auto* interfaces = InterfaceManager::Instance())
    {
        interfaces->ChangeCanvas(Data::CanvasType::Destination);
    }
    return true;
}

} // namespace Brelto::Tidewake::Interfaces
