/*
 * Checks the mixer by rendering stereo blocks in memory and comparing single samples with values
 * worked out by hand. A voice is built on a mixer and given a shared clip, and each render carries
 * on where the previous one stopped. Synthetic clips make the play position readable from the left
 * channel and the gain from the right. Gain changes are ramped, so steady levels are read only
 * after the ramp has run out.
 */
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioVoice.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
using Engine::AudioClip;
using Engine::AudioMixer;
using Engine::AudioVoice;

constexpr int RATE = 1000;
// Clips keep 16-bit samples: a mixed value is exact to a few steps of that size.
constexpr float SAMPLE_TOLERANCE = 4.0f / 32767.0f;

// A clip whose left channel counts frames (0, 1, 2, ...) scaled by `scale`, right channel constant `scale`.
std::shared_ptr<const AudioClip> RampClip(std::size_t frames, float scale)
{
    // Frames are interleaved left, right. With a scale of 0.5 the left values soon leave the -1 to
    // 1 range, so tests with such clips read the right channel only; position checks use 0.001,
    // where frame 300 holds 0.3.
    std::vector<float> samples;
    for (std::size_t i = 0; i < frames; ++i)
    {
        samples.push_back(static_cast<float>(i) * scale);
        samples.push_back(scale);
    }
    return std::make_shared<const AudioClip>("ramp", RATE, std::move(samples));
}

std::vector<float> Render(AudioMixer& mixer, std::size_t frames)
{
    std::vector<float> out(frames * AudioMixer::CHANNELS);
    mixer.Mix(out.data(), frames);
    return out;
}

// The stride of 2 here and in Left depends on CHANNELS being 2.
float Right(const std::vector<float>& out, std::size_t frame)
{
    return out[frame * 2 + 1];
}
float Left(const std::vector<float>& out, std::size_t frame)
{
    return out[frame * 2];
}
} // namespace

TEST(AudioMixer, VolumeScalesAVoiceAfterAShortFadeIn)
{
    AudioMixer mixer(RATE);
    AudioVoice voice(mixer);
    voice.SetClip(RampClip(1000, 0.5f));
    voice.SetVolume(0.5f);
    voice.Play();
    const auto out = Render(mixer, 400);
    EXPECT_GT(Right(out, 0), 0.0f);
    EXPECT_LT(Right(out, 0), 0.25f) << "starts with a fade, not a step";
    EXPECT_NEAR(Right(out, AudioMixer::RAMP_FRAMES + 10), 0.25f, SAMPLE_TOLERANCE);

    // A volume above 1 is held at 1. Reading the last frame of the block gives the gain time to
    // ramp up to the clip's own 0.5.
    voice.SetVolume(2.0f);
    EXPECT_FLOAT_EQ(voice.Volume(), 1.0f);
    const auto louder = Render(mixer, 400);
    EXPECT_NEAR(Right(louder, 399), 0.5f, SAMPLE_TOLERANCE);
}

TEST(AudioMixer, PitchResamplesAndShortensTheClip)
{
    AudioMixer mixer(RATE);
    AudioVoice voice(mixer);
    voice.SetClip(RampClip(400, 0.001f));
    voice.SetPitch(2.0f);
    voice.Play();
    // 199 output frames advance the source by 398 of its 400 frames, so the voice still plays;
    // output frame 150 reads source frame 300, which holds 0.3.
    auto out = Render(mixer, 199);
    EXPECT_NEAR(Left(out, 150), 0.3f, 1e-5f);
    EXPECT_TRUE(voice.IsPlaying());
    out = Render(mixer, 10);
    EXPECT_FALSE(voice.IsPlaying()) << "400 frames at pitch 2 last 200 frames";
    EXPECT_FLOAT_EQ(Right(out, 5), 0.0f);

    voice.SetPitch(0.5f);
    // Playing an ended voice starts it again from the first frame.
    voice.Play();
    out = Render(mixer, 799);
    EXPECT_NEAR(Left(out, 201), 0.1005f, 1e-5f) << "halfway between frames 100 and 101";
    EXPECT_TRUE(voice.IsPlaying()) << "400 frames at pitch 0.5 last 800 frames";
    Render(mixer, 2);
    EXPECT_FALSE(voice.IsPlaying());

    voice.SetPitch(0.0f);
    EXPECT_FLOAT_EQ(voice.Pitch(), AudioVoice::MIN_PITCH);
}

