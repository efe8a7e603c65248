/*
 * Ties the generic engine to this game's modules and commands. The static class list feeds one
 * shared catalog, which the constructor passes to the base class. The base builds every module and
 * loads its state before the body of the constructor here runs. After that, each command's numeric
 * code is looked up in the handler table, and the handler gets the engine itself to decode the
 * record and reach its module.
 */
#include "shared-logic/rules/SharedLogicCore.h"

#include <algorithm>
#include <vector>

#include "shared-logic/rules/calls/ModuleCalls.h"

namespace fox::shared {

// The module classes are only declared here: each module's own unit instantiates its calls::ModuleClass.
class AccountInfoModule;
class AdRewardModule;
class CaseModule;
class ChallengesModule;
class ContractModule;
class ExperienceModule;
class FoxglovePromoModule;
class IAPShopModule;
class InventoryModule;
class ItemsModule;
class KeysModule;
class LeagueModule;
class ProgressionModule;
class PromoModule;
class RandomModule;
class RewardLevelModule;
class ShopModule;
class SignalsRouterModule;
class StatisticsModule;
class TutorialModule;

// Every module class of the game, bases included; the engine's list follows from it (sorted by
// name, a derived module replacing its base). A new module adds one line here and one above.
const std::vector<const rt::Type*>& SharedLogicCore::ModuleClasses() {
    static const std::vector<const rt::Type*> classes{
        &calls::ModuleClass<AccountInfoModule>(),   &calls::ModuleClass<AdRewardModule>(),
        &calls::ModuleClass<CaseModule>(),          &calls::ModuleClass<ChallengesModule>(),
        &calls::ModuleClass<ContractModule>(),      &calls::ModuleClass<ExperienceModule>(),
        &calls::ModuleClass<FoxglovePromoModule>(), &calls::ModuleClass<IAPShopModule>(),
        &calls::ModuleClass<InventoryModule>(),     &calls::ModuleClass<ItemsModule>(),
        &calls::ModuleClass<KeysModule>(),          &calls::ModuleClass<LeagueModule>(),
        &calls::ModuleClass<ProgressionModule>(),   &calls::ModuleClass<PromoModule>(),
        &calls::ModuleClass<RandomModule>(),        &calls::ModuleClass<RewardLevelModule>(),
        &calls::ModuleClass<ShopModule>(),          &calls::ModuleClass<SignalsRouterModule>(),
        &calls::ModuleClass<StatisticsModule>(),    &calls::ModuleClass<TutorialModule>(),
    };
    return classes;
}

// The base is initialised before _definitions, so it receives a copy of the pointer before the
// move empties the parameter.
SharedLogicCore::SharedLogicCore(std::shared_ptr<S::UserProfile> profile,
                                 std::shared_ptr<Definitions> definitions, core::IFeature* feature)
    : SharedLogicDefault(std::move(profile), definitions, Catalog(), feature),
      _definitions(std::move(definitions)) {
    // Comes last because the modules exist only once the base constructor has finished.
    calls::StartShopObserver(*this);
}

const ModuleCatalog& SharedLogicCore::Catalog() {
    // Built on the first call and then shared by all engines in the process. If two classes share
    // a name the exception leaves this call, and the next call tries again.
    static const ModuleCatalog catalog(ModuleClasses());
    return catalog;
}

std::span<const CommandHandler> SharedLogicCore::CommandHandlers() {
    return calls::CommandTable();
}

core::ObjectPtr SharedLogicCore::ProcessAutoCommand(const S::CommandContainer& command) {
    const std::span<const CommandHandler> handlers = calls::CommandTable();
    auto it = std::find_if(handlers.begin(), handlers.end(),
                           [&command](const CommandHandler& h) { return h.CommandId == command.CommandId; });
    // The outcome is always null, whether or not a handler ran, so the typed Process<T> gives null
    // for commands of this engine.
    if (it != handlers.end()) it->Handle(*this, command);
    return nullptr;
}

}  // namespace fox::shared

FOX_TYPE(fox::shared::SharedLogicCore)
