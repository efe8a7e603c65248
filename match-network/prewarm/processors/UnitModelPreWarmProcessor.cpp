/*
 * Keeps a list of unit armatures copied from one scene object reference and hands them out one at
 * a time. The host and reference must be made before MakeArmatures, which adds nothing without
 * them. A taken armature leaves the list for good, and Unload then deals with those that remain.
 */
#include "match-network/prewarm/processors/UnitModelPreWarmProcessor.h"

namespace fox::matchnet {

bool UnitModelPreWarmProcessor::TryGetArmatureInst(engine::GameObject*& armature) {
    // Cleared first so that an empty list gives null and not the caller's old value.
    armature = nullptr;
    while (!_Armatures.empty()) {
        // May be null, in which case the loop goes on to the next entry; after the last one it is
        // still null when false is returned.
        armature = _Armatures.front().get();
        _Armatures.erase(_Armatures.begin());
        if (armature) return true;
    }
    return false;
}

void UnitModelPreWarmProcessor::MakeHostAndReference() {
    _Host = engine::Ref<engine::GameObject>(MakeHost("ArmaturesHost"));
    // Kept through Unload, so later loads copy from the same reference.
    if (!armatureReference_ && ResourceLoaderService)
        armatureReference_ = engine::Ref<core::SceneObjectReference>(
            ResourceLoaderService->LoadResource<core::SceneObjectReference>(kPath));
}

void UnitModelPreWarmProcessor::MakeArmatures(int count) {
    engine::GameObject* original = armatureReference_ ? armatureReference_->_Reference() : nullptr;
    if (!original || !_Host) return;
    for (int i = 0; i < count; ++i)
        _Armatures.emplace_back(engine::Object::Instantiate(original, _Host->transform()));
}

void UnitModelPreWarmProcessor::LoadAll() {
    MakeHostAndReference();
    MakeArmatures(10);
    LoadedFlag = true;
}

void UnitModelPreWarmProcessor::LoadNextPart() {
    switch (CurrentState) {
        case 0:
            MakeHostAndReference();
            MakeArmatures(4);
            break;
        // Adds to the 4 from the first step, which gives the same 10 that LoadAll makes at once.
        case 1: MakeArmatures(6); break;
        case 2: LoadedFlag = true; break;
        default: return;
    }
    ++CurrentState;
}

void UnitModelPreWarmProcessor::Unload() {
    BattlePreWarmProcessBase::Unload();
    for (const auto& armature : _Armatures) {
        if (armature) engine::Object::Destroy(armature.get());
    }
    if (_Host) engine::Object::Destroy(_Host.get());
    _Host = {};
    _Armatures.clear();
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::UnitModelPreWarmProcessor)
