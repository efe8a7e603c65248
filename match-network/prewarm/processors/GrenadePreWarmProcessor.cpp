/*
 * Prepares two lists of trajectory views for grenade throws, copied from two templates under one
 * host. Templates and host must exist before Make runs, because Make adds nothing without them.
 * LoadNextPart spreads the work over four calls: templates and host, prediction views, hit-point
 * views, then the finished flag.
 */
#include "match-network/prewarm/processors/GrenadePreWarmProcessor.h"

namespace fox::matchnet {

void GrenadePreWarmProcessor::LoadTemplates() {
    if (!ResourceLoaderService) return;
    // Each template is fetched once and survives Unload; a null one is tried again on the next
    // load.
    if (!predictionTemplate_)
        predictionTemplate_ = engine::Ref<core::TrajectoryPredictionView>(
            ResourceLoaderService->LoadResource<core::TrajectoryPredictionView>(
                "Prefabs/ProtoVfx/Trajectory/TrajectoryPredictionView"));
    if (!hitPointTemplate_)
        hitPointTemplate_ = engine::Ref<core::TrajectoryHitPointVfxView>(
            ResourceLoaderService->LoadResource<core::TrajectoryHitPointVfxView>(
                "Prefabs/ProtoVfx/Trajectory/TrajectoryHitPointVfxView"));
}

void GrenadePreWarmProcessor::LoadAll() {
    LoadTemplates();
    _Host = engine::Ref<engine::GameObject>(MakeHost("GrenadeHost"));
    Make(predictionTemplate_, predictionViews_);
    Make(hitPointTemplate_, hitPointViews_);
    LoadedFlag = true;
}

void GrenadePreWarmProcessor::LoadNextPart() {
    switch (CurrentState) {
        case 0:
            LoadTemplates();
            _Host = engine::Ref<engine::GameObject>(MakeHost("GrenadeHost"));
            break;
        case 1: Make(predictionTemplate_, predictionViews_); break;
        case 2: Make(hitPointTemplate_, hitPointViews_); break;
        case 3: LoadedFlag = true; break;
        default: return;
    }
    ++CurrentState;
}

void GrenadePreWarmProcessor::Unload() {
    BattlePreWarmProcessBase::Unload();
    // This reaches just the views still waiting in the lists, as those handed out were erased from
    // them when taken.
    for (const auto& view : predictionViews_) {
        if (view) engine::Object::Destroy(view->gameObject());
    }
    for (const auto& view : hitPointViews_) {
        if (view) engine::Object::Destroy(view->gameObject());
    }
    if (_Host) engine::Object::Destroy(_Host.get());
    _Host = {};
    // The lists are emptied so that a later load, which appends, does not put new views behind
    // refs to destroyed ones.
    predictionViews_.clear();
    hitPointViews_.clear();
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::GrenadePreWarmProcessor)
