/*
 * Checks how HaloRenderer fades and draws the sun's halo, frame by frame, from three inputs: the
 * graphics level, the halo settings in the scene and colliders between camera and sun. The fixture
 * registers the settings service; the tests then add settings objects and a camera with the
 * renderer, in either order, and advance the engine with the manual stepper. Outcomes are read
 * from the intensities and from the draws recorded in the renderer's command buffer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/scene-settings/RegisteredSceneSettings.h"
#include "core/settings/FGSettingsService.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/ManualStepper.h"
#include "rendering/graphics/HaloRenderer.h"

namespace fox::rendering {
namespace {

constexpr int kWallLayer = 9;

class HaloRendererTest : public core::testing::CoreEngineTest {
protected:
    std::shared_ptr<core::FGSettingsService> settings_ = core::FGSettingsService::Defaults();
    engine::Camera* camera_ = nullptr;
    HaloRenderer* halo_ = nullptr;

    explicit HaloRendererTest(std::int32_t level = 2) {
        SetLevel(level);
        container().RegisterInstance(settings_);
    }

    void SetLevel(std::int32_t level) {
        settings_->SetValue("GraphicsLevel", level);
        settings_->ApplySettings();
    }

    // The object stays inactive until its fields are filled, so the component becomes active with
    // its material and offsets already set. AddHalo builds the camera in the same way.
    core::HaloSettings* AddSettings(float horizontal, float vertical) {
        auto* object = engine::GameObject::Create("Rendering");
        object->SetActive(false);
        auto* settings = object->AddComponent<core::HaloSettings>();
        settings->HaloMaterial = std::make_shared<engine::Material>("Hidden/SunHalo");
        settings->HorizontalOffset = horizontal;
        settings->VerticalOffset = vertical;
        object->SetActive(true);
        return settings;
    }

    void AddHalo(float verticalRaycastOffset = 5) {
        auto* object = engine::GameObject::Create("MainCamera");
        object->SetActive(false);
        camera_ = object->AddComponent<engine::Camera>();
        camera_->set_fieldOfView(60);
        camera_->set_aspect(16.0f / 9.0f);
        halo_ = object->AddComponent<HaloRenderer>();
        halo_->HaloMesh = std::make_shared<engine::Mesh>();
        // BlockingMask is a bit mask while kWallLayer is a layer index, hence the shift: layer 9
        // becomes 512.
        halo_->BlockingMask = 1 << kWallLayer;
        halo_->VerticalRaycastOffset = verticalRaycastOffset;
        object->SetActive(true);
    }

    std::size_t Draws() const {
        // A renderer without a buffer counts as 0 draws, just like one with an empty buffer, so a
        // test that cares must check the buffer itself.
        const auto& buffer = halo_->HaloCommandBuffer();
        return buffer ? buffer->draws().size() : 0;
    }

    // Frames until the intensity settles, at most `frames`.
    void Settle(int frames = 300) {
        // The first three frames cannot end the loop. Right after a change both intensities may
        // still agree on the old value, for example both 0 when a wall has just been removed, and
        // stopping there would miss the fade. Reaching the limit is not reported, so callers check
        // the intensity themselves.
        for (int i = 0; i < frames; ++i) {
            step().Step();
            if (halo_->CurrentIntensity() == halo_->TargetIntensity() && i > 2) return;
        }
    }
};

TEST_F(HaloRendererTest, LevelOneDrawsNothingAndLevelTwoStartsFadedOut) {
    SetLevel(1);
    AddSettings(0, 0);
    AddHalo();
    step().StepFrames(10);
    EXPECT_FALSE(halo_->HaloSupported());
    EXPECT_FALSE(halo_->HaloCommandBuffer());
    EXPECT_TRUE(camera_->commandBuffers().empty());
    EXPECT_EQ(halo_->CurrentIntensity(), 0);

    SetLevel(2);
    step().Step();
    ASSERT_TRUE(halo_->HaloCommandBuffer());
    EXPECT_EQ(halo_->HaloCommandBuffer()->name, "Halo");
    ASSERT_EQ(camera_->commandBuffers().size(), 1u);
    EXPECT_EQ(camera_->commandBuffers()[0].first, engine::CameraEvent::BeforeHaloAndLensFlares);
    EXPECT_EQ(halo_->DrawnMaterial()->GetFloat(HaloRenderer::ExposureIntensityProperty), 0);
    EXPECT_EQ(Draws(), 0u) << "faded out: nothing drawn";
    step().StepFrames(3);
    EXPECT_GT(halo_->CurrentIntensity(), 0);
    EXPECT_LT(halo_->CurrentIntensity(), 1);
    EXPECT_EQ(Draws(), 1u);
    Settle();
    EXPECT_EQ(halo_->CurrentIntensity(), 1);
    EXPECT_EQ(halo_->DrawnMaterial()->GetFloat(HaloRenderer::ExposureIntensityProperty), 1);
}

// Half of the 60 degree field is 30, and 30 * 16 / 9 is 53.33, so 53 degrees is in view and 54 is
// not.
TEST_F(HaloRendererTest, TheSunIsInViewWithinHalfTheFieldTimesTheAspect) {
    struct Case {
        float degreesOff;
        bool visible;
    };
    for (const Case c : {Case{40, true}, Case{53, true}, Case{54, false}, Case{60, false}}) {
        SCOPED_TRACE(c.degreesOff);
        AddSettings(c.degreesOff, 0);
        AddHalo(0);
        step().StepFrames(2);
        EXPECT_NEAR(engine::Vector3::Angle(halo_->HaloSourceDirection(), engine::Vector3::forward),
                    c.degreesOff, 0.01f);
        EXPECT_EQ(halo_->IsHaloVisible(), c.visible);
        // This camera goes before the next row builds its own. The settings objects of earlier
        // rows stay, and the angle check shows that the newest one is in force.
        engine::Object::DestroyImmediate(halo_->gameObject());
    }
}

TEST_F(HaloRendererTest, BehindAWallTheIntensityClosesByTheFrameTimesTheDampingAndEndsAtZero) {
    const auto wallAt = [](float z, int layer) {
        auto* wall = engine::GameObject::Create("Wall");
        wall->set_layer(layer);
        wall->transform()->set_position({0, 0, z});
        wall->AddComponent<engine::BoxCollider>()->set_size({40, 40, 1});
        return wall;
    };
    AddSettings(0, 0);
    AddHalo();
    wallAt(20, 0);  // not of the blocking layers
    Settle();
    ASSERT_EQ(halo_->CurrentIntensity(), 1);
    EXPECT_EQ(Draws(), 1u);

    auto* wall = wallAt(10, kWallLayer);
    step().StepFrames(2);
    ASSERT_EQ(halo_->TargetIntensity(), 0);
    const float closing = static_cast<float>(engine::ManualStepper::kDefaultFrame) * 5;
    int frames = 0;
    while (halo_->CurrentIntensity() > 0 && frames < 300) {
        const float before = halo_->CurrentIntensity();
        step().Step();
        ++frames;
        const float expected = before - before * closing;
        // Taking a share of what is left would approach zero without a clear end, so a result
        // below 0.001 must become exactly 0, which also ends the loop.
        if (expected < 0.001f)
            EXPECT_EQ(halo_->CurrentIntensity(), 0);
        else
            EXPECT_NEAR(halo_->CurrentIntensity(), expected, 1e-5f);
    }
    EXPECT_EQ(halo_->CurrentIntensity(), 0);
    EXPECT_GT(frames, 10);
    step().Step();
    EXPECT_EQ(Draws(), 0u);

    // Once the wall is gone the sun shows again.
    engine::Object::DestroyImmediate(wall);
    Settle();
    EXPECT_EQ(halo_->CurrentIntensity(), 1);
    EXPECT_EQ(Draws(), 1u);
}

TEST_F(HaloRendererTest, WithoutHaloSettingsNothingIsDrawnUntilTheyCome) {
    AddHalo();
    step().StepFrames(5);
    EXPECT_EQ(Draws(), 0u);
    EXPECT_FALSE(halo_->DrawnMaterial());
    EXPECT_FALSE(halo_->IsHaloVisible());

    // The halo came first here, so the renderer has to pick up settings that appear while it is
    // already running.
    AddSettings(0, 0);
    Settle();
    EXPECT_EQ(Draws(), 1u);
    EXPECT_NE(halo_->DrawnMaterial(), nullptr);

    // A halo destroyed leaves its camera with no buffer of its own.
    engine::Object::DestroyImmediate(halo_);
    // Just the component was destroyed, so the camera is still there to be asked.
    EXPECT_TRUE(camera_->commandBuffers().empty());
}

}  // namespace
}  // namespace fox::rendering
