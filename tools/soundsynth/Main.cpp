// Writes the game's sound clips as 16-bit stereo WAV files into the folder given on the command line.
// Every clip is levelled to the RMS of its family; a clip whose peak would then pass the ceiling is
// turned down instead (and the sound check reports it).

#include "Sounds.h"
#include "engine/Math/Mathf.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace
{
using namespace SoundSynth;

constexpr float PEAK_CEILING_DB = -1.5f;

// The floor turns silence into -180 dB, where log10 of zero would give minus infinity and spoil
// the gain sums.
float ToDb(float linear)
{
    return 20.0f * std::log10(std::max(linear, 1e-9f));
}

// Measures RMS and peak in one pass, then scales both channels by one gain, so the stereo balance
// is kept. The sound needs at least one frame, because the mean divides by the frame count.
void Level(Stereo& sound, float targetRmsDb, const std::string& name)
{
    double sum = 0.0;
    float peak = 0.0f;
    for (std::size_t i = 0; i < sound.Size(); ++i)
    {
        sum += static_cast<double>(sound.m_Left[i]) * sound.m_Left[i] +
               static_cast<double>(sound.m_Right[i]) * sound.m_Right[i];
        peak = std::max({peak, std::abs(sound.m_Left[i]), std::abs(sound.m_Right[i])});
    }
    const auto rms = static_cast<float>(std::sqrt(sum / (2.0 * static_cast<double>(sound.Size()))));
    float gainDb = targetRmsDb - ToDb(rms);
    // With a target of -22, an RMS of -30 and a peak of -8 dB, the wanted gain of 8 would put the
    // peak at 0. The gain drops to 6.5 and 1.5 dB under target is reported.
    if (ToDb(peak) + gainDb > PEAK_CEILING_DB)
    {
        gainDb = PEAK_CEILING_DB - ToDb(peak);
        std::fprintf(stderr, "soundsynth: %s is peak-limited, %.1f dB under its loudness target\n",
                     name.c_str(), targetRmsDb - (ToDb(rms) + gainDb));
    }
    const float gain = std::pow(10.0f, gainDb / 20.0f);
    for (std::size_t i = 0; i < sound.Size(); ++i)
    {
        sound.m_Left[i] *= gain;
        sound.m_Right[i] *= gain;
    }
}

// Shifting the value makes the byte order independent of the host: 0x1234 in two bytes goes out as
// 34, then 12.
void WriteLittleEndian(std::ofstream& file, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
    {
        file.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

bool WriteWav(const std::filesystem::path& path, const Stereo& sound)
{
    std::ofstream file(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(sound.Size() * 2 * sizeof(std::int16_t));
    file.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so it is the other 36 header bytes plus the
    // samples.
    WriteLittleEndian(file, 36 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    WriteLittleEndian(file, 16, 4);
    WriteLittleEndian(file, 1, 2);
    WriteLittleEndian(file, 2, 2);
    WriteLittleEndian(file, SAMPLE_RATE, 4);
    // A frame is two channels of two bytes. This rate and the 4 below must change along with the
    // channel count or sample width.
    WriteLittleEndian(file, SAMPLE_RATE * 4, 4);
    WriteLittleEndian(file, 4, 2);
    WriteLittleEndian(file, 16, 2);
    file.write("data", 4);
    WriteLittleEndian(file, dataBytes, 4);
    for (std::size_t i = 0; i < sound.Size(); ++i)
    {
        for (float sample : {sound.m_Left[i], sound.m_Right[i]})
        {
            // Clamping before scaling keeps the result within -32767 to 32767, so the 16-bit cast
            // cannot wrap a loud sample round to the opposite sign.
            const int value = Engine::Mathf::RoundToIntHalfEven(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
            WriteLittleEndian(file, static_cast<std::uint32_t>(static_cast<std::uint16_t>(value)), 2);
        }
    }
    return static_cast<bool>(file);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: soundsynth OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // With an error code the call reports failure instead of throwing, and a folder that already
    // exists is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
    {
        std::fprintf(stderr, "soundsynth: cannot create %s: %s\n", folder.string().c_str(),
                     error.message().c_str());
        return 1;
    }
    for (const SoundRecipe& recipe : AllSounds())
    {
        Stereo sound = recipe.m_Render();
        Level(sound, recipe.m_TargetRmsDb, recipe.m_Name);
        const auto path = folder / (recipe.m_Name + ".wav");
        if (!WriteWav(path, sound))
        {
            std::fprintf(stderr, "soundsynth: cannot write %s\n", path.string().c_str());
            return 1;
        }
    }
    return 0;
}
