#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <vector>

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

// The journey's milestones on the result card's distance bar: a weather-token marker above the bar at each
// 1 / (G + 1) of the journey (G tokens to win), a diamond marker under it at each 1 / D (D diamonds, the
// last at the harbour), and a tick on every marker the voyage paid.
class DistanceCondition : public Engine::Component
{
public:
    struct Marker
    {
        // Share of the journey, 0 to 1.
        float m_At = 0.0f;
        bool m_IsDiamond = false;
        bool m_Ticked = false;

        bool operator==(const Marker&) const = default;
    };

    // The rows the markers stand in, each as wide as the bar and centred on it.
    Engine::Ref<Engine::GameObject> m_TokenRoot;
    Engine::Ref<Engine::GameObject> m_DiamondRoot;
    float m_Length = 888.0f;
    float m_MarkerSize = 40.0f;

    // The markers of a journey with `tokenGain` tokens and `diamondGain` diamonds to win, of which the voyage
    // paid `tokens` and `diamonds`: tokens first, in the order along the bar.
    static std::vector<Marker> Compute(int tokenGain, int diamondGain, int tokens, int diamonds);

    // Builds the markers again.
    void Initialization(int tokenGain, int diamondGain, int tokens, int diamonds);

    const std::vector<Marker>& Markers() const { return m_Markers; }

private:
    void Clear();

    std::vector<Marker> m_Markers;
    std::vector<Engine::Ref<Engine::GameObject>> m_Objects;
};

} // namespace Brelto::Tidewake::Interfaces
