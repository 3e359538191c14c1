#pragma once

#include "engine/Math/Mathf.h"

namespace Brelto::Tidewake::Gameplay
{

// Sky gradient: the colours at the top and at the bottom of the sky.
struct SkyboxParameter
{
    Engine::Color m_UpColor;
    Engine::Color m_DownColor;
};

} // namespace Brelto::Tidewake::Gameplay
