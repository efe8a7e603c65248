#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/common/weapons/ItemModelConstructors.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/pools/ObjectPoolBase.h"
#include "core/pools/RequestResponseProcessor.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/scene/GameObject.h"

namespace fox::rendering {

// What one item model render service's loaders load with, set at its load and cleared at its unload.
// Each client has its own, so that one client's models are never built in another's world.
struct ModelLoadContext {
    // Runs the loaders' routines.
    std::shared_ptr<core::ICoroutineExecutor> CoroutineExecutor;
    std::shared_ptr<battle::weapons::IItemModelConstructor> ModelConstructor;
    // Load the upgrades', and the parts' and materials' assets.
    std::shared_ptr<core::ObjectPoolBase> UpgradePool;
    std::shared_ptr<core::ObjectPoolBase> BodyPartPool;
};

// What the three model loaders share: one answer at most, and an empty one (logged, with what was
// loaded so far destroyed) when the model is not there within ModelLoadTimeoutSeconds, so that the
// waiting requesters are released and a later request tries again.
class ModelLoadProcessor : public core::ResponseProcessor {
public:
    static constexpr float ModelLoadTimeoutSeconds = 10;
    static constexpr const char* kCantLoadModel = "Cant load model for {0}";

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
    void StartRoutine(engine::Coroutine routine);
    // The asking service's, taken from the request; null when it came without one.
    std::shared_ptr<ModelLoadContext> context_;
    // Destroyed when the load fails.
    engine::Ref<engine::GameObject> loaded_;

private:
    static engine::Coroutine Timeout(std::weak_ptr<bool> alive, ModelLoadProcessor* self);

    std::string what_;
    bool answered_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace fox::rendering
