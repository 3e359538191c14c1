#pragma once

#include "engine/Core/Component.h"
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

// The filter button's look: tinted, with a button to drop the filter beside it, while a filter hides boats.
class BoatShopFilterVisual : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_StopFilterButton;
    Engine::Ref<Engine::UI::Graphic> m_FilterImage;
    Engine::Color m_FilterActiveColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color m_FilterNoActiveColor{1.0f, 1.0f, 1.0f, 1.0f};

    void ManageFilterVisual(bool active);
    bool IsActive() const { return m_IsActive; }

private:
    bool m_IsActive = false;
};

} // namespace Brelto::Tidewake::Interfaces
