#include "engine/Render/Image.h"
#include "game/Earth/CoastDetail.h"
#include "game/Gameplay/SateliteController.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace
{

using Brelto::Tidewake::Earth::CoastDetail;

const CoastDetail& ShippedCoasts()
{
    static CoastDetail coasts;
    static const bool loaded = [&]
    {
        std::string error;
        return coasts.Load(std::filesystem::path(TIDEWAKE_BINARY_DIR) / "assets" / CoastDetail::COAST_FILE,
                           error);
    }();
    (void)loaded;
    return coasts;
}

// The satellite view's sharp coasts for its closest framing (Nice to Monaco), as painted when a short
// voyage starts: the land share of each pixel from the 10 m rings, then the picture with its shallow band.
void BM_CoastPatchCoverage(benchmark::State& state)
{
    const CoastDetail& coasts = ShippedCoasts();
    const CoastDetail::Bounds bounds{43.0f, 44.4f, 6.4f, 8.3f};
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(CoastDetail::LandCoverage(coasts.Rings(), bounds, CoastDetail::PATCH_PIXELS,
                                                           CoastDetail::PATCH_PIXELS));
    }
}
BENCHMARK(BM_CoastPatchCoverage)->Unit(benchmark::kMillisecond);

void BM_CoastPatchPaint(benchmark::State& state)
{
    const CoastDetail::Bounds bounds{43.0f, 44.4f, 6.4f, 8.3f};
    const auto coverage = CoastDetail::LandCoverage(ShippedCoasts().Rings(), bounds,
                                                    CoastDetail::PATCH_PIXELS, CoastDetail::PATCH_PIXELS);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(CoastDetail::Paint(coverage, CoastDetail::PATCH_PIXELS,
                                                    CoastDetail::PATCH_PIXELS, bounds, nullptr));
    }
}
BENCHMARK(BM_CoastPatchPaint)->Unit(benchmark::kMillisecond);

// The satellite view's cloud sheet, painted when the view opens and again when the cover changes by a
// twentieth.
void BM_SatelliteCloudsPicture(benchmark::State& state)
{
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Brelto::Tidewake::Gameplay::SateliteController::SatelliteClouds(0.6f));
    }
}
BENCHMARK(BM_SatelliteCloudsPicture)->Unit(benchmark::kMillisecond);

} // namespace
