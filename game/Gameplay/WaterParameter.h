#pragma once

#include "engine/Math/Mathf.h"

namespace Brelto::Tidewake::Gameplay
{

// The two colours of the sea surface.
struct WaterParameter
{
    Engine::Color m_BaseColor;
    Engine::Color m_SecondColor;
};

} // namespace Brelto::Tidewake::Gameplay
