/*
 * Lets a model load end in a single answer, whichever comes first: the model or the time limit.
 * Answer and Fail both test and set answered_, so the later of the two does nothing.
 */
#include "rendering/icons/ModelLoadProcessor.h"

#include "core/logging/ConsoleLog.h"
#include "core/pools/SceneObjectReference.h"
#include "engine/coroutine/YieldInstructions.h"
#include "rendering/icons/IconRenderRecords.h"
#include "runtime/Format.h"

namespace fox::rendering {

engine::GameObject* ModelLoadProcessor::TemplateOf(engine::Object* loaded) {
    if (engine::GameObject* prefab = core::TemplateOfReference(loaded)) return prefab;
    return dynamic_cast<engine::GameObject*>(loaded);
}

ModelLoadProcessor::~ModelLoadProcessor() {
    *alive_ = false;
}

void ModelLoadProcessor::StartRoutine(engine::Coroutine routine) {
    // Without a context or an executor the routine is dropped unrun, the time limit included.
    if (context_ && context_->CoroutineExecutor)
        context_->CoroutineExecutor->StartCoroutine(std::move(routine));
}

void ModelLoadProcessor::StartTimeout(std::string what) {
    what_ = std::move(what);
    StartRoutine(Timeout(alive_, this));
}

engine::Coroutine ModelLoadProcessor::Timeout(std::weak_ptr<bool> alive, ModelLoadProcessor* self) {
    co_await engine::WaitForSecondsRealtime(ModelLoadTimeoutSeconds);
    // The weak pointer expires with the processor, so `self` is touched only while it exists.
    if (alive.lock()) self->Fail();
}

void ModelLoadProcessor::Answer(engine::GameObject* model, std::function<void()> prepareAction) {
    if (answered_) return;
    core::View* view = model ? model->GetComponent<core::View>() : nullptr;
    // Comes before answered_ is set, because Fail returns at once when it is.
    if (!view) return Fail();
    // Set before the callback, so that nothing the callback triggers can answer again.
    answered_ = true;
    if (action) action(std::make_shared<LoadResponse>(view, std::move(prepareAction)));
}

void ModelLoadProcessor::Fail() {
    if (answered_) return;
    answered_ = true;
    core::ConsoleLog::LogError(rt::Format(kCantLoadModel, what_));
    if (loaded_) engine::Object::Destroy(loaded_.get());
    // The completion may drop this processor: nothing of it is touched after.
    if (auto completion = action) completion(std::make_shared<LoadResponse>(nullptr, nullptr));
}

}  // namespace fox::rendering
