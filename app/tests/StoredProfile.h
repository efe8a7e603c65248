#pragma once

#include <gtest/gtest.h>

#include "app/SteppedGame.h"
#include "core/di/ContainerHolder.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/ProfileService.h"
#include "peers/backend/ProfileStore.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/modules/progression/ProgressionModule.h"
#include "shared-logic/modules/statistics/StatisticsModule.h"
#include "shared-logic/records/ProgressionModuleState.h"
#include "shared-logic/records/StatisticsModuleState.h"
#include "shared-logic/records/UserProfile.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "shared-logic/serialization/Serializer.h"

namespace fox::app::testing {

// The state a profile keeps for the module `TModule`; null without one.
template <class TModule, class TState>
std::shared_ptr<TState> ModuleStateOf(const S::UserProfile& profile) {
    if (profile.ModulesDict.IsNull()) return nullptr;
    for (const auto& [name, state] : *profile.ModulesDict)
        if (name == TModule::StaticType().Name() && !state.IsNull())
            return shared::Serializer::Deserialize<TState>(*state);
    return nullptr;
}

// The profile's statistics module state; null without one.
inline std::shared_ptr<shared::StatisticsModuleState> StatisticsOf(const S::UserProfile& profile) {
    return ModuleStateOf<shared::StatisticsModule, shared::StatisticsModuleState>(profile);
}

// The profile's battle counters; null without them.
inline std::shared_ptr<shared::ProgressionModuleState> ProgressionOf(const S::UserProfile& profile) {
    return ModuleStateOf<shared::ProgressionModule, shared::ProgressionModuleState>(profile);
}

// Stops the peers: the back-end took every batch when its stored profile is the client's state.
inline ::testing::AssertionResult BackEndKeepsTheClientsState(SteppedGame& run) {
    auto rules = core::ContainerHolder::Container()->Resolve<shared::ISharedLogic>();
    if (!rules) return ::testing::AssertionFailure() << "no rules";
    const rt::Bytes state = rules->SerializedState();
    run.peers().Stop();
    auto stored = run.peers().backend()->profiles().Store().Find(rules->PlayerId());
    if (!stored) return ::testing::AssertionFailure() << "no stored profile";
    if (stored->Profile != state) return ::testing::AssertionFailure() << "the stored profile differs";
    return ::testing::AssertionSuccess();
}

// Puts the player one experience point short of the next level, on the phone and at the back-end
// alike, so that the next match's experience brings a level.
inline ::testing::AssertionResult OnePointShortOfTheNextLevel(SteppedGame& run) {
    auto rules = core::ContainerHolder::Container()->Resolve<shared::ISharedLogic>();
    if (!rules) return ::testing::AssertionFailure() << "no rules";
    auto levels = rules->GetModule<shared::ExperienceModule>();
    auto experience = rules->GetModule<shared::InventoryModule>()->GetExpItem();
    if (!levels || !experience || !experience->GetData<shared::protocol::AmountData>())
        return ::testing::AssertionFailure() << "no experience item";
    experience->GetData<shared::protocol::AmountData>()->Amount = levels->NextLevelExperience() - 1;
    run.peers().backend()->profiles().Store().SaveProfile(rules->PlayerId(), rules->SerializedState());
    return ::testing::AssertionSuccess();
}

}  // namespace fox::app::testing
