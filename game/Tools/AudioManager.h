#pragma once

#include "game/Data/Enumerations.h"
#include "game/Patterns/SingletonComponent.h"

namespace Brelto::Tidewake::Tools
{

// Stand-in until this manager is built: it keeps the operations its callers use.
class AudioManager : public Patterns::SingletonComponent<AudioManager>
{
public:
    void Initialization() {}
    void ManualUpdate() {}
    void PlayAudio(Data::AudioID audioID) { m_LastPlayed = audioID; }
    void StopAudio(Data::AudioID audioID) { m_LastStopped = audioID; }
    Data::AudioID LastStopped() const { return m_LastStopped; }
    Data::AudioID LastPlayed() const { return m_LastPlayed; }

private:
    Data::AudioID m_LastPlayed = Data::AudioID::Null;
    Data::AudioID m_LastStopped = Data::AudioID::Null;
};

} // namespace Brelto::Tidewake::Tools
