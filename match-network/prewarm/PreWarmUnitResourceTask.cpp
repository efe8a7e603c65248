/*
 * Carries out the model and audio tasks: a model task loads its reference once per path through
 * the shared cache, then adds one more copy to the shared container.
 */
#include "match-network/prewarm/PreWarmUnitResourceTask.h"

#include "core/libraries/AudioLibraries.h"
#include "core/logging/ConsoleLog.h"
#include "engine/resources/ResourceStore.h"

namespace fox::matchnet {

void ItemPreWarmTask::Run() {
    auto it = _LoadedReferences.find(_ReferencePath);
    if (it == _LoadedReferences.end()) {
        core::SceneObjectReference* reference = nullptr;
        // The path comes from the definitions: one that leaves the resource root loads nothing.
        if (engine::ResourceStore::Normalize(_ReferencePath).empty())
            core::ConsoleLog::LogWarning("Refused resource path " + _ReferencePath);
        else if (_ResourceLoaderService)
            reference = _ResourceLoaderService->LoadResource<core::SceneObjectReference>(_ReferencePath);
        // A null result is stored too, so a refused or failed path is tried and warned about once;
        // later tasks for it find the empty entry and make no copy.
        it = _LoadedReferences.emplace(_ReferencePath, engine::Ref<core::SceneObjectReference>(reference))
                 .first;
    }
    core::SceneObjectReference* reference = it->second.get();
    engine::GameObject* original = reference ? reference->_Reference() : nullptr;
    // The host is gone when the processor was unloaded after this task was queued.
    if (!original || !_Host) return;
    engine::GameObject* instance = engine::Object::Instantiate(original, _Host.get());
    _ResourcesContainer[_ReferencePath].emplace_back(instance);
}

void AudioPreWarmTask::Run() {
    if (_ItemNameDef) core::AudioLibraries::Instance().LoadLibraryBy(*_ItemNameDef);
}

}  // namespace fox::matchnet
