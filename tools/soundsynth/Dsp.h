#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace SoundSynth
{

inline constexpr int SAMPLE_RATE = 48000;
inline constexpr float PI = 3.14159265358979f;
inline constexpr float TWO_PI = 2.0f * PI;

inline std::size_t Frames(float seconds)
{
    return static_cast<std::size_t>(seconds * static_cast<float>(SAMPLE_RATE));
}
inline float Seconds(std::size_t frame)
{
    return static_cast<float>(frame) / static_cast<float>(SAMPLE_RATE);
}

// Two channels of float samples.
struct Stereo
{
    std::vector<float> m_Left;
    std::vector<float> m_Right;

    explicit Stereo(std::size_t frames = 0) : m_Left(frames, 0.0f), m_Right(frames, 0.0f) {}
    std::size_t Size() const { return m_Left.size(); }
    // Adds `value` at `frame` with an equal-power pan (0 left, 0.5 centre, 1 right).
    void Add(std::size_t frame, float value, float pan = 0.5f)
    {
        const float angle = std::clamp(pan, 0.0f, 1.0f) * PI * 0.5f;
        m_Left[frame] += value * std::cos(angle) * 1.41421356f;
        m_Right[frame] += value * std::sin(angle) * 1.41421356f;
    }
    void Mix(const Stereo& other, float gain, std::size_t offset = 0)
    {
        for (std::size_t i = 0; i < other.Size() && i + offset < Size(); ++i)
        {
            m_Left[i + offset] += other.m_Left[i] * gain;
            m_Right[i + offset] += other.m_Right[i] * gain;
        }
    }
};

// Deterministic white noise in [-1, 1], so that every build writes the same files.
class Noise
{
public:
    explicit Noise(std::uint32_t seed) : m_State(seed == 0 ? 0x9E3779B9u : seed) {}
    float Next()
    {
        m_State ^= m_State << 13;
        m_State ^= m_State >> 17;
        m_State ^= m_State << 5;
        return static_cast<float>(m_State) / 2147483648.0f - 1.0f;
    }
    // Uniform in [low, high].
    float Range(float low, float high) { return low + (high - low) * (Next() * 0.5f + 0.5f); }

private:
    std::uint32_t m_State;
};

// RBJ biquad; coefficients may be changed every sample for sweeps.
class Biquad
{
public:
    enum class Kind
    {
        LowPass,
        HighPass,
        BandPass
    };

    Biquad() = default;
    Biquad(Kind kind, float frequency, float q) { Set(kind, frequency, q); }

    void Set(Kind kind, float frequency, float q)
    {
        const float f = std::clamp(frequency, 10.0f, 0.45f * static_cast<float>(SAMPLE_RATE));
        const float w = TWO_PI * f / static_cast<float>(SAMPLE_RATE);
        const float cosw = std::cos(w);
        const float alpha = std::sin(w) / (2.0f * q);
        float b0 = 0.0f, b1 = 0.0f, b2 = 0.0f;
        switch (kind)
        {
        case Kind::LowPass:
            b0 = (1.0f - cosw) * 0.5f;
            b1 = 1.0f - cosw;
            b2 = b0;
            break;
        case Kind::HighPass:
            b0 = (1.0f + cosw) * 0.5f;
            b1 = -(1.0f + cosw);
            b2 = b0;
            break;
        case Kind::BandPass:
            b0 = alpha;
            b1 = 0.0f;
            b2 = -alpha;
            break;
        }
        const float a0 = 1.0f + alpha;
        m_B0 = b0 / a0;
        m_B1 = b1 / a0;
        m_B2 = b2 / a0;
        m_A1 = -2.0f * cosw / a0;
        m_A2 = (1.0f - alpha) / a0;
    }

    float Process(float x)
    {
        const float y = m_B0 * x + m_B1 * m_X1 + m_B2 * m_X2 - m_A1 * m_Y1 - m_A2 * m_Y2;
        m_X2 = m_X1;
        m_X1 = x;
        m_Y2 = m_Y1;
        m_Y1 = y;
        return y;
    }

private:
    float m_B0 = 1.0f, m_B1 = 0.0f, m_B2 = 0.0f, m_A1 = 0.0f, m_A2 = 0.0f;
    float m_X1 = 0.0f, m_X2 = 0.0f, m_Y1 = 0.0f, m_Y2 = 0.0f;
};

// Small room reverb: parallel damped combs into series allpasses, slightly detuned per channel.
class Reverb
{
public:
    Reverb(float roomSize, float damping, int channelSpread)
    {
        static constexpr int COMBS[] = {1557, 1617, 1491, 1422, 1277, 1356};
        static constexpr int ALLPASSES[] = {556, 441, 341};
        for (int length : COMBS)
        {
            m_Combs.push_back(Comb(Scaled(length + channelSpread), roomSize, damping));
        }
        for (int length : ALLPASSES)
        {
            m_Allpasses.push_back(Allpass(Scaled(length + channelSpread)));
        }
    }

    float Process(float x)
    {
        float sum = 0.0f;
        for (Comb& comb : m_Combs)
        {
            sum += comb.Process(x * 0.05f);
        }
        for (Allpass& allpass : m_Allpasses)
        {
            sum = allpass.Process(sum);
        }
        return sum;
    }

private:
    static std::size_t Scaled(int length44k)
    {
        return static_cast<std::size_t>(static_cast<float>(length44k) * SAMPLE_RATE / 44100.0f);
    }

    struct Comb
    {
        Comb(std::size_t length, float feedback, float damping)
            : m_Buffer(length, 0.0f), m_Feedback(feedback), m_Damping(damping)
        {
        }
        float Process(float x)
        {
            const float y = m_Buffer[m_Index];
            m_Filter = y * (1.0f - m_Damping) + m_Filter * m_Damping;
            m_Buffer[m_Index] = x + m_Filter * m_Feedback;
            m_Index = (m_Index + 1) % m_Buffer.size();
            return y;
        }
        std::vector<float> m_Buffer;
        float m_Feedback;
        float m_Damping;
        float m_Filter = 0.0f;
        std::size_t m_Index = 0;
    };

    struct Allpass
    {
        explicit Allpass(std::size_t length) : m_Buffer(length, 0.0f) {}
        float Process(float x)
        {
            const float delayed = m_Buffer[m_Index];
            m_Buffer[m_Index] = x + delayed * 0.5f;
            m_Index = (m_Index + 1) % m_Buffer.size();
            return delayed - x;
        }
        std::vector<float> m_Buffer;
        std::size_t m_Index = 0;
    };

    std::vector<Comb> m_Combs;
    std::vector<Allpass> m_Allpasses;
};

// Adds a reverberated copy of `sound` (mixed at `wet`); the buffer should leave room for the tail.
inline void AddReverb(Stereo& sound, float wet, float roomSize = 0.82f, float damping = 0.35f)
{
    Reverb left(roomSize, damping, 0);
    Reverb right(roomSize, damping, 23);
    for (std::size_t i = 0; i < sound.Size(); ++i)
    {
        const float mono = (sound.m_Left[i] + sound.m_Right[i]) * 0.5f;
        const float l = left.Process(mono);
        const float r = right.Process(mono);
        sound.m_Left[i] += l * wet;
        sound.m_Right[i] += r * wet;
    }
}

// Percussive envelope: a smooth rise over `attack` seconds, then an exponential decay of time constant
// `decay`.
inline float Strike(float t, float attack, float decay)
{
    if (t < 0.0f)
    {
        return 0.0f;
    }
    if (t < attack)
    {
        const float s = std::sin(0.5f * PI * t / attack);
        return s * s;
    }
    return std::exp(-(t - attack) / decay);
}

// Smooth bump rising over `rise` seconds and falling over `fall` seconds (0 outside).
inline float Swell(float t, float rise, float fall)
{
    if (t <= 0.0f || t >= rise + fall)
    {
        return 0.0f;
    }
    const float phase = t < rise ? 0.5f * t / rise : 0.5f + 0.5f * (t - rise) / fall;
    const float s = std::sin(PI * phase);
    return s * s;
}

// Brings a one-shot smoothly to exact silence over its last `seconds`.
inline void FadeOutEnd(Stereo& sound, float seconds)
{
    const std::size_t length = std::min(sound.Size(), Frames(seconds));
    for (std::size_t i = 0; i < length; ++i)
    {
        const std::size_t frame = sound.Size() - 1 - i;
        const float c = std::sin(0.5f * PI * static_cast<float>(i) / static_cast<float>(length));
        sound.m_Left[frame] *= c * c;
        sound.m_Right[frame] *= c * c;
    }
}

// Makes a loop of `loopFrames` from a render that runs `crossfade` frames longer: the extra end is faded
// into the start with equal power, which keeps uncorrelated noise at an even level across the seam.
inline Stereo CrossfadeLoop(const Stereo& render, std::size_t loopFrames, std::size_t crossfade)
{
    Stereo loop(loopFrames);
    for (std::size_t i = 0; i < loopFrames; ++i)
    {
        float l = render.m_Left[i];
        float r = render.m_Right[i];
        if (i < crossfade)
        {
            const float angle = 0.5f * PI * static_cast<float>(i) / static_cast<float>(crossfade);
            l = l * std::sin(angle) + render.m_Left[i + loopFrames] * std::cos(angle);
            r = r * std::sin(angle) + render.m_Right[i + loopFrames] * std::cos(angle);
        }
        loop.m_Left[i] = l;
        loop.m_Right[i] = r;
    }
    return loop;
}

// Wraps everything past `loopFrames` (event tails, reverb) back onto the start: exact for periodic events.
inline Stereo FoldLoop(const Stereo& render, std::size_t loopFrames)
{
    Stereo loop(loopFrames);
    for (std::size_t i = 0; i < render.Size(); ++i)
    {
        loop.m_Left[i % loopFrames] += render.m_Left[i];
        loop.m_Right[i % loopFrames] += render.m_Right[i];
    }
    return loop;
}

// Removes DC and sub-sonic drift from a one-shot (a loop keeps its own periodic content).
inline void HighPass(Stereo& sound, float frequency)
{
    Biquad left(Biquad::Kind::HighPass, frequency, 0.707f);
    Biquad right(Biquad::Kind::HighPass, frequency, 0.707f);
    for (std::size_t i = 0; i < sound.Size(); ++i)
    {
        sound.m_Left[i] = left.Process(sound.m_Left[i]);
        sound.m_Right[i] = right.Process(sound.m_Right[i]);
    }
}

inline void LowPass(Stereo& sound, float frequency, float q = 0.707f)
{
    Biquad left(Biquad::Kind::LowPass, frequency, q);
    Biquad right(Biquad::Kind::LowPass, frequency, q);
    for (std::size_t i = 0; i < sound.Size(); ++i)
    {
        sound.m_Left[i] = left.Process(sound.m_Left[i]);
        sound.m_Right[i] = right.Process(sound.m_Right[i]);
    }
}

// Low-passes a loop without a seam: the first pass only settles the filter on the loop's own end.
inline void LowPassLoop(Stereo& loop, float frequency)
{
    Biquad left(Biquad::Kind::LowPass, frequency, 0.707f);
    Biquad right(Biquad::Kind::LowPass, frequency, 0.707f);
    for (int pass = 0; pass < 2; ++pass)
    {
        for (std::size_t i = 0; i < loop.Size(); ++i)
        {
            const float l = left.Process(loop.m_Left[i]);
            const float r = right.Process(loop.m_Right[i]);
            if (pass == 1)
            {
                loop.m_Left[i] = l;
                loop.m_Right[i] = r;
            }
        }
    }
}

inline float NoteFrequency(int midiNote)
{
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

} // namespace SoundSynth
