#include "core/loading/SmoothLoader.h"

#include <utility>

#include "engine/coroutine/YieldInstructions.h"

namespace fox::core {

SmoothLoader::~SmoothLoader() {
    // The routine refers to this loader.
    Stop();
}

void SmoothLoader::Load(Loadables loadables, bool force, OnEnd onEnd) {
    if (force) {
        for (auto& [type, loadable] : loadables) {
            if (loadable) loadable->LoadAll();
        }
        if (onEnd) onEnd();
        return;
    }
    if (!_Executor) return;
    engine::CoroutineHandle handle =
        _Executor->StartCoroutine(LoadRoutine(std::move(loadables), std::move(onEnd)));
    // A load that ended inside the call has cleared its handle already, and its end action may
    // have started the next one.
    if (handle.running()) loadCoroutine_ = std::move(handle);
}

void SmoothLoader::Stop() {
    if (_Executor && loadCoroutine_.running()) _Executor->StopCoroutine(loadCoroutine_);
}

engine::Coroutine SmoothLoader::LoadRoutine(Loadables loadables, OnEnd onEnd) {
    for (auto& [type, loadable] : loadables) {
        if (!loadable) continue;
        while (!loadable->Loaded()) {
            loadable->LoadNextPart();
            co_await engine::NextFrame{};
        }
        co_await engine::NextFrame{};
    }
    loadCoroutine_ = {};
    if (onEnd) onEnd();
}

}  // namespace fox::core
