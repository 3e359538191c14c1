#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

// The fuel gauge of the engine panel: the fill, the fuel left and the tank size.
class Fuel : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_SliderFuel;
    Engine::Ref<Engine::UI::Text> m_FuelText;
    Engine::Ref<Engine::UI::Text> m_MaxFuelText;

    void ManageVisual(float ratio);
    float Ratio() const { return m_Ratio; }

private:
    float m_Ratio = 1.0f;
};

} // namespace Brelto::Tidewake::Interfaces
