#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <array>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Image;
}

namespace Brelto::Tidewake::Interfaces
{

// The voyage's compass: the dial turned to the course, its four letters kept upright, and the wind arrow
// turned to the wind and coloured by its power. Over the satellite view, whose map is north-up, the dial
// is north-up too and the arrow turns with it.
class Compass : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_Dial;
    Engine::Ref<Engine::GameObject> m_DirectionWeatherArrow;
    Engine::Ref<Engine::UI::Image> m_DirectionWeatherArrowImage;
    // North, east, south, west.
    std::array<Engine::Ref<Engine::GameObject>, 4> m_Letters;

    void Initialization(int power, float angle) { ManageVisual(power, angle); }
    void ManageVisual(int power, float angle);
    void SetNorthUp(bool northUp);
    bool IsNorthUp() const { return m_NorthUp; }
    float DialAngle() const { return m_DialAngle; }
    float ArrowAngle() const { return m_ArrowAngle; }

private:
    float m_DialAngle = 0.0f;
    float m_ArrowAngle = 0.0f;
    bool m_NorthUp = false;
    int m_Power = 0;
    float m_Angle = 0.0f;
};

} // namespace Brelto::Tidewake::Interfaces
