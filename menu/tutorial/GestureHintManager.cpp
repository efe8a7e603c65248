/*
 * Hands out gesture instances by name from a cache that it fills on demand. ShowGesture takes a
 * hidden instance or makes one, places it and starts its fade in; the delayed form does the same
 * from a coroutine and hides the gesture later. An instance counts as free once its object is
 * inactive, so one still fading out is not reused.
 */
#include "menu/tutorial/GestureHintManager.h"

#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::menu::tutorial {

GestureHint* GestureHintManager::ShowGesture(const std::string& name, const engine::Vector3& position) {
    GestureHint* gesture = GetGesture(name);
    if (!gesture) return nullptr;
    gesture->transform()->set_position(position);
    gesture->gameObject()->SetActive(true);
    gesture->Show();
    return gesture;
}

void GestureHintManager::ShowCleverGesture(const std::string& name, float delay,
                                           const engine::Vector3& position,
                                           std::function<bool()> hideCondition) {
    StartCoroutine(ShowGestureRoutine(name, delay, position, std::move(hideCondition)));
}

// The name, the position and the condition are taken by value because the coroutine outlives the
// call that started it.
engine::Coroutine GestureHintManager::ShowGestureRoutine(std::string name, float delay,
                                                         engine::Vector3 position,
                                                         std::function<bool()> hideCondition) {
    co_await engine::WaitForSeconds(delay);
    // Held as a Ref and tested again after the wait, since the gesture may be destroyed meanwhile.
    engine::Ref<GestureHint> gesture(ShowGesture(name, position));
    if (!gesture) co_return;
    // An empty condition counts as met, so the gesture then starts to hide without waiting.
    co_await engine::WaitUntil([&hideCondition] { return !hideCondition || hideCondition(); });
    if (gesture) gesture->Hide();
}

GestureHint* GestureHintManager::GetGesture(const std::string& name) {
    // Injection is attempted once, at the first request, whether or not a container exists then.
    if (!_Initialized) {
        _Initialized = true;
        if (core::ContainerHolder::Exists()) core::ContainerHolder::Container()->BuildUp(*this);
    }
    auto& cached = _GesturesCache[name];
    for (const auto& gesture : cached)
        if (gesture && !gesture->gameObject()->activeSelf()) return gesture.get();
    auto* prefab =
        _ResourceLoaderService
            ? _ResourceLoaderService->LoadResource<engine::GameObject>(std::string(ResourceFolder) + name)
            : nullptr;
    auto* instance = prefab ? engine::Object::Instantiate(prefab, transform(), false) : nullptr;
    GestureHint* gesture = instance ? instance->GetComponent<GestureHint>() : nullptr;
    if (!gesture) {
        if (instance) engine::Object::Destroy(instance);
        core::ConsoleLog::LogError("There is no gesture hint " + name);
        return nullptr;
    }
    instance->set_name(name);
    instance->SetActive(false);
    cached.emplace_back(gesture);
    return gesture;
}

// Looks the name up without adding it. Entries are never removed, so the count includes instances
// destroyed since.
std::size_t GestureHintManager::CachedCount(const std::string& name) const {
    auto it = _GesturesCache.find(name);
    return it == _GesturesCache.end() ? 0 : it->second.size();
}

}  // namespace fox::menu::tutorial

FOX_TYPE(fox::menu::tutorial::GestureHintManager)
