#pragma once

#include "engine/Math/Mathf.h"

namespace Brelto::Tidewake::Gameplay
{

// Dawn and dusk at sea: around sunrise and sunset a warm glow rises over the horizon, the low sun and the
// haze turn golden, and the sea takes a little of it. How strong it is follows the hour, and how clear the
// weather is (a sunny sky glows, an overcast one barely).
class VoyageTwilight
{
public:
    // 0 to 1: none by day and by night, full a little after sunrise and a little before nightfall.
    static float Glow(float hour);
    // The glow's colour: rosier at dawn, deeper orange at dusk.
    static Engine::Color GlowColor(float hour);
    // 0 to 1 from a weather's light intensity: how much of the glow comes through its clouds.
    static float Clarity(float lightIntensity);
    // The sun's height over the horizon in degrees, lowered towards the horizon by the glow `glow`.
    static float SunElevation(float dayElevation, float glow);
};

} // namespace Brelto::Tidewake::Gameplay
