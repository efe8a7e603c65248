/*
 * Ties the game's modules and commands to the shared engine. The list of module classes feeds a
 * catalog, which the constructor hands to the base class with the profile and definitions. A
 * command then takes one path: ProcessAutoCommand finds a handler by the command's id, and the
 * handler reads the typed record from the container and calls the module operation with its
 * fields. The class list, the catalog and the handler table are function-local statics, each built
 * on first use and shared by all engines in the process.
 */
#include "shared-logic/engine/SharedLogicCore.h"

#include <algorithm>
#include <vector>

#include "shared-logic/engine/modules/AccountInfoModule.h"
#include "shared-logic/engine/modules/AdRewardModule.h"
#include "shared-logic/engine/modules/CaseModule.h"
#include "shared-logic/engine/modules/ChallengesModule.h"
#include "shared-logic/engine/modules/ContractModule.h"
#include "shared-logic/engine/modules/ExperienceModule.h"
#include "shared-logic/engine/modules/FoxglovePromoModule.h"
#include "shared-logic/engine/modules/IAPShopModule.h"
#include "shared-logic/engine/modules/InventoryModule.h"
#include "shared-logic/engine/modules/ItemsModule.h"
#include "shared-logic/engine/modules/KeysModule.h"
#include "shared-logic/engine/modules/LeagueModule.h"
#include "shared-logic/engine/modules/ProgressionModule.h"
#include "shared-logic/engine/modules/PromoModule.h"
#include "shared-logic/engine/modules/RewardLevelModule.h"
#include "shared-logic/engine/modules/ShopModule.h"
#include "shared-logic/engine/modules/SignalsRouterModule.h"
#include "shared-logic/engine/modules/StatisticsModule.h"
#include "shared-logic/engine/modules/TutorialModule.h"
#include "shared-logic/modules/random/RandomModule.h"
#include "shared-logic/records/AccountInfoModule_SetUsername.h"
#include "shared-logic/records/ChallengesModule_AddProgress.h"
#include "shared-logic/records/ContractModule_CancelContract.h"
#include "shared-logic/records/ContractModule_HardRefreshContracts.h"
#include "shared-logic/records/ContractModule_StartContract.h"
#include "shared-logic/records/ContractModule_TakeContractReward.h"
#include "shared-logic/records/ContractModule_UnlockSlot.h"
#include "shared-logic/records/IAPShopModule_PurchaseIAP.h"
#include "shared-logic/records/PromoModule_UsePromo.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/records/TutorialModule_CompleteCurrentTutorial.h"
#include "shared-logic/records/TutorialModule_StartNextTutorial.h"

