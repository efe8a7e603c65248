/*
 * Compares a fixed table of wire type names with the types the runtime knows and logs the
 * differences. The table groups names by namespace and kind; CheckWireTypes splits each group's
 * list, looks each full name up and sorts it into declared, undeclared or wrong kind.
 * AutoCompletedRun then turns that result into at most two console lines. The check changes no
 * shared state, so it can be called apart from the task, but a type must be known to the runtime
 * by then to be found.
 */
#include "core/startup/MessagePackInitializationTask.h"

#include <string_view>

#include "core/logging/ConsoleLog.h"
#include "runtime/Format.h"
#include "runtime/Type.h"

namespace fox::core {
namespace {

// The Normal groups stand ahead of the Plugins groups in the array below. CheckWireTypes walks it
// in order and sorts nothing, so that placing alone puts the normal table's names first in the
// result lists.
enum class WireTable { Normal, Plugins };
// What a group's names must be declared as. WireKindMatches gives the demand for each kind, so a
// new kind needs a case there as well as an enumerator here.
enum class WireKind { Class, Struct, Enum, Union };

struct WireTypeGroup {
    WireTable table;
    // Dotted, without a dot at the end, since CheckWireTypes adds the one before the name. An
    // empty string means the name alone is the full name; null is not allowed, because the first
    // character is read unchecked.
    const char* ns;
    WireKind kind;
    // Long lists are adjacent literals that the language joins with nothing between them, so each
    // piece but the last must end in a space. Without it "MeleeHitSignal" and
    // "SerializableRenderResult" would become one long name, counted once and looked up as a
    // single type.
    const char* names;  // separated by spaces
};

// The types the wire formats name, by namespace: the main game's table first, then the shared
// libraries' (rules, match protocol, battle data, back-end envelopes, profile and global conflict).
// Collections are left out: the codec's built-in formatters serve them for any element type.
constexpr WireTypeGroup kWireTypeGroups[] = {
    {WireTable::Normal, "", WireKind::Class,
     "CustomizableUIElementData CustomizationRepository MeleeHitSignal "
     "SerializableRenderResult UICustomizationLibrary"},
    {WireTable::Normal, "", WireKind::Enum, "ItemRenderType"},
    {WireTable::Normal, "FG.Analytics", WireKind::Class, "OfferLocalInfo OfferLocalInfoContainer"},
    {WireTable::Normal, "Features.Settings", WireKind::Class, "GameSettingsState"},
    {WireTable::Normal, "GamePlay.AI", WireKind::Class, "InterestData"},
    {WireTable::Normal, "HeatMap", WireKind::Class, "DeathHeatmapData SimpleHeatmapData"},
    {WireTable::Normal, "HeatMap", WireKind::Union, "IHeatmapData"},
    {WireTable::Normal, "Nodes", WireKind::Class,
     "EditorInterestPointData NodeData NodePosInfo NodeRaycastInfo"},
    {WireTable::Plugins, "", WireKind::Class,
     "AdLobbyRewardSharedLogicSignal AdRewardSharedLogicSignal "
     "AddAchievementKeysSharedLogicSignal AddExperienceSharedLogicSignal "
     "AutoAddStorageKeysSharedLogicSignal BattleStartedSharedLogicSignal "
     "BuyShopItemSharedLogicSignal CaseIsReadySharedLogicSignal "
     "ChangeItemCountSharedLogicSignal ChooseAdRewardSharedLogicSignal CompleteCaseData "
     "ConsoleCaseRewardSetTimerSignal ConstructCaseSharedLogicSignal "
     "EndBattleSharedLogicSignal EndGamePlayerStatisticSharedLogicSignal "
     "EquipItemSharedLogicSignal EquipUpgradeSharedLogicSignal ForceHideAllOfferSignals "
     "ForceShowOfferSignals GameLoadedSharedLogicSignal GiveAllSharedLogicSignal "
     "ImmortalityTimerStartSignal InitAdRewardSharedLogicSignal InitContractsSharedLogicSignal "
     "InitShopSharedLogicSignal NextRewardLevelSharedLogicSignal "
     "NotEnoughCurrencySharedLogicSignal RefillStorageKeysSharedLogicSignal "
     "RequestMissedAutoKeysSharedLogicSignal SelectDefaultEquipmentSharedLogicSignal "
     "SetAvatarIdSharedLogicSignal SharedLogicTestSignal UnEquipUpgradeSharedLogicSignal "
     "UnlockAllSharedLogicSignal UnlockItemSharedLogicSignal UnlockUpgradeSharedLogicSignal "
     "UpdateDoublePriceCooldownSharedLogicSignal UpdateLeagueScoresSharedLogicSignal "
     "UpdateShopTabSharedLogicSignal UpgradeItemLevelSharedLogicSignal"},
    {WireTable::Plugins, "", WireKind::Union, "ISharedLogicSignal"},
    {WireTable::Plugins, "CommonProtocol", WireKind::Class,
     "ItemDef ItemDefinitionData ItemDurationDef ItemHealDef ItemStimDef"},
    {WireTable::Plugins, "CommonProtocol", WireKind::Union, "Def"},
    {WireTable::Plugins, "CommonProtocol.Data", WireKind::Class,
     "ActivationTimeStampData AimAssistTargetData AimAssistanceData AimFOVData "
     "AimSensitivityData Ammunition AmountData AutoShootData AvatarData BotData "
     "CameraRecoilData CardData ComplexData ConsumableEquipmentData ConsumableEquipmentMapData "
     "ConsumableGamePlayData CurrencyData CurrentClientData DamagePushData DamageReceiverData "
     "DamageSourceData DeathData DefIdData DefaultSelectedData DetonationData "
     "DetonationTimeData DisposeAnimationData DriverData EnemyHealthDisplayData EquipmentData "
     "EquipmentIdData ExpRestrictionsData ExperienceData GameCameraRotation GameModeData "
     "GlowData GrenadeData GroundData GunGamePlayData GunRecoilData HealData HealthData "
     "HitData IdIntData IdStringData ImmortalData Inventory InventorySharedData Item "
     "ItemConfigData ItemEquip LevelData LocalData LookRotationData MaxHealthData "
     "MaxHealthEquipmentMapData MeleeGamePlayData MeleeInventoryData MoveData NameData "
     "NetworkViewData OwnerData PersonData PhotonData PreviewData ProfileData "
     "ReceivedCardsData SelectionData ShootData SpawnedData StateData SurfaceData "
     "SwitchGunData TeamData ThrowData TpsCameraTargetData UnitData UnlockData Vector3d "
     "VectorN ViewData WrappedDefinitionsData"},
    {WireTable::Plugins, "CommonProtocol.Data", WireKind::Struct, "Vector"},
    {WireTable::Plugins, "CommonProtocol.Data", WireKind::Enum, "DamageResultType DriverType MatchResult"},
    {WireTable::Plugins, "CommonProtocol.Data", WireKind::Union, "IData CompositeData TimeStampData"},
    {WireTable::Plugins, "CorvidLib.ServerShared", WireKind::Class, "ServerRequest ServerResponse"},
    {WireTable::Plugins, "CorvidLib.SharedLogic.Modules", WireKind::Class,
     "AccountInfoModuleState BattleEndData CaseModuleState ChallengeEvent ChallengeModuleState "
     "ChallengeState CompleteCellData CompositeModuleState Contract ContractModuleState "
     "ContractSlot EmptyState ExperienceModuleState InventoryModuleState ItemsModuleState "
     "KeysModuleState LeagueModuleState MatchStatistic OfferCooldown OfferQueueItem "
     "ProgressionModuleState RandomModuleState RewardLevelModuleState Shop ShopItem "
     "ShopItemSlot ShopModuleState SignalsRouterModuleState StatisticsModuleState "
     "TutorialModuleState"},
    {WireTable::Plugins, "CorvidLib.SharedLogic.Modules", WireKind::Enum,
     "AchievementKeysType ChallengeParameterType ChallengeType ContractSlotState "
     "NicknameChangedReason ShopTabType SlotType"},
    {WireTable::Plugins, "CorvidLib.SharedLogicBase", WireKind::Class, "Command CommandBatch"},
    {WireTable::Plugins, "DevMod", WireKind::Class, "DevModeConfigs"},
    {WireTable::Plugins, "FoxglovePlugin.Services.Synchronization", WireKind::Class,
     "DeadlyFightModeSnapshot PointCaptureModeSnapshot TeamDeathMatchModeSnapshot"},
    {WireTable::Plugins, "GameServerProtocol", WireKind::Class,
     "AbilityConfirmationSignal ClientLoadedSignal ClientsLoadedSignal "
     "ClientsSpawnRequestSignal GameEndSignal MasterClientSelectedSignal MessageBase "
     "PointCaptureModeSnapshotUpdateSignal PointCaptureSceneConfigLoadedSignal "
     "SnapshotReceivedSignal TeamDeathMatchModeSnapshotUpdateSignal "
     "TeamDeathMatchSceneConfigLoadedSignal UnitsDeathNetworkSignal WeaponSelectSignal"},
    {WireTable::Plugins, "GameServerProtocol", WireKind::Union, "IConfig INetworkSignal"},
    {WireTable::Plugins, "GameServerProtocol.Sources.ControlPoints", WireKind::Class,
     "AttackedByTeamStateDescriptor CapturedByTeamStateDescriptor ControlPointState Defender "
     "NeutralStateDescriptor OwnedByTeamStateDescriptor"},
    {WireTable::Plugins, "GameServerProtocol.Sources.ControlPoints", WireKind::Union,
     "IControlPointStateDescriptor"},
    {WireTable::Plugins, "GameServerProtocol.Sources.Conversion", WireKind::Class, "UnitItemDescriptor"},
    {WireTable::Plugins, "GameServerProtocol.Sources.Data", WireKind::Class,
     "ClientData SpawnGroupData UnitServerData"},
    {WireTable::Plugins, "GameServerProtocol.Sources.Data.Configs", WireKind::Class,
     "AIConfig AchievementProcessorsConfigsLibrary AssistAchievementProcessorConfig "
     "BullyProcessorConfig ControlPointsConfig HealthSynchronizationConfig IsEqualsCondition "
     "IsGreatherCondition ItemConfig KillInRowDataConfig KillInRowProcessorConfig "
     "KillSeriesDataConfig KillSeriesProcessorConfig MatchData PointsConfig "
     "PointsConfigAllMods PointsValuesConfig RevengeProcessorConfig "
     "SniperAchievementProcessorConfig SpawnConfig Style StyleProcessorConfig TenderConfig "
     "TimeConfig"},
    {WireTable::Plugins, "GameServerProtocol.Sources.Data.Configs", WireKind::Struct, "PointData"},
    {WireTable::Plugins, "GameServerProtocol.Sources.Data.Configs", WireKind::Enum, "PointType"},
    {WireTable::Plugins, "GameServerProtocol.Sources.Data.Configs", WireKind::Union,
     "AchievementProcessorConfig IntCondition"},
    {WireTable::Plugins, "GameServerProtocol.Sources.Data.Configs.Scene", WireKind::Class,
     "ControlPointsSceneConfig PointCaptureModeSceneConfig SpawnpointsSceneConfig "
     "TeamDeathMatchModeSceneConfig"},
    {WireTable::Plugins, "GameServerProtocol.Sources.Datas", WireKind::Class,
     "ClientPoints GamePoints TeamPoints UnitPoints"},
    {WireTable::Plugins, "GameServerProtocol.Sources.Equations", WireKind::Class, "Equation"},
    {WireTable::Plugins, "GameServerProtocol.Sources.Events", WireKind::Struct,
     "DefaultEvent SuicideEvent WeaponKillEvent"},
    {WireTable::Plugins, "GameServerProtocol.Sources.Events", WireKind::Union, "IEventData"},
    {WireTable::Plugins, "GameServerProtocol.Sources.GameStates", WireKind::Enum, "GameEndReason"},
    {WireTable::Plugins, "GameServerProtocol.Sources.Signals", WireKind::Class,
     "AchievementData AchievementNetworkSignal ActivateConsumableNetworkSignal "
     "AppliedDamageEntry ApplyDamageModEffectSignal ApplyDamageProtectionEffectSignal "
     "ApplyDamageSignal AttackNetworkSignal BuyConsumableNetworkSignal ChangeGameLengthSignal "
     "ConsumableBuyData DamageData DeathStatisticsNetworkSignal FeedBackSignal "
     "ForceEndGameSignal GrenadeActivationData GrenadeExplodeNetworkSignal "
     "GrenadeHitNetworkSignal GrenadePostActivationData HealActivationData "
     "ImmortalNetworkSignal InfiniteConsSignal LeaveSpawnPointNetworkSignal LookForAUnitSignal "
     "MeleeNetworkSignal NetworkData NetworkMessage PersonalScore PlayForeverSignal "
     "PostActivationConsumableNetworkSignal ProtectAUnitSignal ReceivedDamageEntry "
     "RefuseDamageSignal SelectWeaponNetworkSignal ShootNetworkSignal StimActivationData "
     "UnitControlPointEnterSignal UnitControlPointExitSignal"},
    {WireTable::Plugins, "GameServerProtocol.Sources.Signals", WireKind::Struct, "EndGameSignal"},
    {WireTable::Plugins, "GameServerProtocol.Sources.Signals", WireKind::Enum, "DamageTarget DamageType"},
    {WireTable::Plugins, "GameServerProtocol.Sources.Signals", WireKind::Union,
     "IDamageStatistics ActivationData UnitControlPointSignal"},
    {WireTable::Plugins, "GameServerProtocol.Sources.Snapshots", WireKind::Class,
     "AssistStatisticsData ConsumableSnapshotData ControlPointSnapshot "
     "DamageProtectionDataSnapshot DamageableDataSnapshot DeathStatisticsData "
     "EquipmentSnapshotData EventSnapshotData GameStateSnapshot KillStatisticsData "
     "RatingDataSnapshot SpawnableDataSnapshot StatisticsDataSnapshot StatisticsState "
     "TeamPointsSnapshot TimeSnapshot"},
    {WireTable::Plugins, "GameServerProtocol.Sources.Snapshots", WireKind::Struct, "EndGame"},
    {WireTable::Plugins, "GameServerProtocol.Sources.Snapshots", WireKind::Union, "StatisticsData"},
    {WireTable::Plugins, "Plugins.LibsSymlinks.ConcreteSharedLogic.Modules.AdRewardModule", WireKind::Class,
     "AdRewardState"},
    {WireTable::Plugins, "Plugins.LibsSymlinks.ConcreteSharedLogic.Modules.IAPModule", WireKind::Class,
     "IAPShopModuleState"},
    {WireTable::Plugins, "S", WireKind::Class,
     "AccountInfoModule_SetUsername BenchmarkRequest ChallengesModule_AddProgress "
     "ClearServerMessagesInbox CommandContainer ConflictResult ConflictResultPoints "
     "ContractModule_CancelContract ContractModule_HardRefreshContracts "
     "ContractModule_StartContract ContractModule_TakeContractReward ContractModule_UnlockSlot "
     "DataCollection DefsData DefsRequest DeleteUserRequest DivisionInfo "
     "ExtensionModuleRequest GetProfileByFacebookIdRequest GetProfileByFacebookIdResponse "
     "GetRandomUserIds GetRandomUserIdsResponse GetServerMessagesInbox "
     "IAPShopModule_PurchaseIAP InitRequest LeaderboardGetFacebookFriendsTop "
     "LeaderboardGetRank LeaderboardGetRankResponse LeaderboardGetRankTop "
     "LeaderboardGetRankTopChunk LeaderboardGetRankTopChunkResponse "
     "LeaderboardGetRankTopResponse LeaderboardGetSeasonInfoRequest "
     "LeaderboardGetSeasonInfoResponse LeaderboardRecord LeaderboardRegisterRecord "
     "LeagueDivisionRanksRequest LeagueGlobalTopRequest LeaguePlayerGlobalRankRequest "
     "LeaguePlayerInfo LeaguePlayerLeagueRankRequest LeagueRegisterRequest "
     "LeagueRegisterResponse LeagueTopRequest LeagueTopResponse MatchEnd ModuleData "
     "ProcessCommandsBatchRequest PromoModuleState PromoModule_UsePromo RandomModule_Random "
     "RegisterPayment ReplaceStateRequest Request ResetRequest Response SeasonEndInfo "
     "SendFeedback SendMessageResponse SendServerMessage SendServerMessageResponse "
     "ServerMessage ServerMessagesInbox SetFacebookIdRequest SetFacebookIdResponse "
     "SignalsRouterModule_ProcessSignal SyncTime TutorialModule_CompleteCurrentTutorial "
     "TutorialModule_StartNextTutorial TypedApiCall UsePromo UsePromoResponse UserProfile "
     "ValidateSessionRequest"},
    {WireTable::Plugins, "S", WireKind::Struct, "MadId"},
    {WireTable::Plugins, "S", WireKind::Enum,
     "GetProfileByFacebookIdCode MatchResult NetworkType PromoCodeResponseCode ResponseCode"},
    {WireTable::Plugins, "ServerShared.GlobalConflict", WireKind::Class,
     "DonationBonus DonationBonusLevels GlobalConflictState MapState NodeQuest NodeState "
     "PlayerState PointOfInterest PointOfInterestBonus StageDef TeamPlayersStat TeamState"},
    {WireTable::Plugins, "ServerShared.GlobalConflict", WireKind::Enum,
     "DonationBonusType NodeStatus PointOfInterestServerLogic StageType TeamAssignType"},
    {WireTable::Plugins, "ServerShared.PlayerProfile", WireKind::Class,
     "Achievement PlayerTitle ProfileDTO ProfileDTOArray"},
};

// Tells whether a type that was found is declared in the way its group asks. Class and Struct are
// not interchangeable: a struct listed under Class is a mismatch, although its name was found.
bool WireKindMatches(const rt::Type& type, WireKind kind) {
    switch (kind) {
        case WireKind::Class: return type.Kind() == rt::TypeKind::Class;
        case WireKind::Struct: return type.Kind() == rt::TypeKind::Struct;
        // A union is named by its base, which may be an interface or an ordinary class that others
        // derive from, so both pass. A struct does not.
        case WireKind::Union: return type.IsInterface() || type.Kind() == rt::TypeKind::Class;
        case WireKind::Enum: return true;
    }
    // Each enumerator returns above; this line answers for a value outside the enumeration and
    // gives the function a result on every path.
    return false;
}

}  // namespace

// Builds the result without logging, so a caller can read the counts and names itself. Each name
// that is not an enumeration adds one to named and then goes to exactly one of declared,
// undeclared and wrongKind, so named equals the sum of the other three. A name listed twice is
// counted twice, as nothing removes duplicates.
MessagePackInitializationTask::Check MessagePackInitializationTask::CheckWireTypes() {
    Check check;
    for (const WireTypeGroup& group : kWireTypeGroups) {
        // A view into the string literal, which lives as long as the program. Splitting only moves
        // the view along; text is copied first when the full name is built.
        std::string_view names(group.names);
        while (!names.empty()) {
            // For "IData CompositeData" the first pass finds the space at 5, takes "IData" and
            // leaves "CompositeData". The second finds no space, so end is npos and substr takes
            // all that is left.
            size_t end = names.find(' ');
            std::string_view name = names.substr(0, end);
            // The npos case has to be handled apart: npos + 1 wraps round to 0, so substr would
            // hand back the same last name and the loop would never end.
            names = end == std::string_view::npos ? std::string_view{} : names.substr(end + 1);
            // Two spaces in a row give an empty name between them, which is passed over. The view
            // has already moved on by now, so continue cannot repeat the same spot.
            if (name.empty()) continue;
            // Enumerations are only counted. Leaving before named goes up keeps them out of the
            // "declared of named" figures in the log, and a missing one is never reported.
            if (group.kind == WireKind::Enum) {
                ++check.enums;
                continue;
            }
            // With the namespace "CommonProtocol.Data" and the name "Vector" this gives
            // "CommonProtocol.Data.Vector". The namespace matters beyond the lookup, since the
            // result lists show this text to the reader.
            std::string full =
                *group.ns ? std::string(group.ns) + "." + std::string(name) : std::string(name);
            ++check.named;
            // Find falls back to short names: only the exact full name counts.
            const rt::Type* type = rt::Type::Find(full);
            // The null test must come first, as the comparison reads through the pointer. A type
            // of the same short name in another namespace fails the comparison and counts as
            // undeclared, not as the wrong kind.
            if (type == nullptr || type->FullName() != full) {
                check.undeclared.push_back(std::move(full));
            } else if (!WireKindMatches(*type, group.kind)) {
                // Moving full out is fine for the loop: it is built anew for each name, and
                // nothing reads it after this branch.
                check.wrongKind.push_back(std::move(full));
            } else {
                ++check.declared;
            }
        }
    }
    return check;
}

// Reports what the check found and leaves it at that: neither finding is thrown or passed to Fail
// here, so an undeclared type does not by itself fail the task. When both lists are empty nothing
// is written.
void MessagePackInitializationTask::AutoCompletedRun() {
    Check check = CheckWireTypes();
    // The separator goes in front of each name but the first, so "A" and "B" give "A, B" and an
    // empty list gives an empty string. The parentheses are needed: + binds tighter than ?:, so
    // without them the first name would be dropped, and out, still empty, would drop the next ones
    // too.
    auto joined = [](const std::vector<std::string>& names) {
        std::string out;
        for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
        return out;
    };
    // An ordinary log line, since a type may simply not be declared yet. With 10 names, of which 7
    // are declared, 2 undeclared and 1 of the wrong kind, it says 7 of 10 and lists the 2; the
    // remaining one appears only in the error line below.
    if (!check.undeclared.empty()) {
        ConsoleLog::Write(LogType::Log,
                          rt::Format("MessagePack: {0} of {1} wire types declared; not declared yet: {2}",
                                     check.declared, check.named, joined(check.undeclared)));
    }
    // Tested on its own, not as an else, so one run can write both lines. This one is an error
    // because the name exists here but with a declaration that contradicts the table.
    if (!check.wrongKind.empty()) {
        ConsoleLog::Write(LogType::Error, rt::Format("MessagePack: wire types declared as another kind: {0}",
                                                     joined(check.wrongKind)));
    }
}

}  // namespace fox::core

// Stands after the namespace has closed, hence the fully qualified name.
FOX_TYPE(fox::core::MessagePackInitializationTask)
