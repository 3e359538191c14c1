/*
 * Turns a press of the camera button into a switch between the drone and satellite views. The
 * press starts the world transition, whose callback flips the flag, opens or closes the satellite
 * view and updates the icons. Without a transition the switch happens directly. Initialization
 * subscribes to the button and Stop ends the subscription.
 */
#include "game/Interfaces/Voyage/ChangeCameraButtonVisual.h"

#include "engine/Core/GameObject.h"
#include "game/Data/SaveAnalyticsManager.h"
#include "game/Data/SaveManager.h"
#include "game/Game/GameManager.h"
#include "game/Interfaces/Kit/BaseTransition.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Voyage/ChangeCameraButton.h"
#include "game/Tools/AnalyticsManager.h"

namespace Brelto::Tidewake::Interfaces
{

void ChangeCameraButtonVisual::Initialization()
{
    // Sets only the flag and the icons; the game manager is not told to change the view here.
    m_IsDroneView = true;
    ShowIcons();
    m_ButtonSubscription =
        ChangeCameraButton::OnButtonClicked.Subscribe([this] { ChangeCameraButton_OnButtonClicked(); }, this);
}

void ChangeCameraButtonVisual::Stop()
{
    m_ButtonSubscription.Reset();
}

void ChangeCameraButtonVisual::ShowIcons()
{
    if (auto* satelite = m_SateliteIcon.Get())
    {
        satelite->SetActive(m_IsDroneView);
    }
    if (auto* drone = m_DroneIcon.Get())
    {
        drone->SetActive(!m_IsDroneView);
    }
}

void ChangeCameraButtonVisual::Switch()
{
    m_IsDroneView = !m_IsDroneView;
    if (auto* game = Game::GameManager::Instance())
    {
        // The flag is already flipped, so true means the player is going back to the drone.
        if (m_IsDroneView)
        {
            game->CloseSatelite();
        }
        else
        {
            game->OpenSatelite();
        }
    }
    ShowIcons();
}

void ChangeCameraButtonVisual::ChangeCameraButton_OnButtonClicked()
{
    auto* interfaces = InterfaceManager::Instance();
    BaseTransition* transition =
        interfaces != nullptr ? interfaces->GetTransition(Data::CanvasType::World) : nullptr;
    // A press while the transition is playing switches nothing, so one transition cannot be given
    // a second switch.
    if (transition != nullptr && !transition->IsPlaying())
    {
        transition->Play([this] { Switch(); }, nullptr);
    }
    else if (transition == nullptr)
    {
        Switch();
    }
    auto* save = Data::SaveManager::Instance();
    // Reached on every press, even one that switched nothing; the event goes out only while the
    // saved value is still 0.
    if (auto* analytics = save != nullptr ? save->_SaveAnalyticsManager() : nullptr;
        analytics != nullptr && analytics->_HasSeenSatellite() == 0)
    {
        analytics->ValidateHasSeenSatellite();
        if (auto* manager = Tools::AnalyticsManager::Instance())
        {
            manager->SendCustomEvent(Tools::AnalyticsManager::ANALYTICS_HAS_SEEN_SATELLITE_EVENT_NAME,
                                     {{Tools::AnalyticsManager::ANALYTICS_SAILING_COUNT_PARAMETER_NAME,
                                       Tools::AnalyticsManager::SailingCount()}});
        }
    }
}

} // namespace Brelto::Tidewake::Interfaces
