// links: fox_rendering fox_bench
// The cameras' post-processing on a 1920 x 1080 frame, each against a memcpy of the frame in the same
// iteration: the colour correction (lookup table, desaturation, vignette; an identity table and a
// scene's graded one), the bloom followed by the colour correction, and the blur at intensity 1; the heap
// allocations of the timed frames (after a first, untimed one) are counted per frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/TimeAgainstBaseline.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "rendering/graphics/BlurModule.h"
#include "rendering/graphics/QMBloomModule.h"
#include "rendering/shaders/PostProcessShaders.h"
#include "ui/post-process/ColorCorrectionModule.h"

namespace {

using namespace fox;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct PostProcessBenchFrame {
    engine::Engine engine;
    engine::RenderTexture source{kWidth, kHeight};
    engine::RenderTexture middle{kWidth, kHeight};
    engine::RenderTexture destination{kWidth, kHeight};
    std::vector<std::uint8_t> copyFrom, copyTo;

    PostProcessBenchFrame() {
        engine.resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        rendering::PostProcessShaders::Register();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                source.SetPixel32(x, y,
                                  engine::Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                                  static_cast<std::uint8_t>(x + y), 255));
        copyFrom.assign(static_cast<std::size_t>(kWidth) * kHeight * 4, 7);
        copyTo.assign(copyFrom.size(), 0);
    }
    long long Memcpy() {
        std::memcpy(copyTo.data(), copyFrom.data(), copyFrom.size());
        benchmark::ClobberMemory();
        return copyTo[12345];
    }
};

std::shared_ptr<engine::Texture2D> BenchIdentityLut() {
    auto lut = std::make_shared<engine::Texture2D>(256, 16, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 256; ++x)
            lut->SetPixel32(
                x, y,
                engine::Color32(static_cast<std::uint8_t>((x % 16) * 17), static_cast<std::uint8_t>(y * 17),
                                static_cast<std::uint8_t>((x / 16) * 17), 255));
    return lut;
}

// One untimed frame first (tables and pools fill), then `run`'s frames each against a memcpy.
template <class Run>
void TimeFramesAgainstMemcpy(benchmark::State& state, PostProcessBenchFrame& frame, Run run) {
    run();
    fox::bench::TimeAgainstBaseline(state, 1, "allocs_per_frame", run, [&] { return frame.Memcpy(); });
}

void TimeColorCorrection(benchmark::State& state, std::shared_ptr<engine::Texture2D> lut) {
    PostProcessBenchFrame frame;
    ui::ColorCorrectionModule correction;
    correction.LUT = std::move(lut);
    correction.Desaturation = 0.3f;
    correction.VignetteAmount = 0.4f;
    correction.VignettePower = 2;
    const std::vector<engine::RenderTexture*> sources{&frame.source};
    TimeFramesAgainstMemcpy(state, frame, [&] {
        correction.ProcessImage(&frame.destination, sources);
        return static_cast<long long>(frame.destination.pixels()[99].r);
    });
}

void BM_ColorCorrectionFrame(benchmark::State& state) {
    TimeColorCorrection(state, BenchIdentityLut());
}

// The same with a scene's graded table, whose channels mix (the maps' looks grade so): no table per
// channel serves, each texel reads the folded table.
void BM_GradedColorCorrectionFrame(benchmark::State& state) {
    TimeColorCorrection(state, ui::ColorCorrectionModule::GradeTable({0.02f, 0.02f, 0.03f, 1},
                                                                     {1.0f, 0.99f, 1.02f, 1}, 1.1f));
}

void BM_BloomAndColorCorrectionFrame(benchmark::State& state) {
    PostProcessBenchFrame frame;
    rendering::QMBloomModule bloom;
    ui::ColorCorrectionModule correction;
    correction.LUT = BenchIdentityLut();
    correction.VignetteAmount = 0.4f;
    correction.VignettePower = 2;
    const std::vector<engine::RenderTexture*> sources{&frame.source}, bloomed{&frame.middle};
    TimeFramesAgainstMemcpy(state, frame, [&] {
        bloom.ProcessImage(&frame.middle, sources);
        correction.ProcessImage(&frame.destination, bloomed);
        return static_cast<long long>(frame.destination.pixels()[99].r);
    });
}

void BM_BlurFullIntensityFrame(benchmark::State& state) {
    PostProcessBenchFrame frame;
    rendering::BlurModule blur;
    blur.Intensity = 1;
    const std::vector<engine::RenderTexture*> sources{&frame.source};
    TimeFramesAgainstMemcpy(state, frame, [&] {
        blur.ProcessImage(&frame.destination, sources);
        return static_cast<long long>(frame.destination.pixels()[99].r);
    });
}

}  // namespace

BENCHMARK(BM_ColorCorrectionFrame)->UseManualTime();
BENCHMARK(BM_GradedColorCorrectionFrame)->UseManualTime();
BENCHMARK(BM_BloomAndColorCorrectionFrame)->UseManualTime();
BENCHMARK(BM_BlurFullIntensityFrame)->UseManualTime();
