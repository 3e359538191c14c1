#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <string>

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

// A route read as one line from its left end: the departure, an arrow, the destination, each right after
// the one before, as wide as its name. Two names too long for the line share it, the shorter keeping its
// width, and shrink to fit (on two lines if need be: the names are auto-sized texts that wrap). Laid out
// again whenever a name changes (a new mission, another language).
class RouteLine : public Engine::Component
{
public:
    Engine::Ref<Engine::UI::Text> m_Departure;
    Engine::Ref<Engine::GameObject> m_Arrow;
    Engine::Ref<Engine::UI::Text> m_Destination;
    // The line's left end and its length, in the row that holds the three, from the row's left edge.
    float m_Start = 0.0f;
    float m_Length = 0.0f;
    float m_ArrowWidth = 56.0f;
    float m_Gap = 16.0f;

    void Arrange();
    void Update() override;

private:
    std::string m_ArrangedDeparture;
    std::string m_ArrangedDestination;
    bool m_IsArranged = false;
};

} // namespace Brelto::Tidewake::Interfaces
