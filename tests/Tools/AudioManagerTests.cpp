#include "Support/GameHarness.h"
#include "engine/Audio/AudioClip.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Tools/AudioManager.h"
#include "game/Tools/AudioPlayer.h"

#include <gtest/gtest.h>

namespace
{
using namespace Brelto::Tidewake;
using Data::AudioCategory;
using Data::AudioID;
using Sound = Tools::AudioManager::Sound;

// Builds a clip at 1000 samples a second with two values per sample, so 0.2 s needs 0.2 x 1000 x 2
// = 400 zeros. The length is what matters here, since it decides when a player is released.
std::shared_ptr<const Engine::AudioClip> Silence(const char* name, float seconds)
{
    return std::make_shared<const Engine::AudioClip>(
        name, 1000, std::vector<float>(static_cast<std::size_t>(seconds * 1000.0f) * 2, 0.0f));
}

Sound MakeSound(AudioCategory category, AudioID id, std::shared_ptr<const Engine::AudioClip> clip, bool loop,
                float pitch = 1.0f)
{
    Sound sound;
    sound.m_AudioCategory = category;
    sound.m_AudioID = id;
    sound.m_Clips = {std::move(clip)};
    // Every test sound has volume 0.5, a factor in all the expected volumes below.
    sound.m_Volume = 0.5f;
    sound.m_Pitch = pitch;
    sound.m_IsLoop = loop;
    return sound;
}

class AudioManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Game.Activate();
        m_Game.Frames(1);
        // The game is already running here, so these records take the place of its own. They go in
        // before Initialization and before the volumes are set.
        Audio().SetSounds({
            MakeSound(AudioCategory::Music, AudioID::Ambiance, Silence("Ambiance", 2.0f), true),
            MakeSound(AudioCategory::SFX, AudioID::ClickLow, Silence("Short", 0.2f), false),
            MakeSound(AudioCategory::SFX, AudioID::Thunder, Silence("Thunder", 1.0f), false, 0.5f),
            MakeSound(AudioCategory::SFX, AudioID::Wind, Silence("Wind", 1.0f), true),
            MakeSound(AudioCategory::Null, AudioID::Water, Silence("Water", 1.0f), true),
        });
        Audio().Initialization();
        Player().SetMasterVolumeValue(0.5f);
        Player().SetMusicVolumeValue(0.4f);
    }

    Tools::AudioManager& Audio() { return *Tools::AudioManager::Instance(); }
    Data::SavePlayerManager& Player() { return *Data::SaveManager::Instance()->_SavePlayerManager(); }
    std::size_t Live() { return Audio().CurrentAudioSources().size(); }
    // Frames of 1/60 s until the live count changes; returns the seconds that took.
    float SecondsUntilReleased()
    {
        // Waits for at most 599 frames, nearly ten seconds, and returns -1 when the count never
        // changes. A rise would end the wait as well as a fall, so nothing else may start a sound
        // meanwhile.
        const std::size_t before = Live();
        for (int frame = 1; frame < 600; ++frame)
        {
            m_Game.Frames(1);
            if (Live() != before)
            {
                return static_cast<float>(frame) / 60.0f;
            }
        }
        return -1.0f;
    }

    TestSupport::GameHarness m_Game;
};
} // namespace

TEST_F(AudioManagerTest, VolumesFollowMasterAndMusicSettings)
{
    const auto* ambiance = Audio().FindSound(AudioID::Ambiance);
    EXPECT_FLOAT_EQ(Audio().ComputeVolume(*ambiance), 0.1f) << "music: 0.4 x 0.5 x 0.5";
    EXPECT_FLOAT_EQ(Audio().ComputeVolume(*Audio().FindSound(AudioID::ClickLow)), 0.25f) << "SFX: 0.5 x 0.5";
    EXPECT_FLOAT_EQ(Audio().ComputeVolume(*Audio().FindSound(AudioID::Water)), 0.5f) << "no category";

    Audio().PlayAudio(AudioID::Ambiance);
    Tools::AudioPlayer* music = Audio().CurrentAudioSources().back();
    EXPECT_FLOAT_EQ(music->Volume(), 0.1f);
    Player().SetMusicVolumeValue(1.0f);
    m_Game.Frames(1);
    EXPECT_FLOAT_EQ(music->Volume(), 0.25f) << "a playing music follows the setting on the next frame";
}

