#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::scenescripts {

// A component type whose one instance is made on first use: a scene object named after T in the
// current scene, made again after that one was destroyed.
template <class T>
class InstancedBehaviour : public engine::MonoBehaviour {
    // One name for every T: T's own type is not yet made while this layer's is.
    FOX_INLINE_CLASS(InstancedBehaviour, "InstancedBehaviour`1", engine::MonoBehaviour)
public:
    static T* Instance() {
        if (!_Instance)
            _Instance = engine::Ref<T>(
                engine::GameObject::Create(rt::TypeOf<T>().Name())->template AddComponent<T>());
        return _Instance.get();
    }

    void OnDestroy() override {
        if (static_cast<engine::MonoBehaviour*>(_Instance.get()) == this) _Instance = {};
    }

private:
    static inline engine::Ref<T> _Instance;
};

}  // namespace fox::scenescripts
