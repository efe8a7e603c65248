#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/frame/ICoroutineExecutor.h"
#include "core/pools/RequestResponseProcessor.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/scene/GameObject.h"

namespace fox::rendering {

// What the three model loaders share: one answer at most, and an empty one (logged, with what was
// loaded so far destroyed) when the model is not there within ModelLoadTimeoutSeconds, so that the
// waiting requesters are released and a later request tries again.
class ModelLoadProcessor : public core::ResponseProcessor {
public:
    static constexpr float ModelLoadTimeoutSeconds = 10;
    static constexpr const char* kCantLoadModel = "Cant load model for {0}";

    // Runs the loaders' routines; set by the item model render service at its load.
    static std::shared_ptr<core::ICoroutineExecutor>& CoroutineExecutor();

    // The template a reference asset names (a game-object or scene-object reference), or the object
    // itself when it is a template; null otherwise.
    static engine::GameObject* TemplateOf(engine::Object* loaded);

    using core::ResponseProcessor::ResponseProcessor;
    ~ModelLoadProcessor() override;

protected:
    // Starts the time limit for the model named `what`.
    void StartTimeout(std::string what);
    // The model's view with a prepare action; a model without a view fails.
    void Answer(engine::GameObject* model, std::function<void()> prepareAction);
    void Fail();
    bool answered() const { return answered_; }
    // Routines look at it after every wait: the processor may be gone by then.
    std::weak_ptr<bool> Alive() const { return alive_; }
    static void StartRoutine(engine::Coroutine routine);
    // Destroyed when the load fails.
    engine::Ref<engine::GameObject> loaded_;

private:
    static engine::Coroutine Timeout(std::weak_ptr<bool> alive, ModelLoadProcessor* self);

    std::string what_;
    bool answered_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace fox::rendering
