#pragma once

#include <optional>

namespace Engine
{

// Frame timing. The application advances it once per frame; with a fixed frame delta (deterministic runs)
// every frame lasts exactly that long whatever the wall clock says.
class Time
{
public:
    static float DeltaTime() { return s_DeltaTime; }
    // Seconds of game time since the start, as of the beginning of the current frame.
    static float TimeSinceStart() { return static_cast<float>(s_Time); }
    static double TimeSinceStartPrecise() { return s_Time; }
    static int FrameCount() { return s_FrameCount; }
    static float FixedDeltaTime() { return s_FixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds) { s_FixedDeltaTime = seconds; }

    static void SetFixedFrameDelta(std::optional<float> seconds) { s_FixedFrameDelta = seconds; }
    static std::optional<float> FixedFrameDelta() { return s_FixedFrameDelta; }

    // Starts a new frame that lasted `realSeconds` of wall time; returns the number of physics steps due.
    static int BeginFrame(float realSeconds);
    static void Reset();

    // The frame's delta replaced for as long as it lives: a simulation that runs several steps inside
    // one frame (a voyage caught up after the game was away) gives each step its own length.
    class StepScope
    {
    public:
        explicit StepScope(float seconds) : m_Saved(s_DeltaTime) { s_DeltaTime = seconds; }
        ~StepScope() { s_DeltaTime = m_Saved; }
        StepScope(const StepScope&) = delete;
        StepScope& operator=(const StepScope&) = delete;

    private:
        float m_Saved;
    };

private:
    static inline float s_DeltaTime = 0.0f;
    static inline double s_Time = 0.0;
    static inline double s_FixedAccumulator = 0.0;
    static inline int s_FrameCount = 0;
    static inline float s_FixedDeltaTime = 0.02f;
    static inline float s_MaximumDeltaTime = 1.0f / 3.0f;
    static inline std::optional<float> s_FixedFrameDelta;
};

} // namespace Engine
