#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Mathf.h"

namespace Engine
{
class GameObject;
}

namespace Engine::UI
{
class Graphic;
}

namespace Brelto::Tidewake::Interfaces
{

// The boat shop's two tabs: the boat's particulars (detail) or its description. Each press of the
// description button shows the other one; the choice is kept across shows.
class BoatShopDescriptionVisual : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_DetailRoot;
    Engine::Ref<Engine::GameObject> m_DescriptionRoot;
    Engine::Ref<Engine::UI::Graphic> m_DetailIcon;
    Engine::Ref<Engine::UI::Graphic> m_DescriptionIcon;
    Engine::Color m_SelectColor{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color m_NoSelectColor{0.0f, 0.0f, 0.0f, 1.0f};

    void Initialization();
    void Stop();

    bool IsDetailActivated() const { return m_IsDetailActivated; }

private:
    void DescriptionButton_OnButtonClicked();
    void ManageVisual();

    bool m_IsDetailActivated = true;
    Engine::Subscription m_DescriptionSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
