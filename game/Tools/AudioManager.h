#pragma once

#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Scene.h"
#include "game/Data/Enumerations.h"
#include "game/Patterns/SingletonComponent.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Engine
{
class AssetDatabase;
class AudioClip;
} // namespace Engine

namespace Brelto::Tidewake::Tools
{

class AudioPlayer;

// Plays every sound of the game by its ID. Each play creates its own player; a one-shot player is removed
// once its clip has played, a looping one runs until stopped. Volumes follow the player's master and music
// settings, re-applied to every live player each frame.
class AudioManager : public Patterns::SingletonComponent<AudioManager>
{
public:
    struct Sound
    {
        Data::AudioCategory m_AudioCategory = Data::AudioCategory::Null;
        Data::AudioID m_AudioID = Data::AudioID::Null;
        std::vector<std::shared_ptr<const Engine::AudioClip>> m_Clips;
        float m_Volume = 0.5f;
        float m_VolumeRatio = 1.0f;
        float m_Pitch = 1.0f;
        bool m_IsLoop = false;
    };

    // A one-shot player lives at least this long, even for a shorter clip.
    static constexpr float MIN_PLAY_SECONDS = 0.5f;
    static constexpr float DEFAULT_VOLUME = 0.5f;

    // Reads the sound records of the data asset audio/Sounds and decodes their clips from `soundsFolder`.
    // A record that does not read throws AssetError; a clip file that does not decode is reported once on
    // stderr and left out (its sound stays silent).
    void Load(const Engine::AssetDatabase& assets, const std::filesystem::path& soundsFolder);
    void SetSounds(std::vector<Sound> sounds) { m_Sounds = std::move(sounds); }
    const std::vector<Sound>& Sounds() const { return m_Sounds; }
    // Builds each new player's object; it must carry an AudioPlayer (one is added otherwise).
    void SetAudioPlayerTemplate(Engine::Prefab audioPlayerTemplate);

    void Initialization();
    void ManualUpdate();
    void PlayAudio(Data::AudioID audioID);
    // Stops the first live player of that sound; nothing for a sound without a record or a live player.
    void StopAudio(Data::AudioID audioID);
    // Stores the ratio clamped to [0, 1]; the first live player of the sound takes it at once.
    void ChangeVolumeRatio(Data::AudioID audioID, float volumeRatio);
    float ComputeVolume(const Sound& sound) const;

    // The live players, oldest first.
    std::vector<AudioPlayer*> CurrentAudioSources() const;
    const Sound* FindSound(Data::AudioID audioID) const;

private:
    Sound* FindSoundToChange(Data::AudioID audioID);
    const Sound* FindSoundOfClip(const Engine::AudioClip* clip) const;
    AudioPlayer* FirstPlayerOf(const Sound& sound) const;
    void RemovePlayer(AudioPlayer& player);
    void PruneDestroyedPlayers();
    Engine::Routine CO_PlayAudio(Engine::Ref<AudioPlayer> audioSource);

    Engine::Prefab m_AudioPlayerTemplate;
    std::vector<Sound> m_Sounds;
    std::vector<Engine::Ref<AudioPlayer>> m_CurrentAudioSources;
};

} // namespace Brelto::Tidewake::Tools
