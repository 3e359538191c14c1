#pragma once

#include "game/Patterns/SingletonComponent.h"
#include <functional>

namespace Brelto::Tidewake::Boats
{

// Stand-in until this manager is built: it keeps the operations its callers use.
class BoatSelector : public Patterns::SingletonComponent<BoatSelector>
{
public:
    void Initialization() {}
    void Stop() {}
    void ActiveAction() { m_DeltaX = 0.0f; }

    std::function<void(float)> ActionSelector;
    std::function<void()> ResetSelector;

private:
    float m_DeltaX = 0.0f;
};

} // namespace Brelto::Tidewake::Boats
