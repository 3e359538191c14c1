#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioDevice.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioVoice.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace
{
std::filesystem::path SoundFile(const char* name)
{
    return std::filesystem::path(TIDEWAKE_BINARY_DIR) / "sounds" / (std::string(name) + ".wav");
}
} // namespace

TEST(AudioDevice, PlaysABuiltClipToItsEndOnTheDummyDriver)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Engine::AudioDevice::Open());
    EXPECT_EQ(Engine::AudioDevice::DriverName(), "dummy");
    const auto clip = Engine::AudioClip::LoadWav(SoundFile("ClickLow"), Engine::AudioMixer::SAMPLE_RATE);
    EXPECT_NEAR(clip->Length(), 0.14f, 0.001f);
    {
        Engine::AudioVoice voice;
        voice.SetClip(clip);
        voice.SetPitch(2.0f);
        voice.Play();
        EXPECT_TRUE(voice.IsPlaying());
        // The dummy device consumes frames in real time; a 0.07 s play ends well within the deadline.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (voice.IsPlaying() && std::chrono::steady_clock::now() < deadline)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_FALSE(voice.IsPlaying());
    }
    Engine::AudioDevice::Close();
    EXPECT_FALSE(Engine::AudioDevice::IsOpen());
    unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioDevice, ClipsThatDoNotDecodeNameTheirFile)
{
    try
    {
        Engine::AudioClip::LoadWav(SoundFile("NoSuchClip"), Engine::AudioMixer::SAMPLE_RATE);
        ADD_FAILURE() << "a missing file cannot load";
    }
    catch (const Engine::AudioError& error)
    {
        EXPECT_NE(error.File().find("NoSuchClip.wav"), std::string::npos);
    }
}

// The shipped Ogg Vorbis clips decode to the length of the synthesized WAV and stay close to it: a
// one-shot and a loop.
TEST(AudioDevice, CompressedClipsDecodeLikeTheirSource)
{
    for (const char* name : {"ClickLow", "Wind"})
    {
        const auto wav = Engine::AudioClip::Load(SoundFile(name), Engine::AudioMixer::SAMPLE_RATE);
        auto oggFile = SoundFile(name);
        oggFile.replace_extension(".ogg");
        const auto ogg = Engine::AudioClip::Load(oggFile, Engine::AudioMixer::SAMPLE_RATE);
        ASSERT_EQ(ogg->FrameCount(), wav->FrameCount()) << name;
        double error = 0.0;
        double energy = 0.0;
        for (std::size_t i = 0; i < wav->SampleCount(); ++i)
        {
            const double difference = ogg->Sample(i) - wav->Sample(i);
            error += difference * difference;
            energy += static_cast<double>(wav->Sample(i)) * wav->Sample(i);
        }
        // A perceptual coder does not keep the waveform of noise exactly; its error stays 15 dB under the
        // signal (the clicks come out near 34 dB, the wind near 20 dB).
        EXPECT_LT(error, energy * 0.03) << name;
    }
    try
    {
        Engine::AudioClip::Load(SoundFile("ClickLow").replace_extension(".ogg.missing.ogg"),
                                Engine::AudioMixer::SAMPLE_RATE);
        ADD_FAILURE() << "a missing file cannot load";
    }
    catch (const Engine::AudioError& error)
    {
        EXPECT_NE(error.File().find(".missing.ogg"), std::string::npos);
    }
}

// A clip decoded in the background has its length at once, is decoded only once first played and, once
// ready, has the samples of a plain load.
TEST(AudioDevice, BackgroundDecodingEndsWithTheSameClip)
{
    auto file = SoundFile("Wind");
    file.replace_extension(".ogg");
    const auto background = Engine::AudioClip::LoadInBackground(file, Engine::AudioMixer::SAMPLE_RATE);
    const auto direct = Engine::AudioClip::Load(file, Engine::AudioMixer::SAMPLE_RATE);
    EXPECT_EQ(background->FrameCount(), direct->FrameCount());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(background->IsReady()) << "nothing decodes a clip nobody plays";
    Engine::AudioMixer mixer;
    Engine::AudioVoice voice(mixer);
    voice.SetClip(background);
    voice.Play();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!background->IsReady() && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(background->IsReady());
    for (std::size_t i = 0; i < direct->SampleCount(); i += 997)
    {
        ASSERT_NEAR(background->Sample(i), direct->Sample(i), 1.0f / 32767.0f) << i;
    }
}
