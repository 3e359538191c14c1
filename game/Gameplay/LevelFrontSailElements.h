/*
 * Holds the state shared by the front sail handling: three slots read once at construction, a
 * reference to the sail in charge, and the subscription that feeds it. Listeners use the static
 * events and so need no instance.
 */
#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Gameplay/BaseLevelElements.h"

namespace Brelto::Tidewake::Interfaces
{
class FrontSailElement;
}

namespace Brelto::Tidewake::Gameplay
{

// The front sails at sea: only the last one that reported itself active drives the boat.
class LevelFrontSailElements : public BaseLevelElements
{
public:
    static inline Engine::Event<float> OnKnotSpeedChanged;
    static inline Engine::Event<bool> OnActiveChanged;

    // A virtual call in a constructor runs this class's version, so an override further down would
    // not be reached here.
    LevelFrontSailElements() { ObtainElements(); }

    void Initialization() override;
    void Stop() override;
    void ObtainElements() override;

    const ElementParameter& FirstSail() const { return m_FirstSail; }
    const ElementParameter& SecondSail() const { return m_SecondSail; }
    const ElementParameter& ThirdSail() const { return m_ThirdSail; }
    Interfaces::FrontSailElement* CurrentFrontSailElement() const { return m_CurrentFrontSailElement.Get(); }

    void FrontSailElement_OnSendValues(Interfaces::FrontSailElement* element, bool isActive, float knotSpeed);

private:
    ElementParameter m_FirstSail;
    ElementParameter m_SecondSail;
    ElementParameter m_ThirdSail;
    // Empty until a sail reports active, and again once that same sail reports inactive.
    Engine::Ref<Interfaces::FrontSailElement> m_CurrentFrontSailElement;
    Engine::Subscription m_SendValuesSubscription;
};

} // namespace Brelto::Tidewake::Gameplay
