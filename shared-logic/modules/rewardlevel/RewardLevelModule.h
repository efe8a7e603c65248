#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/di/DependencyTable.h"
#include "core/di/IDependent.h"
#include "core/signals/SignalBus.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/base/ScheduledAction.h"
#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/records/RewardLevelModuleState.h"
#include "shared-logic/rules/SharedLogicModule.h"

namespace fox::shared {

// Remembers up to which level the level-up rewards were collected, so that the client can offer the
// rewards of every level reached since.
class RewardLevelModule : public SharedLogicModule<RewardLevelModuleState>, public core::IDependent {
    FOX_CLASS(RewardLevelModule, "CorvidLib.SharedLogic.Modules.RewardLevelModule",
              SharedLogicModule<RewardLevelModuleState>, core::IDependent)
    FOX_DEPENDENCIES(RewardLevelModule, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_ExperienceModule))
public:
    ~RewardLevelModule() override;

    // The levels whose rewards are now due, ascending (empty when none is), after each level-up.
    std::optional<ScheduledAction<std::vector<std::int32_t>>> OnDeltaChanged;

    // The last level whose reward was collected.
    std::int32_t RewardLevel() const;
    // The levels whose rewards are due, ascending: after the reward level, up to the level reached.
    std::vector<std::int32_t> GetLevelRange() const;

    void OnInjected() override;
    void MakeDefaultState() override;
    // Written and read with the LZ4 MessagePack serializer itself, whatever the rules' mode; a state
    // that cannot be read is logged and the module keeps the one it has.
    rt::Bytes SerializedState() override;
    void SerializedState(const rt::Bytes& value) override;

private:
    std::int32_t ExperienceLevel() const;
    void OnLevelUp();
    void OnNextRewardLevel();

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<ExperienceModule> _ExperienceModule;
    rt::ScopedSubscriptions _links;  // last: the subscriptions end before what they use
};

}  // namespace fox::shared
