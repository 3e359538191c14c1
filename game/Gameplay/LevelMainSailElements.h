#pragma once

#include "engine/Core/Event.h"
#include "game/Gameplay/BaseLevelElements.h"

namespace Brelto::Tidewake::Gameplay
{

// The main sail at sea: relays its control's speed to the voyage.
class LevelMainSailElements : public BaseLevelElements
{
public:
    static inline Engine::Event<float> OnKnotSpeedChanged;
    static inline Engine::Event<bool> OnActiveChanged;

    LevelMainSailElements() { ObtainElements(); }

    void Initialization() override;
    void Stop() override;
    void ObtainElements() override;

    const ElementParameter& Sail() const { return m_Sail; }

    void MainSailElement_OnSendValues(bool isActive, float knotSpeed);

private:
    ElementParameter m_Sail;
    Engine::Subscription m_SendValuesSubscription;
};

} // namespace Brelto::Tidewake::Gameplay
