#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/tests/CoreEngineTest.h"
#include "engine/core/Object.h"
#include "engine/input/InputState.h"
#include "engine/scene/SceneManager.h"

namespace fox::content::testing {

// An engine that loads one developers' test scene from the build list, as the editor opens it.
class DevTestSceneTest : public core::testing::CoreEngineTest {
protected:
    // Registers the builder as "TestScenes/<name>", loads it and runs the frame it loads in;
    // `configure` edits the built objects before their first frame, as the editor's fields would.
    void LoadTestScene(const std::string& name, engine::SceneBuilder builder,
                       std::function<void()> configure = {},
                       double frame = engine::ManualStepper::kDefaultFrame) {
        engine().scenes().Register(
            "TestScenes/" + name,
            [builder = std::move(builder), configure = std::move(configure)](engine::Scene scene) {
                builder(scene);
                if (configure) configure();
            });
        engine::SceneManager::LoadScene(name);
        step().Step(frame);
    }

    template <class T>
    static T* Find() {
        return engine::Object::FindObjectOfType<T>();
    }

    // The keys are down together for one frame of `delta`, then let go.
    void PressFor(std::initializer_list<engine::KeyCode> keys,
                  double delta = engine::ManualStepper::kDefaultFrame) {
        auto& input = engine::InputState::Of(engine());
        for (engine::KeyCode key : keys) input.PressKey(key);
        step().Step(delta);
        for (engine::KeyCode key : keys) input.ReleaseKey(key);
    }
};

}  // namespace fox::content::testing
