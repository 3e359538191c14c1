/*
 * Builds the game's clips from sine oscillators and filtered noise shaped by envelopes, without
 * any recorded input. AllSounds returns a table of recipes, and a clip is rendered only when the
 * caller runs its function. One-shots shape a fixed-length buffer and fade its end. Loops render
 * noise beyond their length, let CrossfadeLoop merge the surplus, and then add parts that close by
 * themselves through whole cycles or wrapped positions. Each recipe keeps its filters and
 * fixed-seed noise generators local, so recipes share no state and can be rendered in any order.
 */
#include "Sounds.h"

#include <array>

namespace SoundSynth
{

namespace
{
// Loudness families (RMS of the whole file): short interface sounds, looping voyage effects, the thunder
// one-shot, the harbour ambiance under everything, and the two jingles.
constexpr float INTERFACE_DB = -22.0f;
// These targets average over the whole file, so a longer quiet tail lowers the measured RMS and
// makes the levelling turn the whole clip up.
constexpr float EFFECT_LOOP_DB = -26.0f;
constexpr float THUNDER_DB = -24.0f;
constexpr float AMBIANCE_DB = -27.0f;
constexpr float JINGLE_DB = -21.0f;

// A short tap with a falling pitch ("thock"), a weaker upper partial and a soft noise transient.
Stereo Tap(float length, float baseHz, float dropHz, float partialRatio, float partialGain, float clickHz,
           std::uint32_t seed)
{
    Stereo sound(Frames(length));
    Noise noise(seed);
    // The click runs noise through its own band, so its colour is set by clickHz independently of
    // the pitch of the tap.
    Biquad transient(Biquad::Kind::BandPass, clickHz, 1.2f);
    float phase = 0.0f;
    float partialPhase = 0.0f;
    for (std::size_t i = 0; i < sound.Size(); ++i)
    {
        const float t = Seconds(i);
        // The extra pitch dies away with a 12 ms time constant. ClickLow starts at 260 + 140 = 400
        // Hz and is near 311 Hz after 12 ms.
        const float frequency = baseHz + dropHz * std::exp(-t / 0.012f);
        // The phase is summed step by step because the frequency changes; multiplying the current
        // frequency by t would give a different pitch curve and bend the sweep.
        phase += TWO_PI * frequency / SAMPLE_RATE;
        // The partial needs its own phase because its ratio need not be whole, as with 2.1 in
        // ClickLow. Multiplying a wrapped phase would not work for such ratios.
        partialPhase += TWO_PI * frequency * partialRatio / SAMPLE_RATE;
        float value = std::sin(phase) * Strike(t, 0.0015f, 0.028f);
        value += partialGain * std::sin(partialPhase) * Strike(t, 0.0015f, 0.011f);
        value += 0.35f * transient.Process(noise.Next()) * Strike(t, 0.0006f, 0.004f);
        sound.Add(i, value);
    }
    FadeOutEnd(sound, 0.015f);
    return sound;
}

// The pitch climbs from 320 Hz towards 1100 Hz and passes about 813 Hz after 35 ms. The weak
// overtone reuses the doubled phase, so it follows the glide exactly.
Stereo Plop()
{
    Stereo sound(Frames(0.2f));
    float phase = 0.0f;
    for (std::size_t i = 0; i < sound.Size(); ++i)
    {
        const float t = Seconds(i);
        // A bubble: the pitch rises as the cavity closes.
        const float frequency = 320.0f + 780.0f * (1.0f - std::exp(-t / 0.035f));
        phase += TWO_PI * frequency / SAMPLE_RATE;
        const float value = (std::sin(phase) + 0.12f * std::sin(2.0f * phase)) * Strike(t, 0.003f, 0.04f);
        sound.Add(i, value);
    }
    FadeOutEnd(sound, 0.03f);
    return sound;
}

// Two noise bands sweep upwards while the pan value moves from 0.35 to 0.65, so pitch and position
// travel together.
Stereo Swipe()
{
    const float length = 0.32f;
    Stereo sound(Frames(length));
    Noise noise(41);
    Biquad band;
    Biquad air;
    for (std::size_t i = 0; i < sound.Size(); ++i)
    {
        const float t = Seconds(i);
        const float progress = t / length;
        // The power makes the sweep even in musical terms: 600 Hz at the start, about 1470 Hz
        // halfway and 3600 Hz at the end. The band above runs from 2400 to 4800 Hz in the same
        // way.
        band.Set(Biquad::Kind::BandPass, 600.0f * std::pow(6.0f, progress), 1.4f);
        air.Set(Biquad::Kind::BandPass, 2400.0f * std::pow(2.0f, progress), 0.9f);
        // Both filters get the same noise value, so the two bands are heard as one movement of air
        // rather than two separate sources.
        const float white = noise.Next();
        const float value = (band.Process(white) + 0.25f * air.Process(white)) * Swell(t, 0.11f, 0.2f);
        sound.Add(i, value, 0.35f + 0.3f * progress);
    }
    FadeOutEnd(sound, 0.01f);
    return sound;
}

// A soft mallet note: harmonic partials that decay faster the higher they are.
void AddMallet(Stereo& sound, float start, float frequency, float gain, float decay, float pan = 0.5f)
{
    static constexpr std::array<float, 4> PARTIAL_GAINS = {1.0f, 0.28f, 0.09f, 0.04f};
    const std::size_t first = Frames(start);
    // The start must not lie beyond the end of the sound, because the subtraction is unsigned and
    // would wrap to a huge length. A note that outlasts the buffer is cut there, which is why
    // callers fade the end.
    const std::size_t length = std::min(sound.Size() - first, Frames(decay * 7.0f));
    for (std::size_t i = 0; i < length; ++i)
    {
        const float t = Seconds(i);
        float value = 0.0f;
        for (std::size_t p = 0; p < PARTIAL_GAINS.size(); ++p)
        {
            const float harmonic = static_cast<float>(p + 1);
            // Harmonics rise with p, so once one is above 16 kHz the rest are too and the loop can
            // stop. A 5000 Hz note keeps three partials and drops the one at 20000 Hz.
            if (frequency * harmonic > 16000.0f)
            {
                break;
            }
            // The frequency is constant here, so the phase can come straight from t. With a decay
            // of 0.22 s the four partials get about 0.22, 0.122, 0.085 and 0.065 s.
            value += PARTIAL_GAINS[p] * std::sin(TWO_PI * frequency * harmonic * t) *
                     Strike(t, 0.004f, decay / (1.0f + 0.8f * static_cast<float>(p)));
        }
        sound.Add(first + i, value * gain, pan);
    }
}

// A warm, slowly-attacked note for the gentle motif.
void AddSoftNote(Stereo& sound, float start, float frequency, float gain, float length)
{
    const std::size_t first = Frames(start);
    // The 1.2 s beyond the note's length holds its release, between six and seven times the 0.18 s
    // constant used below. As in AddMallet, the start must lie inside the sound.
    const std::size_t frames = std::min(sound.Size() - first, Frames(length + 1.2f));
    for (std::size_t i = 0; i < frames; ++i)
    {
        const float t = Seconds(i);
        // The vibrato depth grows from zero to its full 0.2 percent over 0.3 s, which keeps the
        // attack steady.
        const float vibrato = 1.0f + 0.002f * std::sin(TWO_PI * 5.0f * t) * std::min(1.0f, t / 0.3f);
        const float phase = TWO_PI * frequency * vibrato * t;
        const float tone = std::sin(phase) + 0.22f * std::sin(2.0f * phase) + 0.06f * std::sin(3.0f * phase);
        // The release starts from the level the envelope has at t = length, so the two halves meet
        // without a jump that would click.
        const float body = t < length ? Strike(t, 0.025f, 0.9f)
                                      : Strike(length, 0.025f, 0.9f) * std::exp(-(t - length) / 0.18f);
        sound.Add(first + i, tone * body * gain);
    }
}

Stereo Validate()
{
    Stereo sound(Frames(0.75f));
    AddMallet(sound, 0.0f, NoteFrequency(79), 0.8f, 0.12f);
    AddMallet(sound, 0.085f, NoteFrequency(86), 1.0f, 0.22f);
    AddReverb(sound, 0.35f, 0.7f);
    FadeOutEnd(sound, 0.12f);
    return sound;
}

// The reverse of Plop: the pitch falls from 1500 Hz towards 700 Hz and is near 994 Hz after 10 ms.
Stereo Drop()
{
    Stereo sound(Frames(0.1f));
    float phase = 0.0f;
    for (std::size_t i = 0; i < sound.Size(); ++i)
    {
        const float t = Seconds(i);
        const float frequency = 700.0f + 800.0f * std::exp(-t / 0.01f);
        phase += TWO_PI * frequency / SAMPLE_RATE;
        sound.Add(i, std::sin(phase) * Strike(t, 0.001f, 0.018f));
    }
    FadeOutEnd(sound, 0.02f);
    return sound;
}

// Idling diesel: a 15 Hz engine cycle whose harmonics are all whole multiples of 0.5 Hz, so the tone
// repeats exactly in the 2-second loop; the mechanical noise on top is cross-faded.
Stereo Engine()
{
    const std::size_t loopFrames = Frames(2.0f);
    const std::size_t crossfade = Frames(0.3f);
    // Noise never returns to its starting value by itself, so 0.3 s more than the loop is rendered
    // for CrossfadeLoop to blend across the join.
    Stereo render(loopFrames + crossfade);
    Noise noise(8);
    Biquad clatterLeft(Biquad::Kind::BandPass, 900.0f, 0.8f);
    Biquad clatterRight(Biquad::Kind::BandPass, 900.0f, 0.8f);
    Biquad rumble(Biquad::Kind::LowPass, 220.0f, 0.707f);
    for (std::size_t i = 0; i < render.Size(); ++i)
    {
        const float t = Seconds(i);
        // The absolute sine peaks 30 times a second and the sixth power narrows each peak: half
        // height becomes about 0.016. The 0.15 added below keeps some clatter between the firings.
        const float firing = std::pow(std::abs(std::sin(PI * 30.0f * t)), 6.0f);
        // One rumble value goes to both channels and stays centred, while each channel draws its
        // own clatter for width.
        const float body = rumble.Process(noise.Next()) * 0.8f;
        render.m_Left[i] = clatterLeft.Process(noise.Next()) * (0.15f + firing) * 0.35f + body;
        render.m_Right[i] = clatterRight.Process(noise.Next()) * (0.15f + firing) * 0.35f + body;
    }
    Stereo loop = CrossfadeLoop(render, loopFrames, crossfade);

    std::array<float, 48> phases{};
    for (float& phase : phases)
    {
        // Random starting phases stop the 48 harmonics from peaking together, which would make a
        // sharp pulse and raise the peak for the same loudness.
        phase = noise.Range(0.0f, TWO_PI);
    }
    for (std::size_t i = 0; i < loopFrames; ++i)
    {
        const float t = Seconds(i);
        float tone = 0.0f;
        // Counting from 1 matters because k is both the harmonic number and a divisor. The series
        // covers 15 to 720 Hz, and each harmonic completes 30 * k whole cycles in the 2 seconds.
        for (std::size_t k = 1; k <= phases.size(); ++k)
        {
            const float frequency = 15.0f * static_cast<float>(k);
            // Firing at 30 Hz dominates; the odd half-orders give the uneven diesel beat.
            const float weight = (k % 2 == 0 ? 1.0f : 0.45f) / std::pow(static_cast<float>(k), 0.9f);
            // The harmonics are halved at 500 Hz and down to about a third at 720 Hz, on top of
            // the weight that already falls with k.
            const float rollOff = 1.0f / (1.0f + std::pow(frequency / 500.0f, 2.0f));
            tone += weight * rollOff * std::sin(TWO_PI * frequency * t + phases[k - 1]);
        }
        // One and three whole cycles fit in the loop, so the wobble closes too. It is applied
        // after the crossfade, so noise and tone sway together.
        const float wobble = 1.0f + 0.06f * std::sin(TWO_PI * 0.5f * t) + 0.04f * std::sin(TWO_PI * 1.5f * t);
        loop.m_Left[i] = (loop.m_Left[i] + tone * 0.6f) * wobble;
        loop.m_Right[i] = (loop.m_Right[i] + tone * 0.6f) * wobble;
    }
    // A filter started from silence would bend the first samples and leave a step at the join, so
    // looped buffers go through the loop variant.
    LowPassLoop(loop, 3000.0f);
    return loop;
}

// Distant thunder: a soft crack, then a rolling rumble of several swells.
Stereo Thunder()
{
    Stereo sound(Frames(4.5f));
    Noise noise(9);
    Biquad crackLeft(Biquad::Kind::BandPass, 1200.0f, 0.6f);
    Biquad crackRight(Biquad::Kind::BandPass, 1100.0f, 0.6f);
    Biquad lowLeft(Biquad::Kind::LowPass, 160.0f, 0.8f);
    Biquad lowRight(Biquad::Kind::LowPass, 150.0f, 0.8f);
    Biquad midLeft(Biquad::Kind::LowPass, 450.0f, 0.707f);
    Biquad midRight(Biquad::Kind::LowPass, 420.0f, 0.707f);
    // Each channel sums noise into a slow wander. The factor 0.995 leaks old values away over
    // roughly 200 samples, so the sum cannot drift off without limit.
    float brownLeft = 0.0f;
    float brownRight = 0.0f;
    struct Roll
    {
        float m_Start, m_Rise, m_Fall, m_Gain;
    };
    // Later rolls are weaker. For the last one, start, rise and fall add up to 2.9 + 0.4 + 1.2 =
    // 4.5 s, the length of the clip, so moving it later needs a longer buffer.
    static constexpr std::array<Roll, 5> ROLLS = {{{0.05f, 0.12f, 0.9f, 1.0f},
                                                   {0.55f, 0.25f, 1.2f, 0.8f},
                                                   {1.3f, 0.3f, 1.4f, 0.6f},
                                                   {2.1f, 0.35f, 1.5f, 0.4f},
                                                   {2.9f, 0.4f, 1.2f, 0.22f}}};
    for (std::size_t i = 0; i < sound.Size(); ++i)
    {
        const float t = Seconds(i);
        brownLeft = brownLeft * 0.995f + noise.Next() * 0.1f;
        brownRight = brownRight * 0.995f + noise.Next() * 0.1f;
        float roll = 0.0f;
        for (const Roll& r : ROLLS)
        {
            // Local time is negative before a roll begins, so this sum relies on Swell giving
            // nothing there. The crack below relies on Strike in the same way until 40 ms.
            roll += r.m_Gain * Swell(t - r.m_Start, r.m_Rise, r.m_Fall);
        }
        const float crack = Strike(t - 0.04f, 0.008f, 0.09f) * 0.5f;
        sound.m_Left[i] = lowLeft.Process(brownLeft) * 3.0f * roll +
                          midLeft.Process(noise.Next()) * 1.4f * roll +
                          crackLeft.Process(noise.Next()) * crack;
        sound.m_Right[i] = lowRight.Process(brownRight) * 3.0f * roll +
                           midRight.Process(noise.Next()) * 1.4f * roll +
                           crackRight.Process(noise.Next()) * crack;
    }
    // The summed noise holds content too low to hear that would still use up peak level. Filtering
    // comes before the fade, so the fade has the last word on how the clip ends.
    HighPass(sound, 28.0f);
    FadeOutEnd(sound, 0.6f);
    return sound;
}

// A tiny bubble or drop: a short sine chirp, added with wrap-around so that loops stay seamless.
void AddBlip(Stereo& sound, float start, float fromHz, float toHz, float decay, float gain, float pan)
{
    const std::size_t first = Frames(start);
    const std::size_t length = Frames(decay * 6.0f);
    float phase = 0.0f;
    for (std::size_t i = 0; i < length; ++i)
    {
        const float t = Seconds(i);
        // The pitch starts at fromHz and settles on toHz, so the same code serves rising gurgles
        // and falling drops.
        const float frequency = toHz + (fromHz - toHz) * std::exp(-t / (decay * 0.6f));
        phase += TWO_PI * frequency / SAMPLE_RATE;
        // A 9 ms blip lasts 54 ms; started at 3.99 s in a 4-second loop, its last 44 ms land at
        // the beginning. The sound must not be empty, because its size is the divisor.
        sound.Add((first + i) % sound.Size(), std::sin(phase) * Strike(t, 0.0015f, decay) * gain, pan);
    }
}

// Water lapping along the hull: low noise in swells whose periods divide the 6-second loop, with a few
// gurgles.
Stereo Water()
{
    const float loopSeconds = 6.0f;
    const std::size_t loopFrames = Frames(loopSeconds);
    const std::size_t crossfade = Frames(0.5f);
    Stereo render(loopFrames + crossfade);
    Noise noise(10);
    Biquad lowLeft, lowRight, splashLeft, splashRight;
    for (std::size_t i = 0; i < render.Size(); ++i)
    {
        const float t = Seconds(i);
        // The weights keep lap between 0 and 1, and periods of 3 and 2 s give two and three full
        // cycles in the loop. Any new period must also divide 6 seconds.
        const float lap =
            0.5f + 0.3f * std::sin(TWO_PI * t / 3.0f) + 0.2f * std::sin(TWO_PI * t / 2.0f + 1.0f);
        const float cutoff = 350.0f + 500.0f * lap;
        lowLeft.Set(Biquad::Kind::LowPass, cutoff, 0.9f);
        // The right channel has its own noise and a cutoff 7 percent higher, so the sides differ
        // without drifting apart.
        lowRight.Set(Biquad::Kind::LowPass, cutoff * 1.07f, 0.9f);
        splashLeft.Set(Biquad::Kind::BandPass, 1400.0f + 600.0f * lap, 1.0f);
        splashRight.Set(Biquad::Kind::BandPass, 1500.0f + 600.0f * lap, 1.0f);
        // Splashes appear only when lap is above 0.55 and grow with the square: nothing at 0.55,
        // about 0.5 at the crest.
        const float splash = std::pow(std::max(0.0f, lap - 0.55f), 2.0f) * 2.5f;
        render.m_Left[i] = lowLeft.Process(noise.Next()) * lap + splashLeft.Process(noise.Next()) * splash;
        render.m_Right[i] = lowRight.Process(noise.Next()) * lap + splashRight.Process(noise.Next()) * splash;
    }
    Stereo loop = CrossfadeLoop(render, loopFrames, crossfade);
    // The gurgles have their own generator, so changing the length of the noise bed does not move
    // them. They are added after the crossfade, which would otherwise fade any that fell near the
    // join.
    Noise events(110);
    for (int k = 0; k < 14; ++k)
    {
        // Each gurgle rises to between 1.6 and 2.4 times its starting pitch; for example, 400 Hz
        // with a factor of 2 ends near 800 Hz.
        const float from = events.Range(250.0f, 600.0f);
        AddBlip(loop, events.Range(0.0f, loopSeconds), from, from * events.Range(1.6f, 2.4f),
                events.Range(0.012f, 0.025f), events.Range(0.03f, 0.07f), events.Range(0.2f, 0.8f));
    }
    return loop;
}

// Steady rain: a bed of filtered noise and hundreds of tiny droplets placed around the 4-second loop.
Stereo Rain()
{
    const float loopSeconds = 4.0f;
    const std::size_t loopFrames = Frames(loopSeconds);
    const std::size_t crossfade = Frames(0.4f);
    Stereo render(loopFrames + crossfade);
    Noise noise(11);
    Biquad highLeft(Biquad::Kind::HighPass, 600.0f, 0.707f);
    Biquad highRight(Biquad::Kind::HighPass, 600.0f, 0.707f);
    Biquad lowLeft(Biquad::Kind::LowPass, 5500.0f, 0.707f);
    Biquad lowRight(Biquad::Kind::LowPass, 5500.0f, 0.707f);
    for (std::size_t i = 0; i < render.Size(); ++i)
    {
        // High-pass and low-pass in series leave a band from about 600 to 5500 Hz, with separate
        // noise and filters for each side.
        render.m_Left[i] = lowLeft.Process(highLeft.Process(noise.Next())) * 0.35f;
        render.m_Right[i] = lowRight.Process(highRight.Process(noise.Next())) * 0.35f;
    }
    Stereo loop = CrossfadeLoop(render, loopFrames, crossfade);

    Noise events(111);
    // 900 droplets over 4 seconds average 225 a second, dense enough to blur into a texture.
    for (int k = 0; k < 900; ++k)
    {
        const std::size_t first = Frames(events.Range(0.0f, loopSeconds));
        const float decay = events.Range(0.0008f, 0.003f);
        const float gain = events.Range(0.05f, 0.25f);
        const float pan = events.Range(0.05f, 0.95f);
        // A new filter for each droplet starts at rest, so no ringing carries over from the
        // previous one.
        Biquad tone(Biquad::Kind::BandPass, events.Range(1800.0f, 6500.0f), 2.0f);
        for (std::size_t i = 0; i < Frames(decay * 8.0f); ++i)
        {
            const float value =
                tone.Process(events.Next()) * Strike(Seconds(i), 0.0003f, decay) * gain * 3.0f;
            // Wrapping the index carries a droplet that starts near the end over to the beginning,
            // so the join has no gap in the rain.
            loop.Add((first + i) % loopFrames, value, pan);
        }
    }
    for (int k = 0; k < 24; ++k)
    {
        // These larger drops fall to 0.7 of their starting pitch, where the gurgles in Water rise.
        const float from = events.Range(1500.0f, 3000.0f);
        AddBlip(loop, events.Range(0.0f, loopSeconds), from, from * 0.7f, events.Range(0.004f, 0.009f),
                events.Range(0.04f, 0.09f), events.Range(0.1f, 0.9f));
    }
    // Running last, this softens bed, droplets and blips alike.
    LowPassLoop(loop, 9000.0f);
    return loop;
}

// Gusting wind: a resonant band of noise whose centre and level drift with periods dividing the 8-second
// loop, over a low body.
Stereo Wind()
{
    const float loopSeconds = 8.0f;
    const std::size_t loopFrames = Frames(loopSeconds);
    const std::size_t crossfade = Frames(0.8f);
    Stereo render(loopFrames + crossfade);
    Noise noise(12);
    Biquad bandLeft, bandRight;
    Biquad bodyLeft(Biquad::Kind::LowPass, 280.0f, 0.707f);
    Biquad bodyRight(Biquad::Kind::LowPass, 300.0f, 0.707f);
    for (std::size_t i = 0; i < render.Size(); ++i)
    {
        const float t = Seconds(i);
        // The weights limit drift to 0.9 octave either way, so the left band stays within about
        // 279 to 970 Hz. The periods of 8 and 4 s close in the loop.
        const float drift = 0.6f * std::sin(TWO_PI * t / 8.0f) + 0.3f * std::sin(TWO_PI * t / 4.0f + 0.7f);
        // The level stays between 0.3 and 1, so the wind never dies out. The second term makes
        // three full cycles in 8 seconds.
        const float gust = 0.65f + 0.22f * std::sin(TWO_PI * t / 8.0f + 0.3f) +
                           0.13f * std::sin(TWO_PI * t * 3.0f / 8.0f + 2.0f);
        bandLeft.Set(Biquad::Kind::BandPass, 520.0f * std::pow(2.0f, drift), 2.5f);
        // Scaling the drift by 0.9 lets the two sides part slightly at the extremes and meet again
        // in the middle.
        bandRight.Set(Biquad::Kind::BandPass, 560.0f * std::pow(2.0f, drift * 0.9f), 2.5f);
        render.m_Left[i] =
            (bandLeft.Process(noise.Next()) * 1.2f + bodyLeft.Process(noise.Next()) * 0.6f) * gust;
        render.m_Right[i] =
            (bandRight.Process(noise.Next()) * 1.2f + bodyRight.Process(noise.Next()) * 0.6f) * gust;
    }
    return CrossfadeLoop(render, loopFrames, crossfade);
}

// A gull call far away: a few falling "kee-ow" cries with a little vibrato.
void AddGull(Stereo& sound, float start, float pitch, float pan, float gain, int cries, Noise& noise)
{
    float at = start;
    for (int c = 0; c < cries; ++c)
    {
        // The generator is passed by reference, so successive calls continue its sequence and get
        // different cry lengths and gaps.
        const float length = noise.Range(0.22f, 0.32f);
        const std::size_t first = Frames(at);
        float phase = 0.0f;
        for (std::size_t i = 0; i < Frames(length); ++i)
        {
            const float t = Seconds(i);
            const float progress = t / length;
            // The pitch scoops from 0.8 to 1 in the first 15 percent, then falls to 0.728. Both
            // branches give 1 where they meet. A 1650 Hz gull goes from 1320 up to 1650 and down
            // to about 1201 Hz.
            const float glide =
                progress < 0.15f ? 0.8f + 0.2f * progress / 0.15f : 1.0f - 0.32f * (progress - 0.15f);
            const float frequency = pitch * glide * (1.0f + 0.015f * std::sin(TWO_PI * 24.0f * t));
            phase += TWO_PI * frequency / SAMPLE_RATE;
            const float tone =
                std::sin(phase) + 0.35f * std::sin(2.0f * phase) + 0.12f * std::sin(3.0f * phase);
            // No limit is applied to the index here, so the caller must leave room: three cries
            // can take up to 1.28 s.
            sound.Add(first + i, tone * Swell(t, length * 0.2f, length * 0.8f) * gain, pan);
        }
        at += length + noise.Range(0.08f, 0.16f);
    }
}

// A buoy bell: inharmonic partials with long decays.
void AddBell(Stereo& sound, float start, float frequency, float gain, float pan)
{
    struct Partial
    {
        float m_Ratio, m_Gain, m_Decay;
    };
    // Ratios are relative to the given frequency. The partial an octave below rings longest and
    // the highest fades first, so the tone darkens as it dies.
    static constexpr std::array<Partial, 6> PARTIALS = {{{0.5f, 0.5f, 3.2f},
                                                         {1.0f, 1.0f, 2.4f},
                                                         {1.19f, 0.45f, 1.8f},
                                                         {1.5f, 0.3f, 1.4f},
                                                         {2.0f, 0.35f, 1.0f},
                                                         {2.74f, 0.12f, 0.6f}}};
    const std::size_t first = Frames(start);
    // Eight seconds is 2.5 times the longest decay, and the second test also stops the bell at the
    // end of the buffer.
    for (std::size_t i = 0; i < Frames(8.0f) && first + i < sound.Size(); ++i)
    {
        const float t = Seconds(i);
        float value = 0.0f;
        for (const Partial& p : PARTIALS)
        {
            value += p.m_Gain * std::sin(TWO_PI * frequency * p.m_Ratio * t) * Strike(t, 0.003f, p.m_Decay);
        }
        sound.Add(first + i, value * gain, pan);
    }
}

// A calm harbour: soft waves breaking every few seconds, a gentle breeze, gulls and a buoy bell far off.
// Everything periodic divides the 24-second loop; events and reverb tails wrap around it.
Stereo Ambiance()
{
    const float loopSeconds = 24.0f;
    const std::size_t loopFrames = Frames(loopSeconds);
    const std::size_t crossfade = Frames(1.5f);
    Stereo render(loopFrames + crossfade);
    Noise noise(13);
    struct Wave
    {
        float m_Start, m_Rise, m_Fall, m_Gain;
    };
    // The last wave runs until 19.4 + 2.3 + 3.4 = 25.1 s, beyond the 24-second loop, which the
    // wrapped local time below allows for.
    static constexpr std::array<Wave, 5> WAVES = {{{0.0f, 2.2f, 3.2f, 1.0f},
                                                   {5.1f, 1.8f, 3.0f, 0.8f},
                                                   {9.8f, 2.4f, 3.6f, 1.0f},
                                                   {15.2f, 2.0f, 3.0f, 0.7f},
                                                   {19.4f, 2.3f, 3.4f, 0.9f}}};
    Biquad waveLeft, waveRight, foamLeft, foamRight, breezeLeft, breezeRight;
    for (std::size_t i = 0; i < render.Size(); ++i)
    {
        const float t = Seconds(i);
        float swell = 0.3f;
        for (const Wave& wave : WAVES)
        {
            // Adding the loop length keeps the argument of fmod positive. At t = 1 the wave that
            // started at 19.4 has a local time of 5.6 s, so it is still ending as the loop begins
            // again.
            const float local = std::fmod(t - wave.m_Start + loopSeconds, loopSeconds);
            swell += wave.m_Gain * Swell(local, wave.m_Rise, wave.m_Fall);
        }
        waveLeft.Set(Biquad::Kind::LowPass, 300.0f + 700.0f * swell, 0.8f);
        waveRight.Set(Biquad::Kind::LowPass, 320.0f + 680.0f * swell, 0.8f);
        foamLeft.Set(Biquad::Kind::BandPass, 2500.0f + 1500.0f * swell, 0.8f);
        foamRight.Set(Biquad::Kind::BandPass, 2700.0f + 1400.0f * swell, 0.8f);
        // Periods of 12 and 8 s make two and three full cycles in the loop.
        const float drift = std::sin(TWO_PI * t / 12.0f) * 0.5f + std::sin(TWO_PI * t / 8.0f + 1.3f) * 0.3f;
        breezeLeft.Set(Biquad::Kind::BandPass, 420.0f * std::pow(2.0f, drift), 1.8f);
        breezeRight.Set(Biquad::Kind::BandPass, 450.0f * std::pow(2.0f, drift), 1.8f);
        // Squaring ties the foam to the crests: at the resting swell of 0.3 it is about 0.016, at
        // 1.3 about 0.3.
        const float foam = 0.18f * swell * swell;
        const float breeze = 0.18f * (0.7f + 0.3f * std::sin(TWO_PI * t / 24.0f));
        render.m_Left[i] = waveLeft.Process(noise.Next()) * swell + foamLeft.Process(noise.Next()) * foam +
                           breezeLeft.Process(noise.Next()) * breeze;
        render.m_Right[i] = waveRight.Process(noise.Next()) * swell + foamRight.Process(noise.Next()) * foam +
                            breezeRight.Process(noise.Next()) * breeze;
    }
    Stereo loop = CrossfadeLoop(render, loopFrames, crossfade);

    // Far-off events: rendered with room for their tails, reverberated, then folded onto the loop.
    Stereo distant(loopFrames + Frames(9.0f));
    Noise events(131);
    AddGull(distant, 3.4f, 1650.0f, 0.25f, 0.08f, 3, events);
    AddGull(distant, 13.6f, 1800.0f, 0.75f, 0.07f, 2, events);
    AddGull(distant, 18.2f, 1550.0f, 0.4f, 0.06f, 3, events);
    AddBell(distant, 7.5f, NoteFrequency(67), 0.08f, 0.62f);
    // This bell rings until 27.5 s, past the loop's end, and leaves 5.5 s of the buffer for its
    // reverb tail.
    AddBell(distant, 19.5f, NoteFrequency(67), 0.065f, 0.58f);
    // The plain filter fits here because this buffer starts in silence and is not a loop yet.
    // Losing the highs makes the events sound distant.
    LowPass(distant, 3500.0f);
    AddReverb(distant, 0.6f, 0.86f, 0.45f);
    // Folding must follow the reverb, so that tails beyond 24 seconds are laid over the start of
    // the loop instead of being cut off.
    loop.Mix(FoldLoop(distant, loopFrames), 1.0f);
    LowPassLoop(loop, 7000.0f);
    return loop;
}

Stereo Win()
{
    Stereo sound(Frames(2.4f));
    // C major arpeggio up to a ringing chord, with a sparkle on top.
    static constexpr std::array<int, 4> RUN = {72, 76, 79, 84};
    // The four notes start 90 ms apart, the last at 0.27 s, while the pan value steps from 0.35 to
    // 0.65. The chord follows at 0.38 s.
    for (std::size_t k = 0; k < RUN.size(); ++k)
    {
        AddMallet(sound, 0.09f * static_cast<float>(k), NoteFrequency(RUN[k]), 0.55f, 0.25f,
                  0.35f + 0.1f * static_cast<float>(k));
    }
    // These notes ask for 0.8 * 7 = 5.6 s but get about 2 s, so the fade at the end is what closes
    // the chord.
    AddMallet(sound, 0.38f, NoteFrequency(84), 0.5f, 0.8f, 0.45f);
    AddMallet(sound, 0.38f, NoteFrequency(88), 0.38f, 0.8f, 0.55f);
    AddMallet(sound, 0.38f, NoteFrequency(91), 0.32f, 0.8f, 0.5f);
    AddMallet(sound, 0.52f, NoteFrequency(96), 0.14f, 0.5f, 0.7f);
    AddMallet(sound, 0.6f, NoteFrequency(100), 0.1f, 0.4f, 0.3f);
    AddReverb(sound, 0.45f);
    HighPass(sound, 60.0f);
    FadeOutEnd(sound, 0.4f);
    return sound;
}

// Each of the first three notes is held for 0.26 s while the next starts after 0.3 s, so its
// release overlaps the next note and the line sounds joined. The last release would run to 2.8 s
// and is cut at 2.6 s, under the final fade.
Stereo Lose()
{
    Stereo sound(Frames(2.6f));
    // A gentle fall: A4, G4, E4, then C4 held a little longer.
    AddSoftNote(sound, 0.0f, NoteFrequency(69), 0.5f, 0.26f);
    AddSoftNote(sound, 0.3f, NoteFrequency(67), 0.5f, 0.26f);
    AddSoftNote(sound, 0.6f, NoteFrequency(64), 0.5f, 0.26f);
    AddSoftNote(sound, 0.9f, NoteFrequency(60), 0.55f, 0.7f);
    AddReverb(sound, 0.4f);
    HighPass(sound, 60.0f);
    FadeOutEnd(sound, 0.5f);
    return sound;
}
} // namespace

// A row gives the name, the loudness target, a flag that is true for the five clips built as
// loops, and the render function. The name also becomes the file name, so a duplicate would
// overwrite the earlier clip. Taps are wrapped in lambdas because they differ only in their
// arguments.
std::vector<SoundRecipe> AllSounds()
{
    return {
        {"ClickLow", INTERFACE_DB, false,
         []
         {
             return Tap(0.14f, 260.0f, 140.0f, 2.1f, 0.25f, 1800.0f, 1);
         }},
        {"ClickMedium", INTERFACE_DB, false,
         []
         {
             return Tap(0.12f, 560.0f, 220.0f, 2.4f, 0.3f, 3200.0f, 2);
         }},
        {"Plop", INTERFACE_DB, false, Plop},
        {"Swipe", INTERFACE_DB, false, Swipe},
        {"ClickDefault", INTERFACE_DB, false,
         []
         {
             return Tap(0.1f, 400.0f, 160.0f, 2.0f, 0.2f, 2500.0f, 5);
         }},
        {"Validate", INTERFACE_DB, false, Validate},
        {"Drop", INTERFACE_DB, false, Drop},
        {"Engine", EFFECT_LOOP_DB, true, Engine},
        {"Thunder", THUNDER_DB, false, Thunder},
        {"Water", EFFECT_LOOP_DB, true, Water},
        {"Rain", EFFECT_LOOP_DB, true, Rain},
        {"Wind", EFFECT_LOOP_DB, true, Wind},
        {"Ambiance", AMBIANCE_DB, true, Ambiance},
        {"Win", JINGLE_DB, false, Win},
        {"Lose", JINGLE_DB, false, Lose},
    };
}

} // namespace SoundSynth
