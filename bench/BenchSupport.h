#pragma once

#include "engine/Core/Scene.h"
#include "engine/Platform/FrameDriver.h"
#include "engine/Platform/PlatformError.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace BenchSupport
{

// An offscreen target of `width` x `height`; null, with the benchmark skipped, where none can be opened.
inline std::unique_ptr<Engine::FrameDriver> OpenOffscreenTarget(benchmark::State& state, int width,
                                                                int height)
{
    Engine::WindowOptions options;
    options.m_Width = width;
    options.m_Height = height;
    options.m_Headless = true;
    try
    {
        auto frame = std::make_unique<Engine::FrameDriver>(options);
        // TIDEWAKE_BENCH_DISCARD=1: every frame is drawn with the rasterizer discarding, so the figure is the
        // frame's cost without its pixels (the game's and the baseline's alike).
        if (const char* discard = std::getenv("TIDEWAKE_BENCH_DISCARD");
            discard != nullptr && *discard == '1')
        {
            frame->SetDrawsPixels(false);
            state.counters["discarding"] = 1;
        }
        return frame;
    }
    catch (const Engine::PlatformError& error)
    {
        state.SkipWithError(error.what());
        return nullptr;
    }
}

// A screen full of labels: 120 texts of mixed lengths with inline sprites, as a shop or a list shows.
inline void BuildLabels(Engine::Scene& scene)
{
    auto& root = scene.CreateGameObject("Canvas");
    root.AddComponent<Engine::UI::RectTransform>();
    root.AddComponent<Engine::UI::Canvas>();
    for (int i = 0; i < 120; ++i)
    {
        auto& object = scene.CreateGameObject("Label" + std::to_string(i), &root);
        auto& rect = object.AddComponent<Engine::UI::RectTransform>();
        rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect.m_Pivot = {0.0f, 1.0f};
        rect.m_AnchoredPosition = {static_cast<float>(48 + (i % 2) * 500), -static_cast<float>(16 * (i / 2))};
        rect.m_SizeDelta = {480.0f, 120.0f};
        auto& text = object.AddComponent<Engine::UI::Text>();
        text.m_Text = "Voyage " + std::to_string(i) + ": repair the hull for " + std::to_string(100 * i) +
                      " <sprite name=\"Coin\"> before leaving";
        text.m_FontSize = 32.0f;
        text.m_AutoSize = i % 3 == 0;
    }
    scene.Activate();
}

// Times each iteration of a benchmark by hand and reports the mean, the median and the 90th percentile
// in milliseconds, so that the tail a player feels is in the figures and not only the average.
class FrameTimes
{
public:
    using Clock = std::chrono::steady_clock;

    void Start()
    {
        m_Begin = Clock::now();
        m_CpuBegin = ProcessCpuSeconds();
    }
    // Records the time since Start and returns it in seconds.
    double Stop()
    {
        const double seconds = std::chrono::duration<double>(Clock::now() - m_Begin).count();
        m_Milliseconds.push_back(seconds * 1000.0);
        m_CpuSeconds += ProcessCpuSeconds() - m_CpuBegin;
        return seconds;
    }
    // The same, as the iteration's time of a benchmark with manual timing.
    void Stop(benchmark::State& state) { state.SetIterationTime(Stop()); }
    // The value at `fraction` of the sorted times, in milliseconds.
    double Percentile(double fraction) const
    {
        if (m_Milliseconds.empty())
        {
            return 0.0;
        }
        std::vector<double> sorted = m_Milliseconds;
        std::sort(sorted.begin(), sorted.end());
        const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
        return sorted[std::min(index, sorted.size() - 1)];
    }

    void Report(benchmark::State& state)
    {
        if (m_Milliseconds.empty())
        {
            return;
        }
        std::vector<double> sorted = m_Milliseconds;
        std::sort(sorted.begin(), sorted.end());
        double sum = 0.0;
        for (const double value : sorted)
        {
            sum += value;
        }
        const auto at = [&](double fraction)
        {
            const auto index =
                static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
            return sorted[std::min(index, sorted.size() - 1)];
        };
        state.counters["mean_ms"] = sum / static_cast<double>(sorted.size());
        state.counters["p50_ms"] = at(0.5);
        state.counters["p90_ms"] = at(0.9);
        state.counters["p99_ms"] = at(0.99);
        state.counters["max_ms"] = sorted.back();
        // Every thread of the process, the rasterizer's too: the work a frame costs whatever the load.
        state.counters["cpu_ms"] = m_CpuSeconds * 1000.0 / static_cast<double>(sorted.size());
    }

private:
    static double ProcessCpuSeconds()
    {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    Clock::time_point m_Begin;
    double m_CpuBegin = 0.0;
    double m_CpuSeconds = 0.0;
    std::vector<double> m_Milliseconds;
};

} // namespace BenchSupport
