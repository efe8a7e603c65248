/*
 * Holds the loaded hit-feedback views in three forms: _Resources in load order, a map for lookup
 * by feedback type, and _InstanceList, the work list of the stepped load. Callers read the pool
 * and the map through the accessors, while the processor keeps ownership of both.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/pools/Pool.h"
#include "core/ui/battle/ApplyDamageResultFeedBackView.h"
#include "engine/core/Ref.h"
#include "match-network/prewarm/BattlePreWarmProcessBase.h"

namespace fox::matchnet {

// Eleven inactive copies of each hit-feedback view in a pool, five a step.
class ApplyDamageFeedbackPreWarmProcessor final : public BattlePreWarmProcessBase {
    FOX_CLASS(ApplyDamageFeedbackPreWarmProcessor,
              "Common.Feature.BattlePreWarm.ApplyDamageFeedbackPreWarmProcessor", BattlePreWarmProcessBase)
public:
    static constexpr int FRAME_LOAD_COUNT = 5;
    static constexpr int COPIES = 11;
    static constexpr const char* kFolder = "Prefabs/UI/FeedBack";
    using View = core::ApplyDamageResultFeedBackView;
    using BattlePreWarmProcessBase::BattlePreWarmProcessBase;

    // Null until loading has made the pool, and again after Unload, which frees it, so the pointer
    // must not be kept past that call.
    core::Pool<View>* FeedbackPool() const { return feedbackPool_.get(); }
    const std::map<core::HitFeedbackType, engine::Ref<View>>& ResultFeedBackViewsResources() const {
        return resultFeedBackViewsResources_;
    }

    void LoadAll() override;
    void LoadNextPart() override;
    void Unload() override;

private:
    void MakeHost();
    void LoadResources();
    void Create(View* prefab);

    engine::Ref<engine::GameObject> _Host;
    std::vector<engine::Ref<View>> _Resources;
    std::map<core::HitFeedbackType, engine::Ref<View>> resultFeedBackViewsResources_;
    // Filled by the stepped path alone, with COPIES entries in a row for each view; LoadAll loops
    // over _Resources instead.
    std::vector<engine::Ref<View>> _InstanceList;
    std::unique_ptr<core::Pool<View>> feedbackPool_;
    // Index in _InstanceList where the next step starts; it grows by FRAME_LOAD_COUNT even when
    // fewer copies were left.
    int _LoadedResourceCount = 0;
};

}  // namespace fox::matchnet
