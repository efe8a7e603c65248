#pragma once

#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::scenescripts {

// A component type with one globally reachable instance: the first one created or enabled while the
// game runs. A second one raises at its creation and at each enabling, and the first stays.
template <class T>
class SingletonBehaviour : public engine::MonoBehaviour {
    // One name for every T: T's own type is not yet made while this layer's is.
    FOX_INLINE_CLASS(SingletonBehaviour, "SingletonBehaviour`1", engine::MonoBehaviour)
public:
    // Null when none is registered or the registered one was destroyed.
    static T* Instance() { return _Instance.get(); }

    void Awake() override { RegisterSingleton(); }
    void OnEnable() override { RegisterSingleton(); }
    void OnDestroy() override { UnregisterSingleton(); }

protected:
    void RegisterSingleton() {
        if (!engine::Application::Current().isPlaying()) return;
        T* registered = _Instance.get();
        if (registered && static_cast<engine::MonoBehaviour*>(registered) == this) return;
        if (registered)
            throw std::runtime_error("Attempted to register second singleton instance of type " +
                                     registered->GetType().FullName());
        _Instance = engine::Ref<T>(dynamic_cast<T*>(this));
    }
    // Only the registered one gives its place up: a refused second one leaves the first reachable.
    void UnregisterSingleton() {
        T* registered = _Instance.get();
        if (registered && static_cast<engine::MonoBehaviour*>(registered) == this) _Instance = {};
    }

private:
    static inline engine::Ref<T> _Instance;
};

}  // namespace fox::scenescripts