TEST(AudioMixer, LoopWrapsWithoutEnding)
{
    AudioMixer mixer(RATE);
    AudioVoice voice(mixer);
    voice.SetClip(RampClip(100, 0.001f));
    voice.SetLoop(true);
    voice.Play();
    const auto out = Render(mixer, 450);
    EXPECT_TRUE(voice.IsPlaying());
    // 437 is four passes of 100 frames plus 37, hence 0.037; frame 337 is the same place one pass
    // earlier.
    EXPECT_NEAR(Left(out, 437), 0.037f, SAMPLE_TOLERANCE);
    EXPECT_FLOAT_EQ(Left(out, 437), Left(out, 337));
}

TEST(AudioMixer, StopFadesOutAndSilencesTheVoice)
{
    AudioMixer mixer(RATE);
    AudioVoice voice(mixer);
    voice.SetClip(RampClip(1000, 0.5f));
    voice.SetLoop(true);
    voice.Play();
    Render(mixer, 200);
    voice.Stop();
    // The flag drops at once, although the mixer still has the fade-out to render.
    EXPECT_FALSE(voice.IsPlaying());
    const auto out = Render(mixer, 200);
    EXPECT_GT(Right(out, 0), 0.0f) << "fades instead of clicking";
    EXPECT_LT(Right(out, 1), Right(out, 0));
    EXPECT_FLOAT_EQ(Right(out, AudioMixer::RAMP_FRAMES), 0.0f);
    EXPECT_FLOAT_EQ(Right(out, 199), 0.0f);
}

TEST(AudioMixer, SumsVoicesAndClampsTheMaster)
{
    AudioMixer mixer(RATE);
    AudioVoice first(mixer);
    AudioVoice second(mixer);
    for (AudioVoice* voice : {&first, &second})
    {
        voice->SetClip(RampClip(1000, 0.3f));
        voice->Play();
    }
    auto out = Render(mixer, 300);
    EXPECT_NEAR(Right(out, 299), 0.6f, SAMPLE_TOLERANCE);

    AudioVoice third(mixer);
    third.SetClip(RampClip(1000, 0.8f));
    third.Play();
    out = Render(mixer, 300);
    EXPECT_FLOAT_EQ(Right(out, 299), 1.0f);

    // The three voices sum to 1.4. Half of that is 0.7, so the master gain acts before the clamp;
    // clamping first would give 0.5.
    mixer.SetMasterVolume(0.5f);
    out = Render(mixer, 10);
    EXPECT_NEAR(Right(out, 9), 0.7f, SAMPLE_TOLERANCE);
}

TEST(AudioMixer, DestroyedVoiceFadesThenLeavesTheMixer)
{
    AudioMixer mixer(RATE);
    mixer.SetRunning(true);
    {
        AudioVoice voice(mixer);
        voice.SetClip(RampClip(1000, 0.5f));
        voice.SetLoop(true);
        voice.Play();
        Render(mixer, 200);
    }
    EXPECT_EQ(mixer.VoiceCount(), 1u) << "still fading out";
    const auto out = Render(mixer, 200);
    EXPECT_GT(Right(out, 0), 0.0f);
    EXPECT_FLOAT_EQ(Right(out, 199), 0.0f);
    // The rendered fade has released the old voice, so the one counted here is `next`.
    AudioVoice next(mixer);
    EXPECT_EQ(mixer.VoiceCount(), 1u);

    mixer.SetRunning(false);
    {
        AudioVoice unheard(mixer);
        unheard.SetClip(RampClip(10, 0.5f));
        unheard.Play();
    }
    EXPECT_EQ(mixer.VoiceCount(), 1u) << "nothing pulls frames, so nothing is kept for a fade";
}
