#include "devtools/console/UserProfileViewer.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <span>

#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "engine/coroutine/YieldInstructions.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/base/ISharedLogicModule.h"

namespace fox::devtools {

// Kept by hand beside the modules: a module's new public operation needs its line here, and a new
// module its row (the inspector's test asks for a row of every module the rules list). The rules'
// commands (SetUsername, AddProgress, StartContract ...) are left out, as the inspector shows only
// what a developer may call outside a command.
const std::vector<ModuleMethodsRow>& ModuleMethodTable() {
    static const std::vector<ModuleMethodsRow> table{
        {"AccountInfoModule",
         {"Username", "AvatarId", "NicknameChangedReasons", "GenerateNickname", "BotNicknames"}},
        {"AdRewardModule",
         {"CooldownDay", "HaveTodayAds", "GetCooldownTimestamps", "GetAdRewardData", "GetRemainingTime"}},
        {"CaseModule",
         {"GetPriceMultiplier", "GetCooldown", "GetCaseConstructData", "OnConstructCaseSignal",
          "OnItemCountChangedSignal", "CheckMultiplierCooldown", "OnConsoleSetTimer"}},
        {"ChallengesModule",
         {"StartChallenge", "CancelChallenge", "GetChallengesDefs", "CurrentChallengesCopy"}},
        {"ContractModule",
         {"Initialize", "CurrentSlotsCopy", "CurrentContractsCopy", "OnChallengeUpdate",
          "OnChallengeCompleted"}},
        {"ExperienceModule", {"Experience", "Level", "NextLevelExperience", "PreviousLevelExperience"}},
        {"FoxglovePromoModule", {}},
        {"IAPShopModule", {"PurchaseIndex"}},
        {"InventoryModule",
         {"Inventory", "GetExpItem", "GetDefinitionsWrapper", "ChangeCountFactory", "ChangeCount",
          "EquipItem", "UnlockUpgrade", "EquipUpgrade", "UnEquipUpgrade", "SelectDefaultEquipment",
          "UpgradeItemLevel", "UpgradeLevelDependendItems", "GiveAll", "UnlockItem", "UnlockAll"}},
        {"ItemsModule", {}},
        {"KeysModule",
         {"StorageKeysAmount", "BonusStorageKeysAmount", "RefillKeysTime", "AutoAddKeysTime",
          "KeysStorageSettings", "AchievementKeysDefByType", "InventoryKeys"}},
        {"LeagueModule", {"Scores", "Leagues", "CurrentLeague", "LeagueAt"}},
        {"ProgressionModule",
         {"SessionTotal", "SecondsInGame", "BattleNumber", "MatchNumberDay", "BattleTotal", "DaySinceInstall",
          "ClearTodayBattles"}},
        {"PromoModule", {}},
        {"RandomModule",
         {"Random", "RandomInt", "RandomBytes", "RandomDecimal", "RandomFloat", "ChooseByRandom",
          "RandomElement", "State", "SetState"}},
        {"RewardLevelModule", {"RewardLevel", "GetLevelRange"}},
        {"ShopModule",
         {"Shop", "OfferingFactory", "GetShopItems", "UpdateShopTab", "ClearOffers", "CurrentTimestamp",
          "OfferObserver", "EnsureObserver"}},
        {"SignalsRouterModule", {}},
        {"StatisticsModule", {"Statistics"}},
        {"TutorialModule",
         {"CurrentTutorialId", "TutorialCompleted", "GetNextTutorialId", "CheckTutorialAvailable"}},
    };
    return table;
}

const ModuleMethodsRow* ModuleMethodsOf(const std::string& module) {
    const auto& table = ModuleMethodTable();
    const auto row = std::find_if(table.begin(), table.end(),
                                  [&](const ModuleMethodsRow& r) { return module == r.Module; });
    return row == table.end() ? nullptr : &*row;
}

void UserProfileViewer::Start() {
    StartCoroutine(FindSharedLogic());
}

engine::Coroutine UserProfileViewer::FindSharedLogic() {
    while (!sharedLogic) {
        // Asked only once registered: a resolve of a missing key is logged as an error.
        auto global = core::ContainerHolder::Container();
        if (global && global->IsRegistred<shared::ISharedLogic>())
            sharedLogic = global->Resolve<shared::ISharedLogic>();
        if (!sharedLogic) co_await engine::WaitForSeconds(kRetrySeconds);
    }
}

void UserProfileViewer::Refresh() {
    if (!sharedLogic) return;
    try {
        const rt::Bytes state = sharedLogic->SerializedState();
        readonlyUserProfile = platform::LZ4MessagePackSerializer::Deserialize<S::UserProfile>(
            std::span<const std::uint8_t>(state));
    } catch (const std::exception& e) {
        // The rules in text mode keep their profile as JSON, which is no binary profile to decode.
        core::ConsoleLog::LogError(std::string("UserProfileViewer: the profile does not decode: ") +
                                   e.what());
        readonlyUserProfile = nullptr;
    }
    ModulesPublicMethods.clear();
    std::vector<std::shared_ptr<rt::Object>> states;
    for (const rt::Type* type : sharedLogic->SerializableModules()) {
        core::ObjectPtr module = sharedLogic->GetModule(*type);
        if (!module) continue;
        // A base module class resolves to its derived module: one entry holds what both declare.
        std::vector<std::string>& methods = ModulesPublicMethods[module];
        if (const ModuleMethodsRow* row = ModuleMethodsOf(type->Name()))
            for (const std::string& method : row->Methods)
                if (std::find(methods.begin(), methods.end(), method) == methods.end())
                    methods.push_back(method);
        if (auto asModule = std::dynamic_pointer_cast<shared::ISharedLogicModule>(module))
            if (auto raw = asModule->RawState()) states.push_back(std::move(raw));
    }
    modulesStates = std::move(states);
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::UserProfileViewer)
