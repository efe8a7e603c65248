#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/di/DependencyTable.h"
#include "core/di/IDependent.h"
#include "core/signals/SignalBus.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/base/ScheduledAction.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/PlayerLevelsDef.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/records/ExperienceModuleState.h"
#include "shared-logic/rules/SharedLogicModule.h"

namespace fox::shared {

class AddExperienceSharedLogicSignal;

// Turns the experience item of the inventory into the player's level through the level table. It
// keeps no state of its own: the level follows from the inventory, and whatever bytes the profile
// holds for the module are written back unchanged.
class ExperienceModule : public SharedLogicModule<ExperienceModuleState>, public core::IDependent {
    FOX_CLASS(ExperienceModule, "CorvidLib.SharedLogic.Modules.ExperienceModule",
              SharedLogicModule<ExperienceModuleState>, core::IDependent)
    FOX_DEPENDENCIES(ExperienceModule, FOX_DEPENDENCY(_InventoryModule), FOX_DEPENDENCY(_SignalBus),
                     FOX_DEPENDENCY(_PlayerLevelsDefs))
public:
    ~ExperienceModule() override;

    // The amount added, after each addition.
    std::optional<ScheduledAction<std::int32_t>> ExperienceUpdated;
    // After each level-up.
    std::optional<ScheduledAction<>> LevelUpdated;

    // The amount of the inventory's experience item (0 when the inventory has none).
    std::int32_t Experience();
    // The level of the experience item's amount (0 until first computed).
    std::int32_t Level() const { return _Level; }
    std::int32_t NextLevelExperience() const { return nextLevelExperience_; }
    // The experience of the first row of the current level, or 0.
    std::int32_t PreviousLevelExperience() const;

    void OnInjected() override;
    void MakeDefaultState() override;
    rt::Bytes SerializedState() override { return storedState_.ValueOr(rt::Bytes()); }
    void SerializedState(const rt::Bytes& value) override;
    // A new profile keeps nil for the module, and whatever it held is written back unchanged.
    rt::Nullable<rt::Bytes> StoredState() override { return storedState_; }
    void StoredState(const rt::Nullable<rt::Bytes>& value) override;
    std::shared_ptr<rt::Object> RawState() override { return nullptr; }
    nlohmann::ordered_json RawStateJson() override { return nullptr; }

private:
    void UpdateLevel();
    void OnAddExperience(const AddExperienceSharedLogicSignal& signal);

    std::shared_ptr<InventoryModule> _InventoryModule;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<DefsList<PlayerLevelsDef>> _PlayerLevelsDefs;
    std::int32_t _Level = 0;
    std::int32_t nextLevelExperience_ = 0;
    bool addingExperience_ = false;
    rt::Nullable<rt::Bytes> storedState_;
    rt::ScopedSubscriptions _links;  // last: the subscriptions end before what they use
};

}  // namespace fox::shared
