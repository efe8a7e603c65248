/*
 * Tracks due rewards as the gap between two stored levels, CurrentLevel (collected) and NeedLevel
 * (reached). A level-up signal refreshes NeedLevel from the experience module and schedules the
 * due levels on OnDeltaChanged; a next-reward signal moves CurrentLevel up by one. Both handlers
 * are subscribed in OnInjected, so without a bus neither level follows the signals.
 */
#include "shared-logic/modules/rewardlevel/RewardLevelModule.h"

#include <exception>

#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Format.h"
#include "runtime/Nullable.h"
#include "shared-logic/rules/calls/ModuleClassOf.h"
#include "shared-logic/signals/LevelUpSharedSignal.h"
#include "shared-logic/signals/NextRewardLevelSharedLogicSignal.h"

namespace fox::shared {

RewardLevelModule::~RewardLevelModule() = default;

void RewardLevelModule::OnInjected() {
    OnDeltaChanged.emplace(ScheduledActionCaller());
    if (!_SignalBus) return;
    // Drops the links of an earlier injection; with two live subscriptions, one next-reward signal
    // would raise CurrentLevel twice.
    _links.Reset();
    _links += _SignalBus->Subscribe<LevelUpSharedSignal, &RewardLevelModule::OnLevelUp>(this);
    _links +=
        _SignalBus->Subscribe<NextRewardLevelSharedLogicSignal, &RewardLevelModule::OnNextRewardLevel>(this);
}

std::int32_t RewardLevelModule::ExperienceLevel() const {
    if (!_ExperienceModule) throw rt::NullReferenceException();
    return _ExperienceModule->Level();
}

std::int32_t RewardLevelModule::RewardLevel() const {
    if (!State) throw rt::NullReferenceException();
    return State->CurrentLevel;
}

std::vector<std::int32_t> RewardLevelModule::GetLevelRange() const {
    std::vector<std::int32_t> due;
    if (!State) return due;
    // Levels 3 and 6 give 4, 5, 6; equal levels give nothing. The counter is 64-bit because a
    // 32-bit one would overflow stepping past a NeedLevel at the int32 maximum.
    for (std::int64_t level = std::int64_t{State->CurrentLevel} + 1; level <= State->NeedLevel; ++level)
        due.push_back(static_cast<std::int32_t>(level));
    return due;
}

void RewardLevelModule::MakeDefaultState() {
    State = std::make_shared<RewardLevelModuleState>();
    // Both levels start at the player's present level, so a new state owes no rewards for levels
    // already passed.
    State->CurrentLevel = State->NeedLevel = ExperienceLevel();
}

rt::Bytes RewardLevelModule::SerializedState() {
    return platform::LZ4MessagePackSerializer::Serialize(State);
}

void RewardLevelModule::SerializedState(const rt::Bytes& value) {
    try {
        State = platform::LZ4MessagePackSerializer::Deserialize<RewardLevelModuleState>(value);
    } catch (const std::exception& e) {
        Log("Something wrong with RewardLevelModule because of: {0}", e.what());
    }
}

void RewardLevelModule::OnLevelUp() {
    // The experience module levels up while it makes its own default, before this state exists.
    if (!State) return;
    // Copied, not incremented, so a repeated signal does no harm and a jump of several levels is
    // caught by one signal.
    State->NeedLevel = ExperienceLevel();
    if (OnDeltaChanged) OnDeltaChanged->Schedule(GetLevelRange());
}

void RewardLevelModule::OnNextRewardLevel() {
    if (!State) throw rt::NullReferenceException();
    // Collects the lowest due level: with 3 and 6, the range shrinks from 4, 5, 6 to 5, 6. Nothing
    // is scheduled here.
    State->CurrentLevel += 1;
}

template const rt::Type& calls::ModuleClass<RewardLevelModule>();

}  // namespace fox::shared

FOX_TYPE(fox::shared::RewardLevelModule)
