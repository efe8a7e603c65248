/*
 * Checks how a RenderBuffer obtains, resizes, binds and gives back a temporary render texture.
 * RefreshRT answers true when it had to take a new target and false when the present one still
 * fits, and a camera passed to it is pointed at a new target. ReleaseRT hands the texture back to
 * the engine's pool, which the tests observe through the count of temporaries in use.
 */
#include <gtest/gtest.h>

#include "core/tests/CoreEngineTest.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "ui/post-process/RenderBuffer.h"

namespace fox::ui::testing {
namespace {

class RenderBufferTest : public core::testing::CoreEngineTest {
protected:
    // Runs before the base fixture is torn down, so the target goes back while the engine fixture
    // still stands. A test may have released it already, since a second release is allowed.
    ~RenderBufferTest() override { buffer_.ReleaseRT(); }
    RenderBuffer buffer_{true, engine::RenderTextureFormat::ARGB32, 1};
};

TEST_F(RenderBufferTest, TheFactorTruncatesTheRequestedSize) {
    struct Case {
        float factor;
        int width, height, expectedWidth, expectedHeight;
    } cases[] = {{0.5f, 1001, 601, 500, 300}, {0.15f, 1920, 1080, 288, 162}, {1, 7, 3, 7, 3}};
    // Fractions are cut, not rounded: 1001 * 0.5 = 500.5 gives 500 and 601 * 0.5 = 300.5 gives
    // 300. The factor 0.15 has no exact float form, yet 1920 and 1080 must still give 288 and 162.
    for (const Case& c : cases) {
        RenderBuffer buffer(false, engine::RenderTextureFormat::Default, c.factor);
        buffer.Name = "Scaled";
        EXPECT_TRUE(buffer.RefreshRT(c.width, c.height));
        engine::RenderTexture* target = buffer;
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->width(), c.expectedWidth);
        EXPECT_EQ(target->height(), c.expectedHeight);
        EXPECT_EQ(target->depth(), 0);
        EXPECT_EQ(target->name(), "Scaled");
        EXPECT_EQ(target->filterMode(), engine::FilterMode::Bilinear);
        buffer.ReleaseRT();
    }
}

TEST_F(RenderBufferTest, TheSameSizeKeepsTheTargetAndItsCamera) {
    auto* camera = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
    EXPECT_TRUE(buffer_.RefreshRT(64, 32, camera));
    engine::RenderTexture* first = buffer_.RenderTexture();
    EXPECT_EQ(first->depth(), 16);
    EXPECT_EQ(first->format(), engine::RenderTextureFormat::ARGB32);
    EXPECT_EQ(camera->targetTexture(), first);
    // Clearing the camera by hand makes a rebind visible: had the second call bound the target
    // again, the camera would hold first and not null.
    camera->set_targetTexture(nullptr);
    EXPECT_FALSE(buffer_.RefreshRT(64, 32, camera));
    EXPECT_EQ(buffer_.RenderTexture(), first);
    EXPECT_EQ(camera->targetTexture(), nullptr);  // nothing changed, nothing rebound
}

TEST_F(RenderBufferTest, ASizeChangeBindsTheNewTargetAndPoolsTheOld) {
    auto* camera = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
    buffer_.RefreshRT(64, 32, camera);
    engine::RenderTexture* old = buffer_.RenderTexture();
    EXPECT_TRUE(buffer_.RefreshRT(80, 40, camera));
    EXPECT_NE(buffer_.RenderTexture(), old);
    EXPECT_EQ(camera->targetTexture(), buffer_.RenderTexture());
    // One in use means that the 64x32 target was returned when the 80x40 one was taken.
    EXPECT_EQ(engine::RenderTexture::temporariesInUse(), 1);
    // The old target is the pool's free one of its description again.
    engine::RenderTexture* again = engine::RenderTexture::GetTemporary(old->descriptor());
    EXPECT_EQ(again, old);
    engine::RenderTexture::ReleaseTemporary(again);
}

TEST_F(RenderBufferTest, WithoutACameraNoCameraIsTouched) {
    auto* camera = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
    EXPECT_TRUE(buffer_.RefreshRT(16, 16));
    EXPECT_NE(buffer_.RenderTexture(), nullptr);
    EXPECT_EQ(camera->targetTexture(), nullptr);
}

TEST_F(RenderBufferTest, AReleasedTargetIsForgotten) {
    buffer_.RefreshRT(16, 16);
    buffer_.ReleaseRT();
    EXPECT_EQ(buffer_.RenderTexture(), nullptr);
    EXPECT_EQ(engine::RenderTexture::temporariesInUse(), 0);
    EXPECT_TRUE(buffer_.RefreshRT(16, 16));  // the next fit is a first one
    buffer_.ReleaseRT();
    buffer_.ReleaseRT();  // twice is harmless
}

}  // namespace
}  // namespace fox::ui::testing
