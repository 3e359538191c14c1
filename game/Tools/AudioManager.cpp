/*
 * Loads the sound records, then creates a player object for each play and tracks it in a list of
 * references until it is stopped or has run its time. A player is tied to its sound only through
 * the clip it holds, so volume updates and stops search by clip. Volumes are recomputed from the
 * record and the saved settings on each ManualUpdate. References can go null when a player's
 * object is destroyed elsewhere, so methods prune the list or skip such entries before using a
 * player.
 */
#include "game/Tools/AudioManager.h"

#include "engine/Assets/AssetDatabase.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Mathf.h"
#include "engine/Time/Time.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Tools/AudioPlayer.h"
#include "game/Tools/Random.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <string_view>
#include <utility>

namespace Brelto::Tidewake::Tools
{

namespace
{
using Data::AudioCategory;
using Data::AudioID;

// Names as they are spelled in the sound asset. A new ID needs a row here and a larger array size,
// or records that use it fail to load.
constexpr std::array<std::pair<std::string_view, AudioID>, 16> AUDIO_IDS = {{
    {"Null", AudioID::Null},
    {"ClickLow", AudioID::ClickLow},
    {"ClickMedium", AudioID::ClickMedium},
    {"Plop", AudioID::Plop},
    {"Swipe", AudioID::Swipe},
    {"ClickDefault", AudioID::ClickDefault},
    {"Validate", AudioID::Validate},
    {"Drop", AudioID::Drop},
    {"Engine", AudioID::Engine},
    {"Thunder", AudioID::Thunder},
    {"Water", AudioID::Water},
    {"Rain", AudioID::Rain},
    {"Wind", AudioID::Wind},
    {"Ambiance", AudioID::Ambiance},
    {"Win", AudioID::Win},
    {"Lose", AudioID::Lose},
}};

constexpr std::array<std::pair<std::string_view, AudioCategory>, 3> AUDIO_CATEGORIES = {{
    {"Null", AudioCategory::Null},
    {"SFX", AudioCategory::SFX},
    {"Music", AudioCategory::Music},
}};

// Matches the whole text, case included, so "clicklow" is not "ClickLow".
template <typename Value, std::size_t N>
Value ReadName(const Engine::AssetReader& reader, std::string_view field,
               const std::array<std::pair<std::string_view, Value>, N>& names)
{
    const auto text = reader.Get<std::string>(field);
    for (const auto& [name, value] : names)
    {
        if (name == text)
        {
            return value;
        }
    }
    // Fail throws, which is why no return follows it.
    reader.Fail(field, "\"" + text + "\" is not a known value");
}

void AddDefaultPlayer(Engine::GameObject& object)
{
    object.AddComponent<AudioPlayer>();
}
} // namespace

void AudioManager::Load(const Engine::AssetDatabase& assets, const std::filesystem::path& soundsFolder)
{
    const Engine::DataAsset& asset = assets.RequireData("audio", "Sounds", assets.Root().string(), "audio");
    const Engine::AssetReader reader(asset);
    // One entry per clip name for the whole load, so records that name the same clip share one
    // object.
    std::map<std::string, std::shared_ptr<const Engine::AudioClip>> clips;
    std::vector<Sound> sounds;
    std::error_code error;
    // The error_code overload reports a missing or unreadable folder as false instead of throwing.
    const bool hasFolder = std::filesystem::is_directory(soundsFolder, error);
    if (!hasFolder)
    {
        std::cerr << "tidewake: no sounds in " << soundsFolder.string() << "; the game runs without sound\n";
    }
    for (const Engine::AssetReader& record : reader.Array("m_Sounds"))
    {
        Sound sound;
        sound.m_AudioCategory = ReadName(record, "m_AudioCategory", AUDIO_CATEGORIES);
        sound.m_AudioID = ReadName(record, "m_AudioID", AUDIO_IDS);
        sound.m_Volume = record.Get<float>("m_Volume", DEFAULT_VOLUME);
        sound.m_VolumeRatio = Engine::Mathf::Clamp01(record.Get<float>("m_VolumeRatio", 1.0f));
        sound.m_Pitch = record.Get<float>("m_Pitch", 1.0f);
        sound.m_IsLoop = record.Get<bool>("m_IsLoop", false);
        // CO_PlayAudio divides the clip length by the pitch, so zero must not get past this point.
        if (sound.m_Pitch <= 0.0f)
        {
            record.Fail("m_Pitch", "must be above 0");
        }
        for (const auto& name : record.GetList<std::string>("m_Clips"))
        {
            auto found = clips.find(name);
            // Without a folder nothing is attempted per clip: the records are kept with empty clip
            // lists, and the single message above covers them all.
            if (found == clips.end() && hasFolder)
            {
                std::shared_ptr<const Engine::AudioClip> clip;
                try
                {
                    // The compressed form when the build or the package made one.
                    const auto compressed = soundsFolder / (name + ".ogg");
                    clip = Engine::AudioClip::LoadInBackground(std::filesystem::exists(compressed, error)
                                                                   ? compressed
                                                                   : soundsFolder / (name + ".wav"),
                                                               Engine::AudioMixer::Main().SampleRate());
                }
                catch (const Engine::AudioError& error)
                {
                    std::cerr << "tidewake: sound " << error.what() << "; it stays silent\n";
                }
                // A failed clip is stored as null. Later records find that entry, so the file is
                // neither tried nor reported a second time.
                found = clips.emplace(name, std::move(clip)).first;
            }
            if (found != clips.end() && found->second)
            {
                sound.m_Clips.push_back(found->second);
            }
        }
        sounds.push_back(std::move(sound));
    }
    // The new list is swapped in only after every record has been read, so an exception leaves the
    // previous sounds in place.
    m_Sounds = std::move(sounds);
}

void AudioManager::SetAudioPlayerTemplate(Engine::Prefab audioPlayerTemplate)
{
    m_AudioPlayerTemplate = std::move(audioPlayerTemplate);
}

void AudioManager::Initialization()
{
    m_CurrentAudioSources.clear();
}

// Multiplies the record's own volume by the saved settings its category follows. With volume 0.8,
// ratio 0.5, master 0.5 and music 0.5, the base is 0.4, an SFX sound gets 0.2 and a Music sound
// 0.1. The Null category ignores the settings and stays at 0.4. Without a save, both settings
// count as 0.5.
float AudioManager::ComputeVolume(const Sound& sound) const
{
    const float volume = sound.m_Volume * sound.m_VolumeRatio;
    float master = DEFAULT_VOLUME;
    float music = DEFAULT_VOLUME;
    if (auto* save = Data::SaveManager::Instance(); save != nullptr && save->_SavePlayerManager() != nullptr)
    {
        master = save->_SavePlayerManager()->PlayerMasterVolumeValue();
        music = save->_SavePlayerManager()->PlayerMusicVolumeValue();
    }
    switch (sound.m_AudioCategory)
    {
    case AudioCategory::Music:
        return music * (master * volume);
    case AudioCategory::SFX:
        return master * volume;
    case AudioCategory::Null:
        break;
    }
    return volume;
}

void AudioManager::ManualUpdate()
{
    // The loop below uses each player without a null check, so dead references have to go first.
    PruneDestroyedPlayers();
    for (const auto& reference : m_CurrentAudioSources)
    {
        AudioPlayer* player = reference.Get();
        if (const Sound* sound = FindSoundOfClip(player->Clip().get()))
        {
            player->SetVolume(ComputeVolume(*sound));
        }
    }
}

void AudioManager::PlayAudio(AudioID audioID)
{
    const Sound* sound = FindSound(audioID);
    // A record without a decodable clip has nothing to play.
    if (sound == nullptr || sound->m_Clips.empty())
    {
        return;
    }
    const Engine::Prefab& prefab =
        m_AudioPlayerTemplate ? m_AudioPlayerTemplate : Engine::Prefab(AddDefaultPlayer);
    Engine::GameObject& object = GetScene().Instantiate(prefab, "AudioPlayer", &GetGameObject());
    AudioPlayer* player = object.GetComponent<AudioPlayer>();
    if (player == nullptr)
    {
        player = &object.AddComponent<AudioPlayer>();
    }
    // One of the sound's clips is picked at random for each play. The code relies on Range leaving
    // out its upper bound, since an index equal to the size would be past the end.
    const int index = Random::Range(0, static_cast<int>(sound->m_Clips.size()));
    player->SetClip(sound->m_Clips[static_cast<std::size_t>(index)]);
    player->SetVolume(ComputeVolume(*sound));
    player->SetPitch(sound->m_Pitch);
    player->SetLoop(sound->m_IsLoop);
    player->Play();
    // Appending keeps the list oldest first, the order in which FirstPlayerOf searches it.
    m_CurrentAudioSources.push_back(player->SelfRef<AudioPlayer>());
    // A looping player gets no timer and stays until StopAudio or the destruction of its object.
    if (!sound->m_IsLoop)
    {
        StartRoutine(CO_PlayAudio(player->SelfRef<AudioPlayer>()));
    }
}

Engine::Routine AudioManager::CO_PlayAudio(Engine::Ref<AudioPlayer> audioSource)
{
    // The clip is resampled, so at a pitch below 1 it lasts longer than its length (and shorter above).
    const AudioPlayer* player = audioSource.Get();
    // A 2 second clip lasts 4 seconds at pitch 0.5 and 1 second at pitch 2. The raw pointer is
    // used only before the first wait, because the player may be destroyed while the routine is
    // suspended.
    const float clipSeconds = player->Clip() ? player->Clip()->Length() / player->Pitch() : 0.0f;
    const float length = std::max(clipSeconds, MIN_PLAY_SECONDS);
    float elapsed = 0.0f;
    while (elapsed < length)
    {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
    // StopAudio may have removed the player in the meantime, in which case nothing is left to do.
    if (AudioPlayer* live = audioSource.Get())
    {
        RemovePlayer(*live);
    }
}

void AudioManager::StopAudio(AudioID audioID)
{
    PruneDestroyedPlayers();
    if (m_CurrentAudioSources.empty())
    {
        return;
    }
    const Sound* sound = FindSound(audioID);
    // When the same sound plays several times over, one call ends only the oldest player.
    AudioPlayer* player = sound != nullptr ? FirstPlayerOf(*sound) : nullptr;
    if (player == nullptr)
    {
        return;
    }
    player->Stop();
    RemovePlayer(*player);
}

void AudioManager::ChangeVolumeRatio(AudioID audioID, float volumeRatio)
{
    Sound* sound = FindSoundToChange(audioID);
    if (sound == nullptr)
    {
        return;
    }
    // The ratio is kept in the record, so later plays use it too: 1.4 is stored as 1. Further live
    // players of the sound pick it up at the next ManualUpdate.
    sound->m_VolumeRatio = Engine::Mathf::Clamp01(volumeRatio);
    PruneDestroyedPlayers();
    if (AudioPlayer* player = FirstPlayerOf(*sound))
    {
        player->SetVolume(ComputeVolume(*sound));
    }
}

std::vector<AudioPlayer*> AudioManager::CurrentAudioSources() const
{
    std::vector<AudioPlayer*> players;
    for (const auto& reference : m_CurrentAudioSources)
    {
        // This method is const and cannot prune, so dead references are skipped instead.
        if (AudioPlayer* player = reference.Get())
        {
            players.push_back(player);
        }
    }
    return players;
}

// The first record with the ID wins if several share it. The pointer refers into m_Sounds and must
// not be kept across Load or SetSounds.
const AudioManager::Sound* AudioManager::FindSound(AudioID audioID) const
{
    const auto found = std::find_if(m_Sounds.begin(), m_Sounds.end(),
                                    [audioID](const Sound& sound) { return sound.m_AudioID == audioID; });
    return found != m_Sounds.end() ? &*found : nullptr;
}

AudioManager::Sound* AudioManager::FindSoundToChange(AudioID audioID)
{
    // Reuses the const search. Casting const away is valid because this method is not const, so
    // the records themselves may be changed.
    return const_cast<Sound*>(std::as_const(*this).FindSound(audioID));
}

const AudioManager::Sound* AudioManager::FindSoundOfClip(const Engine::AudioClip* clip) const
{
    for (const Sound& sound : m_Sounds)
    {
        for (const auto& candidate : sound.m_Clips)
        {
            // Compares clip objects, not names. A clip shared by several records resolves to the
            // earliest of them.
            if (candidate.get() == clip)
            {
                return &sound;
            }
        }
    }
    return nullptr;
}

AudioPlayer* AudioManager::FirstPlayerOf(const Sound& sound) const
{
    for (const auto& reference : m_CurrentAudioSources)
    {
        AudioPlayer* player = reference.Get();
        if (player == nullptr)
        {
            continue;
        }
        // All clips of the sound are checked, because PlayAudio may have given the player any one
        // of them.
        const bool belongs = std::any_of(sound.m_Clips.begin(), sound.m_Clips.end(),
                                         [player](const auto& clip) { return clip == player->Clip(); });
        if (belongs)
        {
            return player;
        }
    }
    return nullptr;
}

void AudioManager::RemovePlayer(AudioPlayer& player)
{
    // The entry leaves the list before the object is destroyed, so later searches cannot return
    // this player. Dead references met on the way are dropped as well.
    std::erase_if(m_CurrentAudioSources, [&player](const Engine::Ref<AudioPlayer>& reference)
                  { return reference.Get() == &player || reference.Get() == nullptr; });
    GetScene().Destroy(player.GetGameObject());
}

void AudioManager::PruneDestroyedPlayers()
{
    std::erase_if(m_CurrentAudioSources,
                  [](const Engine::Ref<AudioPlayer>& reference) { return reference.Get() == nullptr; });
}

} // namespace Brelto::Tidewake::Tools
