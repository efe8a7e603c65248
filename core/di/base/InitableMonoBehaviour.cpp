/*
 * Holds a component back until start-up is done: Start or Initialize leads to OnInitDone, which
 * injects the fields and runs SafeStart, while Update does nothing until Initialized is set.
 */
#include "core/di/base/InitableMonoBehaviour.h"

#include <algorithm>
#include <vector>

#include "core/di/ContainerHolder.h"
#include "core/di/base/GameInitState.h"

namespace fox::core {

void InitableMonoBehaviour::OnInitDone() {
    if (Initialized) return;
    // Set before the build-up, so a nested call returns at once; if BuildUp throws, a later call
    // does not try again.
    Initialized = true;
    ContainerHolder::Container()->BuildUp(GetType(), *this);
    SafeStart();
}

void InitableMonoBehaviour::Start() {
    if (GameInitState::InitComplete) OnInitDone();
}

void InitableMonoBehaviour::Update() {
    if (Initialized) SafeUpdate();
}

void InitableMonoBehaviour::Initialize(engine::GameObject* obj, bool recursive) {
    if (!obj) return;
    std::vector<IInitable*> initables = obj->GetComponents<IInitable>();
    if (recursive) {
        // The object's own components come first again; their second OnInitDone does nothing.
        std::vector<IInitable*> all = obj->GetComponentsInChildren<IInitable>(true);
        initables.insert(initables.end(), all.begin(), all.end());
    }
    // Priorities 5, 0, 5 run as 0 and then the two 5s in collection order.
    std::stable_sort(initables.begin(), initables.end(),
                     [](const IInitable* a, const IInitable* b) { return a->Priority() < b->Priority(); });
    for (IInitable* i : initables) i->OnInitDone();
}

}  // namespace fox::core

FOX_TYPE(fox::core::InitableMonoBehaviour)
