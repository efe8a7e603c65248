/*
 * Checks the blur from its numbers up to whole pictures: first the kernels and the choice of
 * radius and working size, then the drawing done with them. The drawing tests blur a small
 * generated picture and look at the pixels, at the passes that were drawn and at the temporary
 * textures still in use. Image passes are registered globally, so a test that replaces them has to
 * put the real ones back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "rendering/graphics/BlurModule.h"
#include "rendering/graphics/QMBlurModule.h"
#include "rendering/shaders/GaussianBlurShader.h"

namespace fox::rendering::testing {
namespace {

class BlurModuleTest : public core::testing::CoreEngineTest {
protected:
    BlurModuleTest() { engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content"); }

    // A grey ramp, so that any blur or shift shows.
    static std::unique_ptr<engine::RenderTexture> Ramp(int width, int height) {
        // Red grows by 37 a column and 11 a row and wraps at 256, so column 7 of row 0 holds 259 -
        // 256 = 3. Neighbouring columns therefore differ strongly, and even a small blur changes
        // the bytes.
        auto picture = std::make_unique<engine::RenderTexture>(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture->SetPixel32(x, y,
                                    engine::Color32(static_cast<std::uint8_t>((x * 37 + y * 11) % 256),
                                                    static_cast<std::uint8_t>((x * 5) % 256), 0, 255));
        return picture;
    }
};

TEST_F(BlurModuleTest, KernelsMatchTheWorkedTable) {
    // Each row lists the taps in use: the centre first, then taps read once on either side, so the
    // weights add up to about 1 (radius 2: 0.5983 + 2 * 0.2009). A fractional offset lies between
    // two texels and reads both at once, which is why radius 12 needs 7 taps and not 13. An odd
    // radius reads the first neighbour alone, at offset 1.
    struct Case {
        int radius;
        int iterations;
        std::vector<float> weights, offsets;
    } cases[] = {
        {1, 2, {0.9783f, 0.0109f}, {0, 1}},
        {2, 2, {0.5983f, 0.2009f}, {0, 1.0331f}},
        {3, 3, {0.3991f, 0.242f, 0.0584f}, {0, 1, 2.0759f}},
        {4, 3, {0.2994f, 0.3232f, 0.0271f}, {0, 1.3007f, 3.1225f}},
        {12,
         7,
         {0.0999f, 0.185f, 0.136f, 0.0782f, 0.0351f, 0.0123f, 0.0034f},
         {0, 1.4766f, 3.4455f, 5.4149f, 7.3849f, 9.3558f, 11.3277f}},
    };
    for (const Case& c : cases) {
        const BlurKernel kernel = BlurModule::GenerateKernel(c.radius);
        SCOPED_TRACE("radius " + std::to_string(c.radius));
        EXPECT_EQ(kernel.Iterations, c.iterations);
        // The arrays are radius + 1 long whatever the number of taps, so radius 12 has 13 entries
        // of which 7 are used.
        ASSERT_EQ(kernel.Weights.size(), static_cast<std::size_t>(c.radius) + 1);
        ASSERT_EQ(kernel.Offsets.size(), static_cast<std::size_t>(c.radius) + 1);
        for (std::size_t i = 0; i < kernel.Weights.size(); ++i) {
            // Entries past the listed taps must be zero.
            const float weight = i < c.weights.size() ? c.weights[i] : 0.0f;
            const float offset = i < c.offsets.size() ? c.offsets[i] : 0.0f;
            EXPECT_NEAR(kernel.Weights[i], weight, 5e-5f) << "weight " << i;
            EXPECT_NEAR(kernel.Offsets[i], offset, 5e-5f) << "offset " << i;
        }
    }
}

TEST_F(BlurModuleTest, IntensityChoosesRadiusAndWorkingScale) {
    // The values fit a radius of 12 times the intensity, cut down to a whole number: 0.05 gives
    // 0.6 and so 0. The scale fits 0.2 divided by the intensity, as 0.2 / 0.5 = 0.4.
    EXPECT_EQ(BlurModule::RadiusFor(0.05f), 0);
    EXPECT_EQ(BlurModule::RadiusFor(0.5f), 6);
    EXPECT_NEAR(BlurModule::DownsampleFor(0.5f), 0.4f, 1e-6f);
    EXPECT_EQ(BlurModule::RadiusFor(1.0f), 12);
    EXPECT_NEAR(BlurModule::DownsampleFor(1.0f), 0.2f, 1e-6f);
}

TEST_F(BlurModuleTest, ARepeatedRadiusReusesItsKernel) {
    BlurModule module;
    const BlurKernel* first = &module.GetKernel(5);
    EXPECT_EQ(&module.GetKernel(7), &module.GetKernel(7));
    // Asking for radius 7 in between must not move the kernel of radius 5, since callers hold its
    // address.
    EXPECT_EQ(&module.GetKernel(5), first);
    EXPECT_EQ(first->Iterations, 4);
}

TEST_F(BlurModuleTest, AWeakBlurCopiesTheSourceUnchanged) {
    auto source = Ramp(40, 20);
    engine::RenderTexture destination(40, 20);
    BlurModule module;
    // This intensity gives radius 0, so the picture has to arrive byte for byte.
    module.Intensity = 0.05f;
    module.ProcessImage(&destination, {source.get()});
    ASSERT_TRUE(module.RenderMaterial);
    EXPECT_EQ(destination.pixels(), source->pixels());
    // No temporary texture may stay taken after the call.
    EXPECT_EQ(engine::RenderTexture::temporariesInUse(), 0);
}

TEST_F(BlurModuleTest, FullIntensityWorksAtAFifthAndGivesItsTexturesBack) {
    // The two blur passes as drawn: source and destination names and the destination's size.
    std::vector<std::string> drawn;
    GaussianBlurShader::Register();
    for (int pass = 0; pass < 2; ++pass) {
        // The recording passes stand in for the registered ones but still draw through
        // GaussianBlurShader::Pass, so the resulting picture is a real blur.
        engine::Graphics::SetImagePass(
            GaussianBlurShader::kShaderName, pass,
            [&drawn, pass](const engine::Material& m, const engine::RenderTexture* s,
                           engine::RenderTexture& d) {
                drawn.push_back(s->name() + ">" + d.name() + " " + std::to_string(d.width()) + "x" +
                                std::to_string(d.height()));
                GaussianBlurShader::Pass(m, s, d, pass);
            });
    }
    auto source = Ramp(1000, 500);
    engine::RenderTexture destination(1000, 500);
    BlurModule module;
    module.Intensity = 1;
    module.ProcessImage(&destination, {source.get()});
    // The recorders refer to the local list, so they must be gone before the test returns.
    // Registering again afterwards gives later tests the real passes.
    for (int pass = 0; pass < 2; ++pass)
        engine::Graphics::SetImagePass(GaussianBlurShader::kShaderName, pass, nullptr);
    GaussianBlurShader::Register();

    // A fifth of 1000x500 is 200x100. The two textures swap roles, so the finished blur ends up in
    // the one it started from.
    EXPECT_EQ(drawn, (std::vector<std::string>{"BlurRT1>BlurRT2 200x100", "BlurRT2>BlurRT1 200x100"}));
    EXPECT_EQ(engine::RenderTexture::temporariesInUse(), 0);
    EXPECT_NE(destination.pixels(), source->pixels());
}

TEST_F(BlurModuleTest, AWhitePixelSpreadsIntoTheKernelWeightsAlongEachAxis) {
    // Radius 2: the taps k0 = 0.5983, k1 + k2 = 0.2009 read at 1.0331, so k1 = 0.1942, k2 = 0.0067.
    GaussianBlurShader::Register();
    const BlurKernel kernel = BlurModule::GenerateKernel(2);
    engine::Material material(GaussianBlurShader::kShaderName);
    material.SetInt("_Iterations", kernel.Iterations);
    material.SetFloatArray("_Weight", kernel.Weights);
    material.SetFloatArray("_Offset", kernel.Offsets);
    // In bytes the weights are 255 * 0.5983 = 153, 255 * 0.1942 = 50 and 255 * 0.0067 = 2, and
    // nothing reaches the third neighbour.
    const std::vector<int> expected = {0, 2, 50, 153, 50, 2, 0};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        // Pass 0 gets a row and pass 1 a column. A pass that read along the other axis would see
        // only one texel there and couldn't spread the white.
        const int w = pass == 0 ? 7 : 1, h = pass == 0 ? 1 : 7;
        engine::RenderTexture source(w, h), destination(w, h);
        // The black is opaque, so alpha must stay 255 under weights that add up to 1.
        source.Clear(engine::Color(0, 0, 0, 1));
        source.SetPixel32(w / 2, h / 2, engine::Color32(255, 255, 255, 255));
        engine::Graphics::Blit(&source, &destination, &material, pass);
        for (int i = 0; i < 7; ++i) {
            const engine::Color32 c = destination.GetPixel32(pass == 0 ? i : 0, pass == 0 ? 0 : i);
            EXPECT_EQ(c.r, expected[static_cast<std::size_t>(i)]) << "texel " << i;
            EXPECT_EQ(c.a, 255);
        }
    }
}

TEST_F(BlurModuleTest, QMBlurTakesTheSecondIntensityForEveryOtherPass) {
    auto source = Ramp(50, 30);
    engine::RenderTexture destination(50, 30);
    QMBlurModule module;
    module.IntensityPass0 = 0.3f;
    module.IntensityPass1 = 0.7f;
    // Pass 3 has no intensity of its own and falls back to the second. The comparison is exact
    // because the value is handed on, not computed.
    for (const auto& [pass, intensity] :
         std::vector<std::pair<int, float>>{{0, 0.3f}, {1, 0.7f}, {3, 0.7f}}) {
        module.PassIndex = pass;
        module.ProcessImage(&destination, {source.get()});
        ASSERT_TRUE(module.Inner());
        EXPECT_EQ(module.Inner()->Intensity, intensity) << "pass " << pass;
    }
}

}  // namespace
}  // namespace fox::rendering::testing
