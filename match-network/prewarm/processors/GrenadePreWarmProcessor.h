/*
 * Hands out ready-made trajectory views from two lists that loading fills and callers drain. A
 * view leaves its list when taken and there is no call to give it back, so the supply shrinks
 * until the next load. Take and Make are templates so that both view types share one set of rules.
 */
#pragma once

#include <vector>

#include "core/ui/battle/TrajectoryHitPointVfxView.h"
#include "core/ui/battle/TrajectoryPredictionView.h"
#include "engine/core/Ref.h"
#include "match-network/prewarm/BattlePreWarmProcessBase.h"

namespace fox::matchnet {

// Ten trajectory prediction views and ten hit-point views for grenade throws.
class GrenadePreWarmProcessor final : public BattlePreWarmProcessBase {
    FOX_CLASS(GrenadePreWarmProcessor, "Common.Feature.BattlePreWarm.GrenadePreWarmProcessor",
              BattlePreWarmProcessBase)
public:
    // Applies to each list separately, so a full load makes 20 views.
    static constexpr int COUNT = 10;
    using BattlePreWarmProcessBase::BattlePreWarmProcessBase;

    core::TrajectoryPredictionView* GetTrajectoryPredictionView() { return Take(predictionViews_); }
    core::TrajectoryHitPointVfxView* GetTrajectoryHitPointVfxView() { return Take(hitPointViews_); }

    void LoadAll() override;
    void LoadNextPart() override;
    void Unload() override;

private:
    template <class T>
    static T* Take(std::vector<engine::Ref<T>>& list) {
        // Null entries are dropped on the way: from null, A, B the call returns A and leaves B. An
        // empty list gives null, which callers must expect.
        while (!list.empty()) {
            // Read before the erase, which destroys this element and shifts the others down.
            T* view = list.front().get();
            list.erase(list.begin());
            if (view) return view;
        }
        return nullptr;
    }
    template <class T>
    void Make(const engine::Ref<T>& prefab, std::vector<engine::Ref<T>>& list) {
        if (!prefab || !_Host) return;
        // Appends without clearing, so a second load with no Unload between would leave up to 20
        // views in the list.
        for (int i = 0; i < COUNT; ++i)
            list.emplace_back(engine::Object::Instantiate(prefab.get(), _Host->transform()));
    }
    void LoadTemplates();

    engine::Ref<engine::GameObject> _Host;
    engine::Ref<core::TrajectoryPredictionView> predictionTemplate_;
    engine::Ref<core::TrajectoryHitPointVfxView> hitPointTemplate_;
    std::vector<engine::Ref<core::TrajectoryPredictionView>> predictionViews_;
    std::vector<engine::Ref<core::TrajectoryHitPointVfxView>> hitPointViews_;
};

}  // namespace fox::matchnet
