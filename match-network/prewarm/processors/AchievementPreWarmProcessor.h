/*
 * Declares a processor that offers its results through two getters, the pool and the template it
 * is made from, both null until their loading step has succeeded.
 */
#pragma once

#include <memory>

#include "core/pools/Pool.h"
#include "core/ui/battle/AchievementView.h"
#include "engine/core/Ref.h"
#include "match-network/prewarm/BattlePreWarmProcessBase.h"

namespace fox::matchnet {

// Two active battle achievement views in a pool, and the icon library of the achievement icons.
class AchievementPreWarmProcessor final : public BattlePreWarmProcessBase {
    FOX_CLASS(AchievementPreWarmProcessor, "Common.Feature.BattlePreWarm.AchievementPreWarmProcessor",
              BattlePreWarmProcessBase)
public:
    using BattlePreWarmProcessBase::BattlePreWarmProcessBase;

    // The processor keeps ownership, and Unload destroys the pool, so the pointer must not be held
    // past that.
    core::Pool<core::AchievementView>* AchievementPool() const { return achievementPool_.get(); }
    core::AchievementView* AchievementViewResource() const { return _AchievementViewResource.get(); }

    void LoadAll() override;
    void LoadNextPart() override;
    void Unload() override;

private:
    void MakeHost();
    void LoadTemplate();
    void MakePool();
    static void LoadIcon();

    engine::Ref<engine::GameObject> _Host;
    // Outlasts Unload, unlike the host and the pool.
    engine::Ref<core::AchievementView> _AchievementViewResource;
    std::unique_ptr<core::Pool<core::AchievementView>> achievementPool_;
};

}  // namespace fox::matchnet
