/*
 * Measures what the interface costs at separate stages: laying out text, rasterizing pictures,
 * building a draw list, and drawing whole frames offscreen. Setup sits before each timed loop, so
 * opening targets and building scenes stay out of the result, and values go through DoNotOptimize
 * so that the compiler cannot drop the work. The offscreen benchmarks hang a UIRenderer on a
 * headless FrameDriver as its overlay, render, and read a pixel back.
 */
#include "app/ScreenStage.h"
#include "bench/BenchSupport.h"
#include "engine/Core/Scene.h"
#include "engine/Platform/FrameDriver.h"
#include "engine/Platform/Window.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/SpriteLibrary.h"
#include "engine/UI/Text.h"
#include "engine/UI/TextLayout.h"
#include "engine/UI/UIDrawList.h"
#include "engine/UI/UIRenderer.h"
#include "game/Interfaces/Kit/StyleSheet.h"
#include "game/Interfaces/Kit/WeatherPictograms.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>

namespace
{
void BM_TextLayoutScreenOfLabels(benchmark::State& state)
{
    Engine::UI::TextLayout::Settings settings;
    settings.m_BoxSize = {480.0f, 120.0f};
    // Runs on across iterations while label starts again at 0, so no text comes twice: the second
    // pass opens with "Voyage 0: repair the hull for 120".
    int i = 0;
    for (auto _ : state)
    {
        // A fresh text every time: what a screen costs when all its labels change.
        for (int label = 0; label < 120; ++label)
        {
            settings.m_Text = "Voyage " + std::to_string(label) + ": repair the hull for " +
                              std::to_string(i++) + " <sprite name=\"Coin\"> before leaving";
            // Labels 0, 3, 6 and so on are auto-sized, 40 of the 120, so the time mixes both kinds
            // of layout.
            settings.m_AutoSize = label % 3 == 0;
            benchmark::DoNotOptimize(Engine::UI::TextLayout::Build(settings));
        }
    }
}
BENCHMARK(BM_TextLayoutScreenOfLabels)->Unit(benchmark::kMillisecond);

// Every weather and wind picture drawn once at a size not drawn before (the library keeps each size it
// drew): what the forecast or the weather panel costs the first time it shows at a new size.
void BM_WeatherPictogramsFirstDraw(benchmark::State& state)
{
    Brelto::Tidewake::Interfaces::StyleSheet::Install();
    auto& sprites = Engine::UI::SpriteLibrary::Instance();
    int size = 96;
    for (auto _ : state)
    {
        for (const auto& name : Brelto::Tidewake::Interfaces::WeatherPictograms::Names())
        {
            benchmark::DoNotOptimize(sprites.Rasterize(name, size));
        }
        // Without a new size the library would answer from what it kept. Sixteen iterations
        // starting at 96 draw the sizes 96 to 111.
        ++size;
    }
}
// The count is fixed because the size grows with each iteration: a count chosen by elapsed time
// would have faster machines draw larger pictures, and the means could not be compared.
BENCHMARK(BM_WeatherPictogramsFirstDraw)->Iterations(16)->Unit(benchmark::kMillisecond);

void BM_DrawListScreenOfLabels(benchmark::State& state)
{
    // No window is opened here, so the screen size is set by hand before the labels are built.
    Engine::UI::Canvas::SetScreenSize({1080.0f, 1920.0f});
    Engine::Scene scene;
    BenchSupport::BuildLabels(scene);
    Engine::UI::UIDrawList list;
    for (auto _ : state)
    {
        // The same list is rebuilt from an unchanging scene, so this is mostly the cost of a
        // repeated build, not of a first one.
        list.Build(scene);
        benchmark::DoNotOptimize(list.CommandCount());
    }
}
BENCHMARK(BM_DrawListScreenOfLabels)->Unit(benchmark::kMillisecond);

void BM_DrawScreenOfLabelsOffscreen(benchmark::State& state)
{
    if (!Engine::Window::CanOpenHeadlessDisplay())
    {
        // SkipWithError only marks the run; the return is what leaves the function before a window
        // is opened.
        state.SkipWithError("no headless display");
        return;
    }
    Engine::WindowOptions options;
    options.m_Width = 1080;
    options.m_Height = 1920;
    options.m_Headless = true;
    Engine::FrameDriver frame(options);
    Engine::UI::UIRenderer renderer;
    Engine::Scene scene;
    BenchSupport::BuildLabels(scene);
    frame.SetOverlay([&](glm::ivec2 size) { renderer.Draw(scene, size); });
    for (auto _ : state)
    {
        // Null stands in place of a scene, so the labels reach the frame through the overlay.
        frame.Render(nullptr);
        // Waits for the GPU, so the time is the frame's, not the time to queue it.
        benchmark::DoNotOptimize(frame.ReadFramePixels().GetPixel(540, 960));
    }
    state.counters["draw_calls"] = renderer.DrawCallCount();
}
// Three repetitions of 30 frames, reported as aggregates such as the mean and median instead of
// one by one.
BENCHMARK(BM_DrawScreenOfLabelsOffscreen)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
} // namespace

namespace
{
void BM_DrawGalleryWidgetsOffscreen(benchmark::State& state)
{
    if (!Engine::Window::CanOpenHeadlessDisplay())
    {
        state.SkipWithError("no headless display");
        return;
    }
    Engine::WindowOptions options;
    options.m_Width = 1080;
    options.m_Height = 1920;
    options.m_Headless = true;
    Engine::FrameDriver frame(options);
    Engine::UI::UIRenderer renderer;
    // The random suffix keeps repetitions and parallel runs from sharing a data folder.
    Tidewake::App::ScreenStage stage(frame,
                                     std::filesystem::temp_directory_path() /
                                         ("tidewake-bench-gallery-" + std::to_string(std::random_device()())),
                                     std::filesystem::path(TIDEWAKE_BINARY_DIR) / "assets", "en");
    stage.ShowGallery(Brelto::Tidewake::Interfaces::GalleryCanvas::Page::Widgets);
    // The scene is asked of the stage on every draw instead of being captured once.
    frame.SetOverlay([&](glm::ivec2 size) { renderer.Draw(stage.Scene(), size); });
    for (auto _ : state)
    {
        frame.Render(nullptr);
        benchmark::DoNotOptimize(frame.ReadFramePixels().GetPixel(540, 960));
    }
    state.counters["draw_calls"] = renderer.DrawCallCount();
}
BENCHMARK(BM_DrawGalleryWidgetsOffscreen)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
} // namespace
