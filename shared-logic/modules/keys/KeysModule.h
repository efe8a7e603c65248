#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/di/DependencyTable.h"
#include "core/di/IDependent.h"
#include "core/signals/SignalBus.h"
#include "runtime/Dictionary.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/base/ScheduledAction.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/PointType.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/AchievementKeysDef.h"
#include "shared-logic/definitions/records/KeysStorageDef.h"
#include "shared-logic/modules/AchievementKeysType.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/modules/keys/AchievementKeysData.h"
#include "shared-logic/records/KeysModuleState.h"
#include "shared-logic/rules/SharedLogicModule.h"

namespace fox::shared {

class AddAchievementKeysSharedLogicSignal;

// Turns a match's achievements into keys, credits and experience, and keeps the key storage: a
// counter with a limit that is refilled after a wait and grows by a fixed amount on a timer. Every
// time is the command's timestamp in ticks.
class KeysModule : public SharedLogicModule<KeysModuleState>, public core::IDependent {
    FOX_CLASS(KeysModule, "CorvidLib.SharedLogic.Modules.KeysModule", SharedLogicModule<KeysModuleState>,
              core::IDependent)
    FOX_DEPENDENCIES(KeysModule, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_InventoryModule),
                     FOX_DEPENDENCY(_KeysStorageDefs), FOX_DEPENDENCY(_AchievementKeysDefs))
public:
    // How early a timed request may come and still be granted (100 seconds in ticks).
    static constexpr std::int64_t DefaultTimeTreshold = 1'000'000'000;

    ~KeysModule() override;

    // Reported to the client after the command (created when the module is injected).
    std::optional<ScheduledAction<>> OnRefilTimerStarted;
    std::optional<ScheduledAction<>> OnAutoAddTimerStarted;
    std::optional<ScheduledAction<>> OnStorageIsFull;
    std::optional<ScheduledAction<>> OnStorageFilled;
    // The report, the keys earned and the bonus keys added on top.
    std::optional<ScheduledAction<std::vector<AchievementKeysData>, std::int32_t, std::int32_t>> KeysAdded;
    // "Place" and the place in the team.
    std::optional<ScheduledAction<std::string>> PlaceInMatchAdded;

    std::int32_t StorageKeysAmount() const { return Checked().StorageKeysAmount; }
    std::int32_t BonusStorageKeysAmount() const { return Checked().BonusStorageKeysAmount; }
    std::optional<std::int64_t> RefillKeysTime() const { return Checked().RefillKeysTime; }
    std::optional<std::int64_t> AutoAddKeysTime() const { return Checked().AutoAddKeysTime; }
    // The first storage row; null when the game has none (the storage then holds 0 and every
    // storage request fails with std::out_of_range).
    const std::shared_ptr<KeysStorageDef>& KeysStorageSettings() const { return keysStorageSettings_; }
    const rt::Dictionary<AchievementKeysType, std::shared_ptr<AchievementKeysDef>>& AchievementKeysDefByType()
        const {
        return achievementKeysDefByType_;
    }
    // The first inventory item of "CURRENCY_KEYS"; std::out_of_range when the inventory has none.
    std::shared_ptr<shared::protocol::Item> InventoryKeys() const;

    // The achievement a match point earns, if any.
    static std::optional<AchievementKeysType> AchievementKeyByPointType(shared::protocol::PointType point);

    void OnInjected() override;
    void MakeDefaultState() override;
    // Written and read with the LZ4 MessagePack serializer itself, whatever the rules' mode; a state
    // that cannot be read is logged and the module keeps the one it has, one that reads as nothing
    // gets the default.
    rt::Bytes SerializedState() override;
    void SerializedState(const rt::Bytes& value) override;

private:
    KeysModuleState& Checked() const;
    const KeysStorageDef& Settings() const;
    void StartRefillTimer();
    void StartAutoAddTimer();
    // True when `time` has passed, or lies less than the threshold ahead; no time counts as passed.
    bool IsDue(const std::optional<std::int64_t>& time, const char* receiveFormat, const char* refuseFormat);
    void ClearTimers();
    void OnAddAchievementKeys(const AddAchievementKeysSharedLogicSignal& signal);
    void OnRefillStorageKeys();
    void OnAutoAddStorageKeys();
    void OnRequestMissedAutoKeys();

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<InventoryModule> _InventoryModule;
    std::shared_ptr<DefsList<KeysStorageDef>> _KeysStorageDefs;
    std::shared_ptr<DefsList<AchievementKeysDef>> _AchievementKeysDefs;
    std::shared_ptr<KeysStorageDef> keysStorageSettings_;
    rt::Dictionary<AchievementKeysType, std::shared_ptr<AchievementKeysDef>> achievementKeysDefByType_;
    rt::ScopedSubscriptions _links;  // last: the subscriptions end before what they use
};

}  // namespace fox::shared