TEST_F(AudioManagerTest, OneShotsAreReleasedAfterTheirPlayedLength)
{
    Audio().PlayAudio(AudioID::ClickLow);
    ASSERT_EQ(Live(), 1u);
    // The tolerance of 0.02 s is a little more than one frame of 1/60 s, the finest step this
    // measure can see.
    EXPECT_NEAR(SecondsUntilReleased(), 0.5f, 0.02f) << "a 0.2 s clip keeps its player for 0.5 s";

    Audio().PlayAudio(AudioID::Thunder);
    EXPECT_NEAR(SecondsUntilReleased(), 2.0f, 0.02f) << "1 s played at pitch 0.5 lasts 2 s";

    Audio().PlayAudio(AudioID::Wind);
    // The clip is 1 s long, so the wait covers more than nine of its lengths.
    EXPECT_FLOAT_EQ(SecondsUntilReleased(), -1.0f) << "loops run until stopped";
}

TEST_F(AudioManagerTest, StopAudioStopsTheFirstStartedPlayerOnly)
{
    Audio().PlayAudio(AudioID::Wind);
    Audio().PlayAudio(AudioID::Wind);
    // This copy keeps both pointers after the manager drops the first from its list. The stopped
    // player may be read only until the next frame, when it is destroyed, so the reference taken
    // beside it is what shows the destruction.
    const auto players = Audio().CurrentAudioSources();
    const auto first = players[0]->SelfRef<Tools::AudioPlayer>();
    Audio().StopAudio(AudioID::Wind);
    EXPECT_FALSE(players[0]->IsPlaying());
    ASSERT_EQ(Live(), 1u);
    EXPECT_EQ(Audio().CurrentAudioSources()[0], players[1]);
    m_Game.Frames(1);
    EXPECT_EQ(first.Get(), nullptr) << "the stopped player is destroyed";
}

TEST_F(AudioManagerTest, SoundsWithoutARecordOrALivePlayerAreLeftAlone)
{
    Audio().PlayAudio(AudioID::Wind);
    // Swipe has no record and Thunder has a record but no player. None of these calls may fail or
    // touch the Wind player, so one live player remains.
    Audio().StopAudio(AudioID::Swipe);
    Audio().StopAudio(AudioID::Thunder);
    Audio().ChangeVolumeRatio(AudioID::Swipe, 0.3f);
    Audio().PlayAudio(AudioID::Swipe);
    EXPECT_EQ(Live(), 1u);

    Audio().ChangeVolumeRatio(AudioID::Thunder, 0.2f);
    EXPECT_FLOAT_EQ(Audio().FindSound(AudioID::Thunder)->m_VolumeRatio, 0.2f) << "kept for the next play";
    Audio().PlayAudio(AudioID::Thunder);
    // The stored ratio enters the new player's volume: 0.5 x 0.5 x 0.2 = 0.05.
    EXPECT_FLOAT_EQ(Audio().CurrentAudioSources().back()->Volume(), 0.05f);
}

TEST_F(AudioManagerTest, VolumeRatioIsClampedAndHeardAtOnce)
{
    // Ratios are held between 0 and 1, so 1.5 is stored as 1 and -1 silences the sound. No frame
    // runs between a change and its check, so the playing sound must be updated by the call
    // itself: 0.5 x 0.5 x 0.5 = 0.125.
    Audio().PlayAudio(AudioID::Wind);
    Audio().ChangeVolumeRatio(AudioID::Wind, 1.5f);
    EXPECT_FLOAT_EQ(Audio().FindSound(AudioID::Wind)->m_VolumeRatio, 1.0f);
    Audio().ChangeVolumeRatio(AudioID::Wind, 0.5f);
    EXPECT_FLOAT_EQ(Audio().CurrentAudioSources()[0]->Volume(), 0.125f);
    Audio().ChangeVolumeRatio(AudioID::Wind, -1.0f);
    EXPECT_FLOAT_EQ(Audio().CurrentAudioSources()[0]->Volume(), 0.0f);
}

TEST(AudioManagerContent, EveryAudioIdHasAShippedClip)
{
    TestSupport::GameHarness game;
    const auto& sounds = game.Scene().FindObjectOfType<Tools::AudioManager>()->Sounds();
    // The range of IDs is written out here, so it has to grow along with the audio IDs.
    for (int id = 1; id <= 15; ++id)
    {
        const auto found =
            std::find_if(sounds.begin(), sounds.end(),
                         [id](const Sound& sound) { return static_cast<int>(sound.m_AudioID) == id; });
        // This must be an assertion that ends the test, because the next line dereferences the
        // record.
        ASSERT_NE(found, sounds.end()) << "no record for audio ID " << id;
        EXPECT_FALSE(found->m_Clips.empty()) << "no decoded clip for audio ID " << id;
    }
}