namespace fox::shared {

// Every module class of the game, bases included; the engine's list follows from it (sorted by
// name, a derived module replacing its base). A new module adds one line.
const std::vector<const rt::Type*>& SharedLogicCore::ModuleClasses() {
    // Being a local static, the list is built on the first call, so code that needs it does not
    // depend on the order in which source files are initialised.
    static const std::vector<const rt::Type*> classes{
        &rt::TypeOf<AccountInfoModule>(),
        &rt::TypeOf<AdRewardModule>(),
        &rt::TypeOf<CaseModule>(),
        &rt::TypeOf<ChallengesModule>(),
        &rt::TypeOf<ContractModule>(),
        &rt::TypeOf<ExperienceModule>(),
        &rt::TypeOf<FoxglovePromoModule>(),
        &rt::TypeOf<IAPShopModule>(),
        &rt::TypeOf<InventoryModule>(),
        &rt::TypeOf<ItemsModule>(),
        &rt::TypeOf<KeysModule>(),
        &rt::TypeOf<LeagueModule>(),
        &rt::TypeOf<ProgressionModule>(),
        &rt::TypeOf<PromoModule>(),
        &rt::TypeOf<RandomModule>(),
        &rt::TypeOf<RewardLevelModule>(),
        &rt::TypeOf<ShopModule>(),
        &rt::TypeOf<SignalsRouterModule>(),
        &rt::TypeOf<StatisticsModule>(),
        &rt::TypeOf<TutorialModule>(),
    };
    return classes;
}

namespace {

// The fields of a command record; a nil record has none to give.
template <class R>
const R& Fields(const std::shared_ptr<R>& record) {
    // Turns a nil record into an exception before the module operation is entered, so no state is
    // changed on its account.
    if (!record) throw rt::NullReferenceException();
    // The reference owns nothing: the caller's shared_ptr must stay alive for as long as the
    // fields are used.
    return *record;
}

// One line per command: its code, then the record read and the module operation called.
const std::vector<CommandHandler>& Handlers() {
    // Ids must stay unique, as only the first match is run. The two tutorial commands and
    // HardRefreshContracts discard the record they read because their operations take no fields,
    // so a nil record does not stop them here; the other handlers go through Fields and throw on
    // nil.
    static const std::vector<CommandHandler> handlers{
        {36421198,
         [](SharedLogicCore& e, const S::CommandContainer& c) {
             // The pointer returned by ReadCommand is a temporary that lives until the end of this
             // whole statement, so the signal stays valid during the call.
             e.Module<SignalsRouterModule>().ProcessSignal(
                 Fields(e.ReadCommand<S::SignalsRouterModule_ProcessSignal>(c)).signal);
         }},
        {-1040763236,
         [](SharedLogicCore& e, const S::CommandContainer& c) {
             // Needs a named local because r below is a reference into the record; with a
             // temporary here, the record could be gone before UsePromo runs.
             const auto record = e.ReadCommand<S::PromoModule_UsePromo>(c);
             const S::PromoModule_UsePromo& r = Fields(record);
             e.Module<PromoModule>().UsePromo(r.promocode, r.function, r.parameter);
         }},
        {331776524, [](SharedLogicCore& e, const S::CommandContainer& c) { (void)e.ReadCommand<S::TutorialModule_CompleteCurrentTutorial>(c); e.Module<TutorialModule>().CompleteCurrentTutorial(); }},
        {952927155, [](SharedLogicCore& e, const S::CommandContainer& c) { (void)e.ReadCommand<S::TutorialModule_StartNextTutorial>(c); e.Module<TutorialModule>().StartNextTutorial(); }},
        {-28088123, [](SharedLogicCore& e, const S::CommandContainer& c) { const auto r = e.ReadCommand<S::AccountInfoModule_SetUsername>(c); e.Module<AccountInfoModule>().SetUsername(Fields(r).username, Fields(r).reason); }},
        {1188591200, [](SharedLogicCore& e, const S::CommandContainer& c) { const auto r = e.ReadCommand<S::IAPShopModule_PurchaseIAP>(c); e.Module<IAPShopModule>().PurchaseIAP(Fields(r).id, Fields(r).receipt); }},
        // Challenges and contracts.
        {1788505945, [](SharedLogicCore& e, const S::CommandContainer& c) { const auto r = e.ReadCommand<S::ChallengesModule_AddProgress>(c); e.Module<ChallengesModule>().AddProgress(Fields(r).challengeEvent); }},
        {-163965791, [](SharedLogicCore& e, const S::CommandContainer& c) { const auto r = e.ReadCommand<S::ContractModule_StartContract>(c); e.Module<ContractModule>().StartContract(Fields(r).slotId, Fields(r).contractId); }},
        {1372327797, [](SharedLogicCore& e, const S::CommandContainer& c) { const auto r = e.ReadCommand<S::ContractModule_TakeContractReward>(c); e.Module<ContractModule>().TakeContractReward(Fields(r).slotId); }},
        {478926476, [](SharedLogicCore& e, const S::CommandContainer& c) { const auto r = e.ReadCommand<S::ContractModule_CancelContract>(c); e.Module<ContractModule>().CancelContract(Fields(r).contractId); }},
        {128192221, [](SharedLogicCore& e, const S::CommandContainer& c) { const auto r = e.ReadCommand<S::ContractModule_UnlockSlot>(c); e.Module<ContractModule>().UnlockSlot(Fields(r).slotId, Fields(r).isAdsSlot); }},
        {-2014883370, [](SharedLogicCore& e, const S::CommandContainer& c) { (void)e.ReadCommand<S::ContractModule_HardRefreshContracts>(c); e.Module<ContractModule>().HardRefreshContracts(); }},
    };
    return handlers;
}

}  // namespace

// The base class is initialised before the member, so definitions is copied for the base and only
// then moved into _definitions. Moving it in the base's arguments would leave the member null.
// Catalog can be used this early because it works on static data alone. An engine without a
// ShopModule skips the observer.
SharedLogicCore::SharedLogicCore(std::shared_ptr<S::UserProfile> profile, std::shared_ptr<Definitions> definitions,
                                 core::IFeature* feature)
    : SharedLogicDefault(std::move(profile), definitions, Catalog(), feature), _definitions(std::move(definitions)) {
    // Offers: the shop's observer watches from the start (after the states, whose inventory it reads).
    if (auto shop = GetModule<ShopModule>()) shop->EnsureObserver();
}

const ModuleCatalog& SharedLogicCore::Catalog() {
    // Calling ModuleClasses inside the initialiser guarantees that the list is complete before the
    // catalog reads it. The language runs this initialisation once, even when several threads
    // arrive together.
    static const ModuleCatalog catalog(ModuleClasses());
    return catalog;
}

// The span views the static table, so callers may keep it without owning or copying the entries.
std::span<const CommandHandler> SharedLogicCore::CommandHandlers() { return Handlers(); }

// Runs the handler for the command's id and returns null whether or not one was found, since
// handlers give no result. For example, 331776524 leads to CompleteCurrentTutorial, while an id
// absent from the table changes nothing and raises no error here. Exceptions from a handler pass
// through to the caller.
core::ObjectPtr SharedLogicCore::ProcessAutoCommand(const S::CommandContainer& command) {
    const std::vector<CommandHandler>& handlers = Handlers();
    // A linear scan, so the table needs no sorting and a new entry can go anywhere in it.
    auto it = std::find_if(handlers.begin(), handlers.end(),
                           [&command](const CommandHandler& h) { return h.CommandId == command.CommandId; });
    if (it != handlers.end()) it->Handle(*this, command);
    return nullptr;
}

}  // namespace fox::shared
