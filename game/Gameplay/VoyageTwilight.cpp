#include "game/Gameplay/VoyageTwilight.h"

#include "game/Interfaces/Kit/Style.h"

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Gameplay
{

namespace
{
// Hours of the glow's height and its half-length: dawn is short and mostly over when a voyage casts off at
// six, dusk lingers.
constexpr float DAWN = 5.5f;
constexpr float DAWN_SPAN = 1.5f;
constexpr float DUSK = 18.4f;
constexpr float DUSK_SPAN = 1.8f;
constexpr float LOW_SUN = 9.0f;

float Bell(float hour, float centre, float span)
{
    // Hours from the centre, round the clock.
    const float distance = std::abs(std::fmod(hour - centre + 36.0f, 24.0f) - 12.0f);
    const float x = std::clamp(1.0f - distance / span, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}
} // namespace

float VoyageTwilight::Glow(float hour)
{
    return std::max(Bell(hour, DAWN, DAWN_SPAN), Bell(hour, DUSK, DUSK_SPAN));
}

Engine::Color VoyageTwilight::GlowColor(float hour)
{
    return Bell(hour, DAWN, DAWN_SPAN) > Bell(hour, DUSK, DUSK_SPAN) ? Interfaces::Style::DAWN_GLOW
                                                                     : Interfaces::Style::DUSK_GLOW;
}

float VoyageTwilight::Clarity(float lightIntensity)
{
    return std::clamp((lightIntensity - 0.3f) / 0.7f, 0.15f, 1.0f);
}

float VoyageTwilight::SunElevation(float dayElevation, float glow)
{
    return dayElevation + (LOW_SUN - dayElevation) * std::clamp(glow, 0.0f, 1.0f);
}

} // namespace Brelto::Tidewake::Gameplay
