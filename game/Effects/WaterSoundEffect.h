#pragma once

namespace Brelto::Tidewake::Effects
{

// The sea's wash around the hull, all through the voyage.
class WaterSoundEffect
{
public:
    void Play();
    void Stop();
};

} // namespace Brelto::Tidewake::Effects
