#include "match-network/prewarm/processors/GrenadePreWarmProcessor.h"

namespace fox::matchnet {

void GrenadePreWarmProcessor::LoadTemplates() {
    if (!ResourceLoaderService) return;
    if (!_PredictionTemplate)
        _PredictionTemplate = engine::Ref<core::TrajectoryPredictionView>(
            ResourceLoaderService->LoadResource<core::TrajectoryPredictionView>(
                "Prefabs/ProtoVfx/Trajectory/TrajectoryPredictionView"));
    if (!_HitPointTemplate)
        _HitPointTemplate = engine::Ref<core::TrajectoryHitPointVfxView>(
            ResourceLoaderService->LoadResource<core::TrajectoryHitPointVfxView>(
                "Prefabs/ProtoVfx/Trajectory/TrajectoryHitPointVfxView"));
}

void GrenadePreWarmProcessor::LoadAll() {
    LoadTemplates();
    _Host = engine::Ref<engine::GameObject>(MakeHost("GrenadeHost"));
    Make(_PredictionTemplate, _PredictionViews);
    Make(_HitPointTemplate, _HitPointViews);
    LoadedFlag = true;
}

void GrenadePreWarmProcessor::LoadNextPart() {
    switch (CurrentState) {
        case 0:
            LoadTemplates();
            _Host = engine::Ref<engine::GameObject>(MakeHost("GrenadeHost"));
            break;
        case 1: Make(_PredictionTemplate, _PredictionViews); break;
        case 2: Make(_HitPointTemplate, _HitPointViews); break;
        case 3: LoadedFlag = true; break;
        default: return;
    }
    ++CurrentState;
}

void GrenadePreWarmProcessor::Unload() {
    BattlePreWarmProcessBase::Unload();
    for (const auto& view : _PredictionViews) {
        if (view) engine::Object::Destroy(view->gameObject());
    }
    for (const auto& view : _HitPointViews) {
        if (view) engine::Object::Destroy(view->gameObject());
    }
    if (_Host) engine::Object::Destroy(_Host.get());
    _Host = {};
    _PredictionViews.clear();
    _HitPointViews.clear();
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::GrenadePreWarmProcessor)
