/*
 * Loads a reference asset, instantiates the object it points to, and marks the work as done. The
 * whole job fits in one step, so LoadNextPart runs LoadAll once and then ignores further calls.
 */
#include "match-network/prewarm/processors/ConsumablePreWarmProcessor.h"

#include "core/pools/SceneObjectReference.h"

namespace fox::matchnet {

void ConsumablePreWarmProcessor::LoadAll() {
    auto* reference = ResourceLoaderService
                          ? ResourceLoaderService->LoadResource<core::SceneObjectReference>(kPath)
                          : nullptr;
    // A missing loader, asset or object skips the copy but still lets the processor finish.
    if (engine::GameObject* object = reference ? reference->_Reference() : nullptr)
        engine::Object::Instantiate(object);
    LoadedFlag = true;
}

void ConsumablePreWarmProcessor::LoadNextPart() {
    if (CurrentState != 0) return;
    LoadAll();
    ++CurrentState;
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::ConsumablePreWarmProcessor)
