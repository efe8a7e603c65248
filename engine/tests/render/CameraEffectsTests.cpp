/*
 * Renders a small camera by hand and checks that the image effects attached to its object are
 * chained over the drawn picture. Each effect logs into a string list shared with the test, so the
 * order of calls can be compared as a whole. The objects come from the engine fixture, while the
 * target texture and the list live on the test's stack and are reached through raw pointers. A
 * second test checks the projection handed to the device.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/tests/EngineTestSupport.h"

namespace fox::engine::testing {
namespace {

// Adds its own amount of red to what it is given, and says what it saw.
class RedderEffect final : public MonoBehaviour, public IImageEffect, public ICameraPreRender {
    FOX_INLINE_CLASS(RedderEffect, "Tests.Engine.RedderEffect", MonoBehaviour, IImageEffect, ICameraPreRender)
public:
    float red = 0;
    std::vector<std::string>* seen = nullptr;
    RenderTexture* target = nullptr;

    void OnPreRender() override { seen->push_back("pre " + std::to_string(static_cast<int>(red * 10))); }
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
        // The source is read as 8-bit channels, so sums drift by up to about 1/255 a step; the
        // final check allows 0.01 for that.
        Color c(source->GetPixel32(0, 0));
        c.r += red;
        destination->Clear(c);
        seen->push_back("effect " + std::to_string(static_cast<int>(red * 10)) +
                        (destination == target ? " into the target" : ""));
    }
};

class CameraEffectsTest : public EngineTest {};

TEST_F(CameraEffectsTest, EnabledEffectsWorkOnTheDrawnPictureInOrderTheLastIntoTheTarget) {
    auto* object = GameObject::Create("Camera");
    auto* camera = object->AddComponent<Camera>();
    camera->set_backgroundColor(Color(0, 0, 0, 1));
    RenderTexture target(4, 2);
    camera->set_targetTexture(&target);
    std::vector<std::string> seen;
    for (float red : {0.2f, 0.4f, 0.1f}) {
        auto* effect = object->AddComponent<RedderEffect>();
        effect->red = red;
        effect->seen = &seen;
        effect->target = &target;
        // The disabled effect must drop out of both callbacks, so neither "pre 4" nor "effect 4"
        // may appear.
        if (red == 0.4f) effect->set_enabled(false);
    }
    camera->Render();
    EXPECT_EQ(seen, (std::vector<std::string>{"pre 2", "pre 1", "effect 2", "effect 1 into the target"}));
    // 0 from the background, plus 0.2 and 0.1; the disabled 0.4 adds nothing.
    EXPECT_NEAR(Color(target.GetPixel32(0, 0)).r, 0.3f, 0.01f);
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0) << "the intermediate pictures go back to the pool";
}

TEST_F(CameraEffectsTest, TheDeviceProjectionFlipsOnlyARenderIntoATexture) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    const Matrix4x4 projection = camera->projectionMatrix();
    EXPECT_EQ(GL::GetGPUProjectionMatrix(projection, false), projection);
    // Only y changes sign between p and q.
    const Vector3 p = GL::GetGPUProjectionMatrix(projection, true).MultiplyPoint({1, 2, -10});
    const Vector3 q = projection.MultiplyPoint({1, 2, -10});
    EXPECT_FLOAT_EQ(p.x, q.x);
    EXPECT_FLOAT_EQ(p.y, -q.y);
    EXPECT_EQ(camera->depthTextureMode(), DepthTextureNone);
}

}  // namespace
}  // namespace fox::engine::testing
