/*
 * Builds the table that leads from a command code to its record class and JSON dump. The first
 * call of All or Find builds it, which also registers each listed class with the serializer; later
 * calls read the same table. Code that needs those registrations therefore has to run after one of
 * these calls.
 */
#include "shared-logic/rules/CommandRecords.h"

#include <algorithm>
#include <vector>

#include "shared-logic/records/AccountInfoModule_SetUsername.h"
#include "shared-logic/records/ChallengesModule_AddProgress.h"
#include "shared-logic/records/CommandContainer.h"
#include "shared-logic/records/ContractModule_CancelContract.h"
#include "shared-logic/records/ContractModule_HardRefreshContracts.h"
#include "shared-logic/records/ContractModule_StartContract.h"
#include "shared-logic/records/ContractModule_TakeContractReward.h"
#include "shared-logic/records/ContractModule_UnlockSlot.h"
#include "shared-logic/records/IAPShopModule_PurchaseIAP.h"
#include "shared-logic/records/ModuleData.h"
#include "shared-logic/records/PromoModuleState.h"
#include "shared-logic/records/PromoModule_UsePromo.h"
#include "shared-logic/records/RandomModule_Random.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/records/TutorialModule_CompleteCurrentTutorial.h"
#include "shared-logic/records/TutorialModule_StartNextTutorial.h"
#include "shared-logic/records/UserProfile.h"
#include "shared-logic/serialization/Serializer.h"

namespace fox::shared {
namespace {

// Makes the table row for R. Registering here keeps the table and the serializer in step, as a
// class cannot be listed without being registered.
template <class R>
CommandRecordInfo Entry() {
    Serializer::RegisterType<R>();
    // The lambda captures nothing, so it converts to the plain function pointer in the row. A
    // record of another class makes the reference cast throw std::bad_cast, so choose the row by
    // the record's own code.
    return CommandRecordInfo{CommandCode::Of<R>(), &rt::TypeOf<R>(), [](const rt::Object& record) {
                                 return platform::ToJsonString(dynamic_cast<const R&>(record));
                             }};
}

std::vector<CommandRecordInfo> Build() {
    return std::vector<CommandRecordInfo>{
        Entry<S::AccountInfoModule_SetUsername>(),
        Entry<S::ChallengesModule_AddProgress>(),
        Entry<S::ContractModule_CancelContract>(),
        Entry<S::ContractModule_HardRefreshContracts>(),
        Entry<S::ContractModule_StartContract>(),
        Entry<S::ContractModule_TakeContractReward>(),
        Entry<S::ContractModule_UnlockSlot>(),
        Entry<S::IAPShopModule_PurchaseIAP>(),
        Entry<S::PromoModule_UsePromo>(),
        Entry<S::RandomModule_Random>(),
        Entry<S::SignalsRouterModule_ProcessSignal>(),
        Entry<S::TutorialModule_CompleteCurrentTutorial>(),
        Entry<S::TutorialModule_StartNextTutorial>(),
        // The other records of the rules' S namespace: their codes can be looked up too, though no
        // command carries them.
        Entry<S::CommandContainer>(),
        Entry<S::ModuleData>(),
        Entry<S::PromoModuleState>(),
        Entry<S::UserProfile>(),
    };
}

const std::vector<CommandRecordInfo>& Table() {
    // Initialised once, even when several threads arrive together, and not changed afterwards.
    // That is why the span from All and the pointers from Find stay valid after the call.
    static const std::vector<CommandRecordInfo> table = Build();
    return table;
}

}  // namespace

std::span<const CommandRecordInfo> CommandRecords::All() {
    return Table();
}

const CommandRecordInfo* CommandRecords::Find(int32_t code) {
    const std::vector<CommandRecordInfo>& table = Table();
    // Were two names ever to share a code, the later one would win.
    auto it = std::find_if(table.rbegin(), table.rend(),
                           [code](const CommandRecordInfo& e) { return e.Code == code; });
    // Dereferencing the reverse iterator first gives the element itself, so the address points
    // into the table and the caller must not free it. An unknown code ends at rend and gives null.
    return it == table.rend() ? nullptr : &*it;
}

}  // namespace fox::shared
