#pragma once

#include "core/di/base/IInitable.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// A component that builds itself up from the global container once start-up is done (when it starts
// after GameInitState::InitComplete, or when OnInitDone is called on it), and only then runs its
// SafeStart and, every frame, SafeUpdate.
class InitableMonoBehaviour : public engine::MonoBehaviour, public IInitable {
    FOX_CLASS(InitableMonoBehaviour, "UnityDI.Base.InitableMonoBehaviour", engine::MonoBehaviour, IInitable)
public:
    int Priority() const override { return _priority; }
    void set_priority(int priority) { _priority = priority; }
    // Once: marks the component initialized, builds it up as its own type, then SafeStart.
    void OnInitDone() override;

    void Start() override;
    void Update() override;

    // OnInitDone of every IInitable of `obj` (with `recursive`, also of its whole subtree), in
    // ascending Priority, keeping the collection order among equals. An error stops the walk.
    static void Initialize(engine::GameObject* obj, bool recursive);

protected:
    virtual void SafeStart() {}
    virtual void SafeUpdate() {}

    bool Initialized = false;

private:
    int _priority = 0;
};

}  // namespace fox::core
