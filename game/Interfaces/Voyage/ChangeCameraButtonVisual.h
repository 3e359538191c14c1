#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

// The camera switch of the voyage footer: between the drone camera over the boat and the satellite view
// of the route, behind the world transition; the icon shows the view the next press goes to.
class ChangeCameraButtonVisual : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_SateliteIcon;
    Engine::Ref<Engine::GameObject> m_DroneIcon;

    void Initialization();
    void Stop();
    void ChangeCameraButton_OnButtonClicked();

    bool IsDroneView() const { return m_IsDroneView; }

private:
    void Switch();
    void ShowIcons();

    bool m_IsDroneView = true;
    Engine::Subscription m_ButtonSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
