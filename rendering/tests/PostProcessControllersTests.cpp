/*
 * Runs the post-process controllers on real cameras and checks what they do with blur requests,
 * bloom, vignettes, missing modules, copies, camera matrices and generated buffers. The fixture
 * registers settings and graphics features in the container, and AddCamera then builds a camera
 * with a controller that finds them there. SetLevel moves both sources of the graphics level
 * together, also while controllers are alive. Vignette tables come from a scene object, so
 * AddScene has to run before the AddCamera whose controller should use it. Shader keywords,
 * matrices and textures are read back from the engine's global shader state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/scene-settings/RegisteredSceneSettings.h"
#include "core/settings/FGSettingsService.h"
#include "core/settings/SettingsGameService.h"
#include "core/settings/records/DisplaySettings.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "rendering/graphics/BlurModule.h"
#include "rendering/graphics/BufferGenerator.h"
#include "rendering/graphics/FGGameEnvironmentPostProcessController.h"
#include "rendering/graphics/PostProcessController.h"
#include "rendering/graphics/QMBloomModule.h"
#include "rendering/shaders/PostProcessShaders.h"
#include "ui/post-process/FGGamePostProcessController.h"
#include "ui/post-process/FGMenuPostProcessController.h"

namespace fox::rendering::testing {
namespace {

// The graphics level's flags as the graphics service would give them.
class LevelFeatures final : public rt::Object, public ui::IGraphicsFeatures {
    FOX_INLINE_CLASS(LevelFeatures, "Tests.Rendering.LevelFeatures", rt::Object, ui::IGraphicsFeatures)
public:
    // Level 0 turns everything but occlusion off, level 1 allows post processing, level 2 adds
    // bloom. Occlusion has its own flag and ignores the level.
    std::int32_t level = 2;
    bool occlusion = false;
    bool BloomSupported() const override { return level > 1; }
    bool PostProcessingSupported() const override { return level > 0; }
    bool AmbientOcclusionSupported() const override { return occlusion; }
};

class PostProcessControllersTest : public core::testing::CoreEngineTest {
protected:
    PostProcessControllersTest() {
        engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        // Shaders, blur colour and services are all in place before a test can create a
        // controller, since controllers pick them up as they become active.
        PostProcessShaders::Register();
        records_->GetSettings<core::DisplaySettings>()->BlurColor = engine::Color(0.2f, 0.4f, 0.6f, 1);
        container().RegisterInstance(settings_);
        container().RegisterInstance(records_);
        container().RegisterInstance<ui::IGraphicsFeatures>(features_);
        SetLevel(2);
    }

    void SetLevel(std::int32_t level) {
        // The features change first, so that whatever reacts to ApplySettings already finds the
        // new level.
        features_->level = level;
        settings_->SetValue("GraphicsLevel", level);
        settings_->ApplySettings();
    }

    core::PostProcessingSettings* AddScene(std::vector<core::VignetteData> table) {
        auto* object = engine::GameObject::Create("Rendering");
        // Inactive while it is being set up: activation then finds the complete table and not an
        // empty one.
        object->SetActive(false);
        auto* post = object->AddComponent<core::PostProcessingSettings>();
        post->VignetteDatas = std::move(table);
        object->SetActive(true);
        return post;
    }

    // A camera drawing into a target of `width` x `height` with the controller on it.
    template <class T>
    T* AddCamera(int width, int height) {
        auto* object = engine::GameObject::Create("Camera");
        // The same pattern as in AddScene: target and modules are attached before the controller
        // wakes. camera_ afterwards points to the newest camera, so a test with two cameras must
        // reach the earlier one through its controller.
        object->SetActive(false);
        camera_ = object->AddComponent<engine::Camera>();
        targets_.push_back(std::make_unique<engine::RenderTexture>(width, height));
        camera_->set_targetTexture(targets_.back().get());
        auto* controller = object->AddComponent<T>();
        // Controllers outside the blur family need not have these members; for them the branch is
        // discarded at compile time.
        if constexpr (std::is_base_of_v<ui::BlurPostProcessController, T>) {
            controller->QMBloom = std::make_shared<QMBloomModule>();
            auto blur = std::make_shared<BlurModule>();
            blur->Intensity = 0.5f;
            controller->BlurModule = blur;
        }
        object->SetActive(true);
        // One frame runs before the controller is returned, so tests start after its first update.
        step().Step();
        return controller;
    }

    std::shared_ptr<core::FGSettingsService> settings_ = core::FGSettingsService::Defaults();
    std::shared_ptr<core::SettingsGameService> records_ = std::make_shared<core::SettingsGameService>();
    std::shared_ptr<LevelFeatures> features_ = std::make_shared<LevelFeatures>();
    engine::Camera* camera_ = nullptr;
    // The cameras hold plain pointers to these textures. Since each texture is allocated on its
    // own, growing the vector does not move it.
    std::vector<std::unique_ptr<engine::RenderTexture>> targets_;
};

TEST_F(PostProcessControllersTest, WithoutPostProcessingABlurRequestIsAnsweredAtOnceWithTheBlurColour) {
    SetLevel(0);
    auto* controller = AddCamera<ui::FGGamePostProcessController>(64, 36);
    // Level 0 does not support post processing, so the controller switches itself off and no later
    // frame could answer a request.
    EXPECT_FALSE(controller->enabled());
    std::vector<engine::RenderTexture*> got;
    auto link = controller->OnBlurTextureUpdated().Add([&](engine::RenderTexture* t) { got.push_back(t); });
    controller->RequestBlurTexture();
    ASSERT_EQ(got.size(), 1u);
    ASSERT_NE(got[0], nullptr);
    // One texel is enough for a plain colour; it is the BlurColor that the fixture's constructor
    // stored.
    EXPECT_EQ(got[0]->width(), 1);
    EXPECT_EQ(got[0]->height(), 1);
    EXPECT_EQ(got[0]->GetPixel32(0, 0), engine::Color32(engine::Color(0.2f, 0.4f, 0.6f, 1)));
    EXPECT_EQ(got[0]->name(), "FakeBlurTexture from FGGamePostProcessController");
    EXPECT_FALSE(controller->BlurPending());
    // The handler refers to the local vector got, while the controller lives on after this
    // function; removing the link ends that reference.
    controller->OnBlurTextureUpdated().Remove(link);
}

TEST_F(PostProcessControllersTest, TwoRequestsBeforeAFrameGiveOneTextureOfFifteenHundredths) {
    struct Case {
        ui::BlurPostProcessController* controller;
        // The buffer is 0.15 of the target on each side: 1920 x 1080 gives 288 x 162, and 200 x
        // 100 gives 30 x 15.
        int width, height;
    } cases[] = {{AddCamera<ui::FGGamePostProcessController>(1920, 1080), 288, 162},
                 {AddCamera<ui::FGMenuPostProcessController>(200, 100), 30, 15}};
    for (const Case& c : cases) {
        ui::BlurPostProcessController* controller = c.controller;
        std::vector<engine::RenderTexture*> got;
        auto link =
            controller->OnBlurTextureUpdated().Add([&](engine::RenderTexture* t) { got.push_back(t); });
        controller->RequestBlurTexture();
        controller->RequestBlurTexture();
        // With post processing on, a request is merely noted; the answer comes with the next
        // render of the camera, and both requests share it.
        EXPECT_TRUE(got.empty());
        // The camera is taken from the controller because camera_ already points to the menu's
        // camera, created second.
        controller->GetComponent<engine::Camera>()->Render();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0]->width(), c.width);
        EXPECT_EQ(got[0]->height(), c.height);
        EXPECT_EQ(got[0], controller->BlurBuffer()->RenderTexture());
        controller->GetComponent<engine::Camera>()->Render();
        EXPECT_EQ(got.size(), 1u) << "no request, no new texture";
        controller->OnBlurTextureUpdated().Remove(link);
    }
}

TEST_F(PostProcessControllersTest, BloomRunsAtLevelTwoAndIsSkippedAtLevelOne) {
    auto* controller = AddCamera<ui::FGGamePostProcessController>(96, 54);
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled(ui::BlurPostProcessController::kBloomKeyword));
    camera_->Render();
    ASSERT_NE(controller->BloomBuffer()->RenderTexture(), nullptr);
    engine::RenderTexture* bloomed = controller->BloomBuffer()->RenderTexture();
    // Magenta serves as a marker: a bloom pass would paint over it, so finding it after the next
    // render proves that none ran.
    bloomed->Clear(engine::Color(1, 0, 1, 1));
    SetLevel(1);
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled(ui::BlurPostProcessController::kBloomKeyword));
    // Level 1 drops bloom but still supports post processing, so the controller itself stays on.
    EXPECT_TRUE(controller->enabled());
    camera_->Render();
    EXPECT_EQ(bloomed->GetPixel32(5, 5), engine::Color32(engine::Color(1, 0, 1, 1))) << "bloom did not run";
}

TEST_F(PostProcessControllersTest, AStateNoEntryHasEasesToTheFirstEntry) {
    AddScene({{"Default", 0.2f, 1.5f}, {"WinLoseState", 0.5f, 2}});
    auto* game = AddCamera<ui::FGGamePostProcessController>(32, 18);
    // The table has no entry of this name, so the first one, Default, becomes the target.
    game->SetVignetteForState("TeamResultsState");
    ASSERT_TRUE(game->TargetVignette());
    EXPECT_EQ(game->TargetVignette()->Name, "Default");
    game->SetVignetteForState("WinLoseState");
    EXPECT_EQ(game->TargetVignette()->Name, "WinLoseState");
    // An exponential approach: about 8 % of the gap a frame at speed 5 and 60 frames a second.
    step().Step();
    // The amount starts at 0, so the gap is the full 0.5 and one frame covers 0.5 * 5 / 60, about
    // 0.0417.
    EXPECT_NEAR(game->ColorCorrection->VignetteAmount, 0.5f * 5.0f / 60.0f, 1e-4f);
    // Three hundred frames are five seconds. If every frame leaves 11/12 of the gap, less than a
    // billionth of it remains, far inside the tolerance.
    step().StepFrames(300);
    EXPECT_NEAR(game->ColorCorrection->VignetteAmount, 0.5f, 1e-3f);
    EXPECT_NEAR(game->ColorCorrection->VignettePower, 2.0f, 1e-3f);
}

TEST_F(PostProcessControllersTest, AnEmptyTableLeavesTheGameWithoutATargetAndTheMenuWithItsOwn) {
    auto* scene = AddScene({{"Menu", 0.1f, 1}});
    auto* menu = AddCamera<ui::FGMenuPostProcessController>(32, 18);
    ASSERT_TRUE(menu->TargetVignette());
    EXPECT_EQ(menu->TargetVignette()->Name, "Menu") << "the menu starts from the first entry";
    EXPECT_EQ(menu->GraphicsLevel(), 2);
    auto* game = AddCamera<ui::FGGamePostProcessController>(32, 18);
    // Cleared after the menu controller has taken its first entry. Neither name can be found now:
    // the menu keeps the target it had, and the game controller is left without one.
    scene->VignetteDatas.clear();
    menu->SetVignetteForState("Offer");
    game->SetVignetteForState("Default");
    EXPECT_TRUE(menu->TargetVignette());
    EXPECT_FALSE(game->TargetVignette());
}

TEST_F(PostProcessControllersTest, AControllerWithoutItsModulesPassesTheFrameUnchanged) {
    auto* controller = AddCamera<ui::FGGamePostProcessController>(16, 8);
    controller->QMBloom.reset();
    engine::RenderTexture source(16, 8);
    source.Clear(engine::Color(0.25f, 0.5f, 0.75f, 1));
    engine::RenderTexture destination(16, 8);
    // Called directly and not through a camera, so the test owns both pictures and can compare
    // them.
    controller->OnRenderImage(&source, &destination);
    EXPECT_EQ(destination.GetPixel32(3, 3), source.GetPixel32(3, 3));
    auto* plain = AddCamera<PostProcessController>(16, 8);
    plain->Bloom.reset();
    engine::RenderTexture other(16, 8);
    plain->OnRenderImage(&source, &other);
    EXPECT_EQ(other.GetPixel32(3, 3), source.GetPixel32(3, 3));
}

TEST_F(PostProcessControllersTest, ACopiedControllerHasModulesOfItsOwn) {
    auto* controller = AddCamera<ui::FGGamePostProcessController>(16, 8);
    // A value that a newly made module would not have; finding it in the copy shows that the
    // module was copied and not just created anew.
    controller->ColorCorrection->Desaturation = 0.5f;
    auto* copy = engine::Object::Instantiate(controller->gameObject())
                     ->GetComponent<ui::FGGamePostProcessController>();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->ColorCorrection, nullptr);
    // Sharing one module would let a change on the copy alter the first controller too, so the
    // pointers must differ while the values agree.
    EXPECT_NE(copy->ColorCorrection, controller->ColorCorrection);
    EXPECT_EQ(copy->ColorCorrection->Desaturation, 0.5f);
    EXPECT_NE(copy->QMBloom, controller->QMBloom);
    // The field's type does not say which kind of blur module it holds; the cast checks that the
    // copy kept the concrete type.
    EXPECT_NE(dynamic_cast<BlurModule*>(copy->BlurModule.get()), nullptr);
}

TEST_F(PostProcessControllersTest, TheEnvironmentControllerSetsThisFramesAndTheLastFramesMatrices) {
    // Set before the camera is added, because the controller decides on activation whether it may
    // run.
    features_->occlusion = true;
    auto* environment = AddCamera<FGGameEnvironmentPostProcessController>(32, 18);
    EXPECT_TRUE(environment->enabled());
    EXPECT_NE(camera_->depthTextureMode() & engine::DepthTextureDepth, 0);
    camera_->transform()->set_position({0, 2, -5});
    environment->UpdateCameraMatrices();
    const engine::Matrix4x4 first = camera_->projectionMatrix() * camera_->worldToCameraMatrix();
    EXPECT_EQ(engine::Shader::GetGlobalMatrix("_ViewProj"), first);
    // No earlier matrix has been recorded at this point, so the previous one is the identity,
    // although AddCamera has already run a frame.
    EXPECT_EQ(engine::Shader::GetGlobalMatrix("_ViewProjPrev"), engine::Matrix4x4::identity);
    // A step of one unit to the right, so that the last frame's matrix and the current one differ.
    camera_->transform()->set_position({1, 2, -5});
    environment->UpdateCameraMatrices();
    EXPECT_EQ(engine::Shader::GetGlobalMatrix("_ViewProjPrev"), first);
    EXPECT_EQ(engine::Shader::GetGlobalMatrix("_ViewProjInvPrev"), first.inverse());
    // The point one unit ahead of the camera, through the last frame's projection.
    const engine::Vector3 ahead = first.MultiplyPoint(engine::Vector3(1, 2, -4));
    // The factor is the distance from the screen centre at which that point would have appeared a
    // frame ago. Had the camera stood still, the point would lie in the centre and the factor
    // would be 0.
    EXPECT_NEAR(engine::Shader::GetGlobalFloat("_CameraMoveFactor"), std::hypot(ahead.x, ahead.y), 1e-5f);
    EXPECT_EQ(environment->ViewProj(), camera_->projectionMatrix() * camera_->worldToCameraMatrix());
}

TEST_F(PostProcessControllersTest, ABufferGeneratorRendersIntoItsBufferAndPublishesIt) {
    auto* generator = AddCamera<BufferGenerator>(8, 8);
    // The generator makes its own target; its size comes from RTWidth and not from the 8 x 8
    // texture that AddCamera assigned.
    engine::RenderTexture* target = generator->RenderTexture();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->width(), generator->RTWidth());
    EXPECT_EQ(target->depth(), 16);
    EXPECT_EQ(target->name(), "BufferGenerator_" + generator->gameObject()->scene().name());
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_MapName"), target);
    EXPECT_FALSE(generator->RefreshRT(true)) << "the buffer already fits";
    // Switching the generator off takes its camera with it, and a refresh then reports no new
    // buffer.
    generator->set_enabled(false);
    EXPECT_FALSE(camera_->enabled());
    EXPECT_FALSE(generator->RefreshRT(false));
}

}  // namespace
}  // namespace fox::rendering::testing
