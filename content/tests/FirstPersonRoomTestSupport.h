/*
 * Loads the first-person room and finds the rig's components in it, so that a test can inject
 * input, step frames and read the result. Input set through the helpers takes effect in the next
 * frame, and the delta time read afterwards belongs to that frame.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "cmake/TestPaths.h"
#include "content/TestScenes/FirstPersonScenes.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "rendering/camera-rig/CameraBreathing.h"
#include "rendering/camera-rig/CameraController.h"
#include "rendering/camera-rig/InteractionController.h"
#include "rendering/camera-rig/InteractionPresenter.h"
#include "rendering/camera-rig/RigWalker.h"

namespace fox::content::testing {

namespace rig = rendering::camerarig;

// The walk-through scene loaded headless, stepped at 50 frames a second with injected input.
class FirstPersonRoomTest : public core::testing::CoreEngineTest {
protected:
    static constexpr double kFrame = 0.02;

    FirstPersonRoomTest() {
        engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        RegisterTestScenes(engine().scenes());
        engine::SceneManager::LoadScene(kFirstPersonRoomScene);
        // One frame runs between the load and the lookups, so tests begin a frame into the scene.
        Frame();
        look_ = engine::Object::FindObjectOfType<rig::CameraController>();
        walker_ = engine::Object::FindObjectOfType<rig::RigWalker>();
        breathing_ = engine::Object::FindObjectOfType<rig::CameraBreathing>();
        interaction_ = engine::Object::FindObjectOfType<rig::InteractionController>();
        presenter_ = engine::Object::FindObjectOfType<rig::InteractionPresenter>();
    }

    void Frame() { step().Step(kFrame); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Gives the delta of the frame last stepped, so a model reads it after the frame it follows.
    static float Dt() { return engine::Time::deltaTime(); }
    engine::InputState& in() { return engine::InputState::Of(engine()); }
    static engine::GameObject* Named(const char* name) { return engine::GameObject::Find(name); }
    engine::Transform* Eye() const { return look_->Cam()->transform(); }

    // Turns the player by hand: the look is switched off so that it does not turn them back.
    void Face(float yaw) {
        // Comes before the rotation is set, as an enabled controller writes its own yaw in each
        // frame.
        look_->set_enabled(false);
        look_->transform()->set_rotation(engine::Quaternion::Euler(0, yaw, 0));
    }

    // Pointers into the loaded scene, not owned here. A failed lookup leaves null, which tests
    // check where they depend on it.
    rig::CameraController* look_ = nullptr;
    rig::RigWalker* walker_ = nullptr;
    rig::CameraBreathing* breathing_ = nullptr;
    rig::InteractionController* interaction_ = nullptr;
    rig::InteractionPresenter* presenter_ = nullptr;
};

}  // namespace fox::content::testing
