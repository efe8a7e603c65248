/*
 * Checks the image modules and the shader passes beneath them on small pictures with known texels.
 * A module's ProcessImage sets up its material and draws through passes registered by name, so the
 * fixture registers them before any test draws. The first tests look at results that follow from a
 * module's settings: parameters, keywords, buffer sizes and single colours. The last three
 * recompute whole pictures texel by texel with TexelByTexel and compare them with the output of
 * the passes. Registered passes and temporary render textures are shared engine state, which tests
 * have to restore or give back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "rendering/graphics/BloomModule.h"
#include "rendering/graphics/BlurModule.h"
#include "rendering/graphics/QMBloomModule.h"
#include "rendering/graphics/QMOcclusionModule.h"
#include "rendering/shaders/ColorCorrectionShader.h"
#include "rendering/shaders/GaussianBlurShader.h"
#include "rendering/shaders/ImageSampling.h"
#include "rendering/shaders/PostProcessShaders.h"
#include "rendering/shaders/QMBloomShader.h"
#include "ui/post-process/ColorCorrectionModule.h"

namespace fox::rendering::testing {
namespace {

class PostProcessModulesTest : public core::testing::CoreEngineTest {
protected:
    PostProcessModulesTest() {
        engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        PostProcessShaders::Register();
    }

    static std::unique_ptr<engine::RenderTexture> Colours(int width, int height) {
        auto picture = std::make_unique<engine::RenderTexture>(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture->SetPixel32(x, y,
                                    engine::Color32(static_cast<std::uint8_t>((x * 53) % 256),
                                                    static_cast<std::uint8_t>((y * 29 + 40) % 256),
                                                    static_cast<std::uint8_t>((x * y * 7) % 256), 255));
        return picture;
    }
    // Slices of blue side by side, red across and green up: every colour maps onto itself.
    static std::shared_ptr<engine::Texture2D> IdentityLut() {
        // Sixteen slices of 16 x 16 texels. Steps of 17 reach 255 at index 15. Texel (35, 4) lies
        // in slice 2 at red index 3 and green index 4, so it holds (51, 68, 34).
        auto lut = std::make_shared<engine::Texture2D>(256, 16, engine::TextureFormat::RGBA32, false);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 256; ++x)
                lut->SetPixel32(x, y,
                                engine::Color32(static_cast<std::uint8_t>((x % 16) * 17),
                                                static_cast<std::uint8_t>(y * 17),
                                                static_cast<std::uint8_t>((x / 16) * 17), 255));
        return lut;
    }
};

TEST_F(PostProcessModulesTest, ColourCorrectionPassesTheLookupTableSize) {
    ui::ColorCorrectionModule module;
    module.LUT = IdentityLut();
    auto source = Colours(8, 8);
    engine::RenderTexture destination(8, 8);
    module.ProcessImage(&destination, {source.get()});
    ASSERT_TRUE(module.RenderMaterial);
    const engine::Vector4 params = module.RenderMaterial->GetVector("_LUTParams");
    // One texel across is 1 / 256, one down is 1 / 16, and 15 is the highest index on a colour
    // axis of 16 entries.
    EXPECT_EQ(params.x, 0.00390625f);
    EXPECT_EQ(params.y, 0.0625f);
    EXPECT_EQ(params.z, 15.0f);
    EXPECT_EQ(params.w, 0.0f);
}

TEST_F(PostProcessModulesTest, ColourCorrectionKeepsPicturesItHasNothingToDoTo) {
    auto source = Colours(20, 12);
    for (const bool withLut : {false, true}) {
        // A new module each round, so the run without a table cannot inherit anything from another
        // run.
        ui::ColorCorrectionModule module;
        if (withLut) module.LUT = IdentityLut();
        engine::RenderTexture destination(20, 12);
        module.ProcessImage(&destination, {source.get()});
        // Exact equality holds between table entries too: green 40 sits at 40 / 17 = 2.35, and
        // mixing 34 and 51 by 0.35 gives 40 again.
        EXPECT_EQ(destination.pixels(), source->pixels()) << (withLut ? "identity table" : "no table");
    }
}

TEST_F(PostProcessModulesTest, FullDesaturationGivesGrey) {
    auto source = Colours(10, 10);
    engine::RenderTexture destination(10, 10);
    ui::ColorCorrectionModule module;
    // At 1 each channel moves the whole way to the texel's grey, which makes the three equal
    // whatever the colour was.
    module.Desaturation = 1;
    module.ProcessImage(&destination, {source.get()});
    for (const engine::Color32& c : destination.pixels()) {
        EXPECT_EQ(c.r, c.g);
        EXPECT_EQ(c.g, c.b);
    }
}

TEST_F(PostProcessModulesTest, TheVignetteDarkensTheCornersOnly) {
    // An odd size puts texel 16 exactly on the centre, where the vignette's distance is 0.
    engine::RenderTexture source(33, 33), destination(33, 33);
    source.Clear(engine::Color(1, 1, 1, 1));
    ui::ColorCorrectionModule module;
    module.VignetteAmount = 1;
    module.VignettePower = 4;
    module.ProcessImage(&destination, {&source});
    EXPECT_EQ(destination.GetPixel32(16, 16).r, 255);
    EXPECT_GE(destination.GetPixel32(16, 20).r, 254);  // near the centre: hardly touched
    // With amount 1 and power 4, the middle of the edge keeps about 0.78 of its white (199) and
    // the corner about 0.12 (30).
    const int edge = destination.GetPixel32(0, 16).r, corner = destination.GetPixel32(0, 0).r;
    EXPECT_LT(edge, 255);
    EXPECT_LT(corner, edge);
    EXPECT_LT(corner, 70);
    EXPECT_EQ(destination.GetPixel32(0, 0).a, 255);
}

TEST_F(PostProcessModulesTest, KeywordsSwitchOnlyOnLeavingOrReachingZero) {
    engine::RenderTexture source(4, 4), destination(4, 4);
    ui::ColorCorrectionModule module;
    std::vector<bool> vignette;
    // The four amounts cover staying at zero, leaving it, moving above it and returning to it; the
    // step from 0.3 to 0.5 must not disturb the keyword.
    for (const float amount : {0.0f, 0.3f, 0.5f, 0.0f}) {
        module.VignetteAmount = amount;
        module.ProcessImage(&destination, {&source});
        vignette.push_back(
            module.RenderMaterial->IsKeywordEnabled(ui::ColorCorrectionModule::kVignetteKeyword));
    }
    EXPECT_EQ(vignette, (std::vector<bool>{false, true, true, false}));

    // A negative aberration is neither above nor exactly 0: the keyword stays as it was.
    module.Aberration = 0.5f;
    module.ProcessImage(&destination, {&source});
    module.Aberration = -0.2f;
    module.ProcessImage(&destination, {&source});
    EXPECT_TRUE(module.RenderMaterial->IsKeywordEnabled(ui::ColorCorrectionModule::kAberrationKeyword));
    // The same negative value on a module whose keyword was never on leaves it off: the outcome
    // depends on what came before and not on the value alone.
    ui::ColorCorrectionModule fresh;
    fresh.Aberration = -0.2f;
    fresh.ProcessImage(&destination, {&source});
    EXPECT_FALSE(fresh.RenderMaterial->IsKeywordEnabled(ui::ColorCorrectionModule::kAberrationKeyword));
}

TEST_F(PostProcessModulesTest, BloomWorksAtAQuarterAndBelowAndBrightensTheFrame) {
    // Every bloom pass drawn, as (pass, width x height), through the real passes.
    std::vector<std::pair<int, std::string>> drawn;
    const engine::ImagePass passes[] = {&QMBloomShader::Prefilter, &QMBloomShader::Downsample,
                                        &QMBloomShader::Upsample, &QMBloomShader::Composite};
    for (int i = 0; i < 4; ++i) {
        // Each registered pass is replaced by a wrapper that notes its number and target size,
        // then calls the real pass, so the picture still comes out right.
        engine::Graphics::SetImagePass(
            QMBloomShader::kShaderName, i,
            [&drawn, i, pass = passes[i]](const engine::Material& m, const engine::RenderTexture* s,
                                          engine::RenderTexture& d) {
                drawn.emplace_back(i, std::to_string(d.width()) + "x" + std::to_string(d.height()));
                pass(m, s, d);
            });
    }
    engine::RenderTexture source(1920, 1080), destination(1920, 1080);
    source.Clear(engine::Color(0, 0, 0, 1));
    // A white patch of 120 x 80 texels on black. The glow is later measured at x = 890, ten texels
    // left of it, and at (100, 100), far outside its reach.
    for (int y = 500; y < 580; ++y)
        for (int x = 900; x < 1020; ++x) source.SetPixel32(x, y, engine::Color32(255, 255, 255, 255));
    QMBloomModule module;
    module.ProcessImage(&destination, {&source});
    // The wrappers refer to the local vector drawn, so the real passes must be back before this
    // function ends; otherwise a later bloom would write to a dead vector.
    for (int i = 0; i < 4; ++i) engine::Graphics::SetImagePass(QMBloomShader::kShaderName, i, passes[i]);

    // The prefilter draws at a quarter, 480 x 270. Two halvings follow, with 135 / 2 cut to 67,
    // then one upsample returns to 480 x 270 and the composite fills the full frame.
    EXPECT_EQ(drawn, (std::vector<std::pair<int, std::string>>{
                         {0, "480x270"}, {1, "240x135"}, {1, "120x67"}, {2, "480x270"}, {3, "1920x1080"}}));
    // The module must have handed back every intermediate buffer by the time ProcessImage returns.
    EXPECT_EQ(engine::RenderTexture::temporariesInUse(), 0);
    // Beside the bright patch the frame glows; far from it, it stays as it was.
    EXPECT_GT(destination.GetPixel32(890, 540).r, source.GetPixel32(890, 540).r);
    EXPECT_EQ(destination.GetPixel32(100, 100).r, source.GetPixel32(100, 100).r);
}

TEST_F(PostProcessModulesTest, OcclusionKeepsOneHistoryPictureFromTheSecondFrameOn) {
    engine::RenderTexture source(64, 32), destination(64, 32);
    source.Clear(engine::Color(0.5f, 0.5f, 0.5f, 1));
    QMOcclusionModule module;
    module.ProcessImage(&destination, {&source});
    ASSERT_TRUE(module.RenderMaterial);
    // The first frame has no predecessor, so the shader gets no previous picture; the result of
    // this frame is kept for the next one.
    EXPECT_EQ(module.RenderMaterial->GetTexture("_OcclusionTexPrev"), nullptr);
    engine::RenderTexture* first = module.History();
    ASSERT_NE(first, nullptr);
    // Occlusion is kept at a quarter of the frame on each side: 64 x 32 becomes 16 x 8.
    EXPECT_EQ(first->width(), 16);
    EXPECT_EQ(first->height(), 8);
    EXPECT_EQ(engine::Shader::GetGlobalInt("_SSAOHemisphereCount"), 128);
    // The count given to the shader has to match the length of the array, or its loop would read
    // past the samples or skip some.
    EXPECT_EQ(engine::Shader::GetGlobalMatrixArray("_SSAOHemisphere").size(), 128u);

    module.ProcessImage(&destination, {&source});
    EXPECT_EQ(module.RenderMaterial->GetTexture("_OcclusionTexPrev"), first);
    // The one temporary still in use is the history picture. A second one here would mean that the
    // first frame's picture was not given back when it was replaced.
    EXPECT_EQ(engine::RenderTexture::temporariesInUse(), 1);
    // A flat grey frame has no crevices: it comes through unchanged.
    EXPECT_EQ(destination.pixels(), source.pixels());
    // The history outlives ProcessImage by design, so the owner of the module has to call CleanUp
    // to return it.
    module.CleanUp();
    EXPECT_EQ(module.History(), nullptr);
    EXPECT_EQ(engine::RenderTexture::temporariesInUse(), 0);
}

TEST_F(PostProcessModulesTest, TheOnePassBloomAddsTheBlurAboveItsThreshold) {
    engine::RenderTexture frame(4, 4), blurred(4, 4), destination(4, 4);
    frame.Clear(engine::Color(0.2f, 0.2f, 0.2f, 1));
    blurred.Clear(engine::Color(0.6f, 0.3f, 0.6f, 1));
    BloomModule module;
    module.Intensity = 0.5f;
    module.Threshold = 0.3f;
    module.ProcessImage(&destination, {&frame, &blurred});
    const engine::Color32 c = destination.GetPixel32(1, 1);
    // Red comes to 0.35, and 0.35 * 255 = 89.25 is stored as 89. Green's blur equals the threshold
    // exactly, so it adds 0 and leaves 0.2 * 255 = 51.
    EXPECT_EQ(c.r, 89);  // 0.2 + 0.5 × (0.6 − 0.3)
    EXPECT_EQ(c.g, 51);  // below the threshold: the frame's own
}

// The passes work row by row in vector code; these read each texel as the shaders' formulas say, one
// texel at a time, through the samplers of ImageSampling.h.
std::unique_ptr<engine::RenderTexture> TexelByTexel(
    int width, int height, const std::function<shading::Rgba(int, int, float, float)>& shade) {
    auto picture = std::make_unique<engine::RenderTexture>(width, height);
    // The function receives the texel's column and row and the same point as fractions of width
    // and height, for formulas that sample another picture of a different size.
    shading::ForEachTexel(*picture, shade);
    return picture;
}

// The largest difference of any channel of any texel.
int LargestDifference(const engine::RenderTexture& a, const engine::RenderTexture& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i)
        for (int k = 0; k < 4; ++k)
            largest = std::max(largest, std::abs(a.pixels()[i][k] - b.pixels()[i][k]));
    return largest;
}

TEST_F(PostProcessModulesTest, TheBloomPassesReadAsTheirPerTexelFormulas) {
    // Odd sizes, so that reads fall between texels and rows and columns clamp at the edges.
    auto frame = Colours(37, 23), coarse = Colours(9, 5), fine = Colours(18, 11);
    // The passes are called directly in this test, so the material does nothing but carry their
    // parameters.
    engine::Material m(QMBloomShader::kShaderName);
    using shading::SampleBilinear;

    m.SetFloat("_SampleScale", 1.3f);
    engine::RenderTexture shrunk(18, 11);
    QMBloomShader::Downsample(m, frame.get(), shrunk);
    // The four reads lie half a texel times the scale from the centre, here 0.65 of a source texel
    // in each direction, so every one mixes neighbouring texels.
    const float du = 0.5f * 1.3f / 37.0f, dv = 0.5f * 1.3f / 23.0f;
    const auto quarter = TexelByTexel(18, 11, [&](int, int, float u, float v) {
        return (SampleBilinear(frame.get(), u - du, v - dv) + SampleBilinear(frame.get(), u + du, v - dv) +
                SampleBilinear(frame.get(), u - du, v + dv) + SampleBilinear(frame.get(), u + du, v + dv)) *
               0.25f;
    });
    // No tolerance here: the bloom passes must give the same bytes as the formula, unlike the blur
    // and the colour correction tested below.
    EXPECT_EQ(shrunk.pixels(), quarter->pixels());

    // The upsample takes two pictures: the coarser level as its source and the finer one through
    // this texture. It averages them, so brightness does not grow with the levels.
    m.SetTexture("_BlurTex0", fine.get());
    engine::RenderTexture grown(37, 23);
    QMBloomShader::Upsample(m, coarse.get(), grown);
    const auto mixed = TexelByTexel(37, 23, [&](int, int, float u, float v) {
        return (SampleBilinear(coarse.get(), u, v) + SampleBilinear(fine.get(), u, v)) * 0.5f;
    });
    EXPECT_EQ(grown.pixels(), mixed->pixels());

    m.SetTexture("_BlurTex", coarse.get());
    m.SetFloat("_BloomIntensity", 0.7f);
    // The first size matches the frame texel for texel. The second is narrower and taller, so the
    // frame has to be shrunk across and stretched down at once.
    for (const auto& [w, h] : {std::pair{37, 23}, std::pair{20, 30}}) {
        engine::RenderTexture glowing(w, h);
        QMBloomShader::Composite(m, frame.get(), glowing);
        const auto added = TexelByTexel(w, h, [&](int x, int y, float u, float v) {
            // The frame is read without smoothing and only the glow is interpolated, so sharp
            // edges survive. Alpha stays the frame's, as the next line adds to the three colours
            // alone.
            shading::Rgba c = shading::NearestTexel(*frame, glowing, x, y, u, v);
            const shading::Rgba glow = SampleBilinear(coarse.get(), u, v);
            c.r += glow.r * 0.7f, c.g += glow.g * 0.7f, c.b += glow.b * 0.7f;
            return c;
        });
        EXPECT_EQ(glowing.pixels(), added->pixels()) << w << " x " << h;
    }
}

TEST_F(PostProcessModulesTest, TheBlurPassesReadAsTheirTapsWithinARounding) {
    // The taps summed in another order: a byte may round the other way, never by more.
    GaussianBlurShader::Register();
    // Entry 0 of the kernel is the centre tap; every further entry stands for two taps, at plus
    // and minus its offset.
    const BlurKernel kernel = BlurModule::GenerateKernel(7);
    engine::Material m(GaussianBlurShader::kShaderName);
    m.SetInt("_Iterations", kernel.Iterations);
    m.SetFloatArray("_Weight", kernel.Weights);
    m.SetFloatArray("_Offset", kernel.Offsets);
    auto source = Colours(37, 23);
    // The pass number picks the direction: 0 blurs along a row, 1 along a column.
    for (int axis = 0; axis < 2; ++axis) {
        engine::RenderTexture blurred(37, 23);
        engine::Graphics::Blit(source.get(), &blurred, &m, axis);
        const auto tapped = TexelByTexel(37, 23, [&](int x, int y, float, float) {
            const auto texel = [&](int i) {
                // Reads past the border repeat the outermost texel, 36 across or 22 down. Taps
                // near an edge rely on it, and so does the neighbour i + 1 of the last texel.
                const engine::Color32 c = axis == 0 ? source->GetPixel32(std::clamp(i, 0, 36), y)
                                                    : source->GetPixel32(x, std::clamp(i, 0, 22));
                return shading::FromColor32(c);
            };
            const auto tap = [&](float at, float weight) {
                // Offsets may fall between texels: a tap at 5.4 takes 0.6 of texel 5 and 0.4 of
                // texel 6. Rounding down matters left of 0, where a cast would turn -0.6 into 0
                // and give a negative share; floor gives -1 with shares 0.6 and 0.4.
                const float floor = std::floor(at);
                const int i = static_cast<int>(floor);
                return texel(i) * (weight * (1 - (at - floor))) + texel(i + 1) * (weight * (at - floor));
            };
            const float at = static_cast<float>(axis == 0 ? x : y);
            shading::Rgba sum = tap(at, kernel.Weights[0]);
            // Starts at 1 because the centre has been added already; counting it in the loop would
            // add it twice more.
            for (int s = 1; s < kernel.Iterations; ++s) {
                const auto i = static_cast<std::size_t>(s);
                sum = sum + tap(at + kernel.Offsets[i], kernel.Weights[i]) +
                      tap(at - kernel.Offsets[i], kernel.Weights[i]);
            }
            return sum;
        });
        EXPECT_LE(LargestDifference(blurred, *tapped), 1) << "axis " << axis;
        // Guards the comparison above: a pass that merely copied the source fails here.
        EXPECT_NE(blurred.pixels(), source->pixels());
    }
}

TEST_F(PostProcessModulesTest, TheColourCorrectionReadsAsItsPerTexelFormulaWithinARounding) {
    // A graded table (its colours mix across channels) and an identity one, with the desaturation and
    // the vignette: the row passes reorder a few float steps, so a byte may round the other way.
    auto source = Colours(41, 27);
    // A table that changes colours, so that a mistake in slice or index shows up; with the
    // identity table, the difference from the source comes from desaturation and vignette alone.
    const auto graded =
        ui::ColorCorrectionModule::GradeTable({0.05f, 0.02f, 0.0f, 1}, {0.9f, 1.0f, 1.1f, 1}, 1.2f);
    for (const auto& table : {graded, IdentityLut()}) {
        ui::ColorCorrectionModule module;
        module.LUT = table;
        module.Desaturation = 0.35f;
        module.VignetteAmount = 0.6f;
        module.VignettePower = 2.5f;
        engine::RenderTexture corrected(41, 27);
        module.ProcessImage(&corrected, {source.get()});
        // Slices lie side by side, 16 texels wide, so slice 3 with red index 2 is column 50.
        const auto lutTexel = [&](int slice, int x, int y) { return table->GetPixel(slice * 16 + x, y); };
        const auto expected = TexelByTexel(41, 27, [&](int x, int y, float u, float v) {
            shading::Rgba c = shading::FromColor32(source->GetPixel32(x, y));
            const auto axis = [](float value, int& low, int& high, float& t) {
                // Scales the channel to the table's 0 to 15 and finds its two neighbours: 0.5
                // becomes 7.5, so 7 and 8 are mixed half and half. At 1.0 low is 15 and high is
                // held at 15, because index 16 would already belong to the next slice.
                const float at = std::clamp(value, 0.0f, 1.0f) * 15.0f;
                low = static_cast<int>(at), high = std::min(low + 1, 15), t = at - static_cast<float>(low);
            };
            int r0, r1, g0, g1, b0, b1;
            float tr, tg, tb;
            axis(c.r, r0, r1, tr), axis(c.g, g0, g1, tg), axis(c.b, b0, b1, tb);
            // Inside a slice, red is mixed first on the two green rows, then the rows are mixed by
            // green; blue blends the two slices afterwards.
            const auto slice = [&](int s) {
                const engine::Color lo = lutTexel(s, r0, g0) * (1 - tr) + lutTexel(s, r1, g0) * tr;
                const engine::Color hi = lutTexel(s, r0, g1) * (1 - tr) + lutTexel(s, r1, g1) * tr;
                return lo * (1 - tg) + hi * tg;
            };
            const engine::Color graded = slice(b0) * (1 - tb) + slice(b1) * tb;
            c.r = graded.r, c.g = graded.g, c.b = graded.b;
            // The order counts: grey is taken from the colour after the table, and the vignette
            // darkens the desaturated result.
            const float grey = shading::Luminance(c);
            c.r += (grey - c.r) * 0.35f, c.g += (grey - c.g) * 0.35f, c.b += (grey - c.b) * 0.35f;
            const float du = u - 0.5f, dv = v - 0.5f;
            // The factor 2 makes the distance exactly 1 at the very corner, where 1 - 0.6 = 0.4 of
            // the light is kept. In the middle of an edge the distance is about 0.71 and about
            // 0.75 is kept. The clamp stops larger amounts from going below black.
            const float keep =
                std::clamp(1.0f - 0.6f * std::pow(std::sqrt(2.0f * (du * du + dv * dv)), 2.5f), 0.0f, 1.0f);
            c.r *= keep, c.g *= keep, c.b *= keep;
            return c;
        });
        EXPECT_LE(LargestDifference(corrected, *expected), 1);
        EXPECT_NE(corrected.pixels(), source->pixels());
    }
}

}  // namespace
}  // namespace fox::rendering::testing
