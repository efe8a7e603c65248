#include "peers/backend/GrantPolicy.h"

#include <algorithm>
#include <unordered_map>

#include "peers/backend/ContractCharges.h"
#include "peers/backend/GrantCheck.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/definitions/records/TutorialDef.h"
#include "shared-logic/modules/account/AccountInfoModule.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/modules/tutorial/TutorialModule.h"
#include "shared-logic/records/AccountInfoModule_SetUsername.h"
#include "shared-logic/records/ContractModule_StartContract.h"
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/SharedLogicSignals.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"

namespace fox::peers {

namespace {

using Kind = GrantRowKind;
using Evidence = EvidenceKind;

// A count change that takes, or changes nothing, is the player's to make (the rules keep counts
// from going below zero).
bool Spends(const GrantCommand& command, shared::SharedLogicCore&) {
    const auto* change = command.Signal<shared::ChangeItemCountSharedLogicSignal>();
    return change && change->Amount <= 0;
}

// An unlock of an item the player does not hold, or holds unlocked, unlocks nothing.
bool UnlocksNothing(const GrantCommand& command, shared::SharedLogicCore& engine) {
    const auto* unlock = command.Signal<shared::UnlockItemSharedLogicSignal>();
    const auto inventory = engine.Module<shared::InventoryModule>().Inventory();
    if (!unlock || !inventory) return true;
    const auto item = shared::inventory::FirstWithDefId(*inventory, unlock->ItemId.ValueOr(std::string()));
    const auto state = item ? item->GetData<shared::protocol::UnlockData>() : nullptr;
    return !state || state->IsUnlocked;
}

// A nickname within the client's cut; the rules would store any length the command carries.
bool NicknameWithinClientCut(const GrantCommand& command, shared::SharedLogicCore&) {
    const auto* rename = dynamic_cast<const S::AccountInfoModule_SetUsername*>(command.read.record.get());
    if (!rename || rename->username.IsNull()) return true;
    return shared::AccountInfoModule::CutToUtf16Units(
               *rename->username, shared::AccountInfoModule::MaxNicknameUnits) == *rename->username;
}

const std::vector<GrantRow>& Table() {
    static const std::vector<GrantRow> rows{
        // The rules signals, in the order of SharedLogicSignals::All().
        {"AddAchievementKeysSharedLogicSignal",
         Kind::Grant,
         {Evidence::MatchReport, Evidence::DeveloperMode}},
        {"AddExperienceSharedLogicSignal", Kind::Grant, {Evidence::DeveloperMode}},
        {"AutoAddStorageKeysSharedLogicSignal", Kind::Action, {}},
        // A contract slot the menu buys is its slot item added, with the item's price charged.
        {"ChangeItemCountSharedLogicSignal",
         Kind::Grant,
         // An advert's goods before a case's purchase: an advert case reward adds a case.
         {Evidence::DeveloperMode, Evidence::LevelReward, Evidence::ShopPurchase, Evidence::AdvertOutcome,
          Evidence::CasePurchase, Evidence::Charge},
         &Spends},
        {"EquipItemSharedLogicSignal", Kind::Action, {}},
        {"EquipUpgradeSharedLogicSignal", Kind::Action, {}},
        {"RefillStorageKeysSharedLogicSignal", Kind::Action, {}},
        {"RequestMissedAutoKeysSharedLogicSignal", Kind::Action, {}},
        {"SelectDefaultEquipmentSharedLogicSignal", Kind::Action, {}},
        {"SetAvatarIdSharedLogicSignal", Kind::Action, {}},
        // The client's start-up check of the rules: it logs and changes nothing.
        {"SharedLogicTestSignal", Kind::Action, {}},
        {"UnEquipUpgradeSharedLogicSignal", Kind::Action, {}},
        {"UnlockUpgradeSharedLogicSignal", Kind::PaidAction, {Evidence::Charge}},
        {"UpdateLeagueScoresSharedLogicSignal",
         Kind::Grant,
         {Evidence::MatchReport, Evidence::DeveloperMode}},
        {"UpgradeItemLevelSharedLogicSignal", Kind::PaidAction, {Evidence::Charge}},
        // An advert case paid in watched adverts; a pack bought in game currency: its goods follow it,
        // its charge ends them.
        {"BuyShopItemSharedLogicSignal",
         Kind::Grant,
         {Evidence::DeveloperMode, Evidence::CasePurchase, Evidence::ShopPurchase}},
        {"InitShopSharedLogicSignal", Kind::Action, {}},
        {"UpdateShopTabSharedLogicSignal", Kind::Action, {}},
        {"ConstructCaseSharedLogicSignal", Kind::Action, {}},
        {"CaseIsReadySharedLogicSignal", Kind::Action, {}},
        {"GiveAllSharedLogicSignal", Kind::Developer, {}},
        {"NotEnoughCurrencySharedLogicSignal", Kind::Action, {}},
        // An arsenal unlock pays its price; a level reward's is claimed, a shop pack's bought; any
        // other unlock is a grant.
        {"UnlockItemSharedLogicSignal",
         Kind::Grant,
         {Evidence::DeveloperMode, Evidence::LevelReward, Evidence::ShopPurchase, Evidence::Charge},
         &UnlocksNothing},
        {"NextRewardLevelSharedLogicSignal", Kind::Action, {}},
        {"UnlockAllSharedLogicSignal", Kind::Developer, {}},
        // A watched advert's own: its signed outcome backs its group.
        {"AdRewardSharedLogicSignal", Kind::Grant, {Evidence::DeveloperMode, Evidence::AdvertOutcome}},
        {"ForceShowOfferSignals", Kind::Developer, {}},
        {"ForceHideAllOfferSignals", Kind::Developer, {}},
        {"InitContractsSharedLogicSignal", Kind::Action, {}},
        {"EndGamePlayerStatisticSharedLogicSignal",
         Kind::Grant,
         {Evidence::MatchReport, Evidence::DeveloperMode}},
        {"GameLoadedSharedLogicSignal", Kind::Action, {}},
        {"EndBattleSharedLogicSignal", Kind::Grant, {Evidence::MatchReport, Evidence::DeveloperMode}},
        {"BattleStartedSharedLogicSignal", Kind::Action, {}},
        {"UpdateDoublePriceCooldownSharedLogicSignal", Kind::Action, {}},
        {"ChooseAdRewardSharedLogicSignal", Kind::Grant, {Evidence::DeveloperMode}},
        {"InitAdRewardSharedLogicSignal", Kind::Action, {}},
        {"ConsoleCaseRewardSetTimerSignal", Kind::Developer, {}},
        {"AdLobbyRewardSharedLogicSignal", Kind::Grant, {Evidence::DeveloperMode, Evidence::AdvertOutcome}},
        // The commands of the rules' command table; the router's hands its signal to the rows above.
        {"SignalsRouterModule_ProcessSignal", Kind::Action, {}},
        // Its bonus is the function and parameter of a code the peer activated for the player.
        {"PromoModule_UsePromo", Kind::Grant, {Evidence::PromoCode, Evidence::DeveloperMode}},
        {"TutorialModule_CompleteCurrentTutorial", Kind::Action, {}},
        {"TutorialModule_StartNextTutorial", Kind::Action, {}},
        {"AccountInfoModule_SetUsername", Kind::Action, {}, &NicknameWithinClientCut},
        {"IAPShopModule_PurchaseIAP", Kind::Grant, {Evidence::StoreReceipt, Evidence::DeveloperMode}},
        {"ChallengesModule_AddProgress",
         Kind::Grant,
         {Evidence::ChallengeProgress, Evidence::DeveloperMode, Evidence::AdvertOutcome}},
        // A contract is paid for in soft currency, but the initial tutorial's own; a slot for sale by
        // its slot item's price; a start or unlock the rules would ignore is the player's to send.
        {"ContractModule_StartContract",
         Kind::Grant,
         {Evidence::DeveloperMode, Evidence::Charge},
         &ContractCharges::StartsNothingOrFree},
        {"ContractModule_TakeContractReward", Kind::Action, {}},
        {"ContractModule_CancelContract", Kind::Action, {}},
        {"ContractModule_UnlockSlot",
         Kind::Grant,
         {Evidence::DeveloperMode, Evidence::AdvertOutcome, Evidence::Charge},
         &ContractCharges::UnlocksNoSlot},
        {"ContractModule_HardRefreshContracts", Kind::Developer, {}},
    };
    return rows;
}

struct Index {
    std::unordered_map<const rt::Type*, const GrantRow*> signals;
    std::unordered_map<std::int32_t, const GrantRow*> commands;
};

const Index& Indexed() {
    static const Index index = [] {
        Index out;
        for (const shared::SharedLogicSignalClass& signal : shared::SharedLogicSignals::All())
            if (const GrantRow* row = GrantPolicy::Find(signal.Class.Type->Name()))
                out.signals.emplace(signal.Class.Type, row);
        // Command records are named <module>_<operation>; signals have no underscore.
        for (const GrantRow& row : Table())
            if (row.name.find('_') != std::string_view::npos)
                out.commands.emplace(shared::CommandCode::CodeByName(row.name), &row);
        return out;
    }();
    return index;
}

}  // namespace

std::span<const GrantRow> GrantPolicy::Rows() {
    return Table();
}

const GrantRow* GrantPolicy::Find(std::string_view name) {
    const auto& rows = Table();
    const auto it =
        std::find_if(rows.begin(), rows.end(), [&](const GrantRow& row) { return row.name == name; });
    return it == rows.end() ? nullptr : &*it;
}

const GrantRow* GrantPolicy::ForSignal(const rt::Type& signal) {
    const auto& signals = Indexed().signals;
    const auto it = signals.find(&signal);
    return it == signals.end() ? nullptr : it->second;
}

const GrantRow* GrantPolicy::ForCommand(std::int32_t commandId) {
    const auto& commands = Indexed().commands;
    const auto it = commands.find(commandId);
    return it == commands.end() ? nullptr : it->second;
}

std::string_view GrantPolicy::NameOf(EvidenceKind kind) {
    switch (kind) {
        case EvidenceKind::MatchReport: return "match report";
        case EvidenceKind::DeveloperMode: return "developer mode";
        case EvidenceKind::Charge: return "charge";
        case EvidenceKind::StoreReceipt: return "store receipt";
        case EvidenceKind::ChallengeProgress: return "challenge evidence";
        case EvidenceKind::LevelReward: return "level reward";
        case EvidenceKind::CasePurchase: return "case purchase";
        case EvidenceKind::ShopPurchase: return "shop purchase";
        case EvidenceKind::AdvertOutcome: return "advert outcome";
        case EvidenceKind::PromoCode: return "promo code";
    }
    return "evidence";
}

}  // namespace fox::peers
