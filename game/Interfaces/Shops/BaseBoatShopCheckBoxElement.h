#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/Shops/BaseBoatShopElement.h"

namespace Engine::UI
{
class Toggle;
}

namespace Brelto::Tidewake::Interfaces
{

// A check box of the filter panel. A tap clicks and reports the new state; a reset ticks it again
// silently.
class BaseBoatShopCheckBoxElement : public BaseBoatShopElement
{
public:
    Engine::Ref<Engine::UI::Toggle> m_Toggle;

    void Initialization() override;
    void Stop() override;
    void ResetValue() override;

    virtual void ToggleOnValueChanged(bool active);
    // Sets the box and reports it.
    virtual void ManageVisual(bool active);

protected:
    void SetToggle(bool active);

    bool m_CanMakeEffect = true;
    Engine::Subscription m_ToggleSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
