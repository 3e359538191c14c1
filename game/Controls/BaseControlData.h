#pragma once

#include "engine/Core/Component.h"
#include "game/Data/Enumerations.h"

#include <glm/glm.hpp>

namespace Brelto::Tidewake::Controls
{

// Turns the touches of one state into a drag delta and a pinch value that its camera and gameplay read.
class BaseControlData : public Engine::Component
{
public:
    explicit BaseControlData(Data::StateType stateType = Data::StateType::Hangar) : m_SateType(stateType) {}

    Data::StateType StateType() const { return m_SateType; }
    // Previous minus current position of the first touch: a drag to the right gives a negative x.
    glm::vec2 Delta() const { return m_Delta; }
    float ZoomOffset() const { return m_Zoom; }
    bool IsMove() const { return m_IsMove; }
    bool IsZoom() const { return m_IsZoom; }

    // Stops the drag and the pinch.
    virtual void Initialization();
    virtual void UpdateControl();

    void InitialMove();
    void Move();
    void InitialZoom();
    void Zoom();
    void ResetMove();
    void ResetZoom();

    Data::StateType m_SateType;

private:
    // While a pinch lasts the drag is held: no delta, and its position follows the first finger.
    void HoldMove();

    glm::vec2 m_Position{0.0f};
    glm::vec2 m_Delta{0.0f};
    float m_Zoom = 0.0f;
    bool m_IsMove = false;
    bool m_IsZoom = false;
};

} // namespace Brelto::Tidewake::Controls
