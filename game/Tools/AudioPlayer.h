/*
 * Wraps one engine voice as a component, with clip, volume, pitch, loop and playback calls going
 * straight to m_Voice. The voice holds all the state, so the getters read back from it and no
 * second copy has to be kept in step.
 */
#pragma once

#include "engine/Audio/AudioVoice.h"
#include "engine/Core/Component.h"

#include <memory>

namespace Engine
{
class AudioClip;
}

namespace Brelto::Tidewake::Tools
{

// One playing sound of the audio manager: a scene component around an engine voice.
class AudioPlayer : public Engine::Component
{
public:
    void SetClip(std::shared_ptr<const Engine::AudioClip> clip) { m_Voice.SetClip(std::move(clip)); }
    const std::shared_ptr<const Engine::AudioClip>& Clip() const { return m_Voice.Clip(); }
    void SetVolume(float volume) { m_Voice.SetVolume(volume); }
    float Volume() const { return m_Voice.Volume(); }
    void SetPitch(float pitch) { m_Voice.SetPitch(pitch); }
    float Pitch() const { return m_Voice.Pitch(); }
    void SetLoop(bool loop) { m_Voice.SetLoop(loop); }
    bool Loop() const { return m_Voice.Loop(); }
    void Play() { m_Voice.Play(); }
    void Stop() { m_Voice.Stop(); }
    bool IsPlaying() const { return m_Voice.IsPlaying(); }

    // Ends the sound together with its component, which matters most for a looping clip, as that
    // has no end of its own.
    void OnDestroy() override { m_Voice.Stop(); }

private:
    Engine::AudioVoice m_Voice;
};

} // namespace Brelto::Tidewake::Tools
