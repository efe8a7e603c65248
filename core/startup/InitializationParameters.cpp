/*
 * Holds the start-up and unload lists as tables of named entries and turns a list into tasks on
 * request. An entry's task comes from a factory bound at run time or, failing that, from the core
 * factory in its row; an entry with neither is left out. Binding and single lookups find an entry
 * by its exact name across the lists, while building walks one list in table order. Bindings are
 * shared by the whole process and must be in place before a list is built, since a built list does
 * not change with them.
 */
#include "core/startup/InitializationParameters.h"

#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "core/contexts/CoreContext.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/MainMenuContext.h"
#include "core/contexts/MatchMakingContext.h"
#include "core/di/GameContainer.h"
#include "core/di/MatchMakingContainer.h"
#include "core/di/MenuContainer.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/frame/UnityEventProvider.h"
#include "core/frame/UpdateProvider.h"
#include "core/frame/UpdateableTimersContextService.h"
#include "core/logging/ConsoleLog.h"
#include "core/logging/UnityLogger.h"
#include "core/pools/UnityComponentPoolContainer.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/scenes/LoadingScreenService.h"
#include "core/scenes/SceneManagerService.h"
#include "core/settings/FGSettingsService.h"
#include "core/settings/SettingsGameService.h"
#include "core/signals/SignalBus.h"
#include "core/signals/listeners/DataListeningContextService.h"
#include "core/startup/CloseLoadingScreenTask.h"
#include "core/startup/DelayBeforeLoadingGameTask.h"
#include "core/startup/MessagePackInitializationTask.h"
#include "core/startup/UnloadUITask.h"
#include "core/storage/PreferencesStorage.h"
#include "core/tasks/generic/BaseServiceInitializationTask.h"
#include "core/tasks/generic/BaseUnityServiceInitializationTask.h"
#include "core/tasks/generic/ContainerGenericDisposeTask.h"
#include "core/tasks/generic/ContainerInitializationTask.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "core/tasks/generic/UnregisterAndUnloadServiceTask.h"
#include "core/ui/UIHolderService.h"

namespace fox::core {
namespace {

using TaskFactory = InitializationParameters::TaskFactory;
using List = InitializationParameters::List;

// Returns a factory that owns copies of the arguments and makes a new T on each call. The lambda
// is not mutable, so T's constructor sees the copies as const and they stay unchanged for the next
// task. The string given to Make<UnloadUITask>, for example, is kept inside the factory and not in
// the table's temporary.
template <class T, class... Args>
TaskFactory Make(Args... args) {
    return [=] { return std::make_shared<T>(args...); };
}

// One entry of a list: its name and the task core gives it, none when a higher layer owns it.
struct Row {
    // The key for Bind, Create and the other lookups, matched by its full text. Rows and their
    // copies keep only the pointer, so it must point to a string literal or other static text.
    const char* name;
    // Empty when the row is written with nullptr; the entry then has a task only while something
    // is bound to it.
    TaskFactory core;
};
using Rows = std::vector<Row>;

// The lists. Entries named "X" are the service X (or the task X); "X as I" registers X under I;
// "also register X as A" and "map X to A" add a second key to a registered service; "load T from
// P" loads a resource. A name that appears in two lists is one entry.
const Rows& Table(List list) {
    // Built on the first call and not changed after that, so the references from Table and the row
    // pointers from FindRow stay valid until static destruction at exit. The initialization of a
    // local static runs once, even when several threads make the first call.
    static const std::map<List, Rows> tables = [] {
        std::map<List, Rows> t;
        // Row order is the order of the tasks in the built list, so a new row belongs after the
        // rows it relies on: the container, logger and core context stand before the other
        // services. The name need not match the class. The entry "PlayerPrefsStorage as IStorage"
        // makes a PreferencesStorage, and lookups need the entry's text.
        t[List::BaseTasks] = {
            {"ContainerInitializationTask", Make<ContainerInitializationTask>()},
            {"UnityLogger as ILogger", Make<BaseServiceInitializationTask<ILogger, UnityLogger>>()},
            {"CoreContext", Make<RegisterAndLoadServiceTask<CoreContext>>()},
            {"ResourceLoaderService as IResourceLoaderService",
             Make<BaseServiceInitializationTask<IResourceLoaderService, ResourceLoaderService>>()},
            {"PlayerPrefsStorage as IStorage",
             Make<BaseServiceInitializationTask<IStorage, PreferencesStorage>>()},
            {"UnityComponentPoolContainer", Make<RegisterAndLoadServiceTask<UnityComponentPoolContainer>>()},
            {"SignalBus", Make<BaseServiceInitializationTask<SignalBus>>()},
            {"UnsafeDataStorageService", nullptr},
            {"DefinitionsInitializationTask", nullptr},
            {"LocalizationInitializationTask", nullptr},
            {"SceneManagerService", Make<RegisterAndLoadServiceTask<SceneManagerService>>()},
            {"SettingsGameService", Make<RegisterAndLoadServiceTask<SettingsGameService>>()},
            {"MessagePackInitializationTask", Make<MessagePackInitializationTask>()},
            {"UnityEventProvider", Make<BaseUnityServiceInitializationTask<UnityEventProvider>>(true, false)},
            {"CoroutineExecutor as ICoroutineExecutor",
             Make<BaseUnityServiceInitializationTask<ICoroutineExecutor, CoroutineExecutor>>(true, false)},
            {"UpdateProvider", Make<BaseUnityServiceInitializationTask<UpdateProvider>>(true, true)},
            {"UIHolderService", Make<RegisterAndLoadServiceTask<UIHolderService>>()},
            {"load PanelsContainer from Prefabs/UI/Builds/GlobalCanvas", nullptr},
            {"load SceneResourcesConfigProvider from Config/SceneResources", nullptr},
            {"GlobalUiPanelsService", nullptr},
            {"ItemConfigsService", nullptr},
            {"ScreenBlockerService", nullptr},
            {"AssetBundleService", nullptr},
            {"LoadingProgressService", nullptr},
            {"BundlePrioritizerService", nullptr},
            {"AssetBundleResourcesService", nullptr},
            {"SceneResourceLoadingService", nullptr},
            {"NotificationAggregatorService", nullptr},
            {"FGSettingsService", Make<RegisterAndLoadServiceTask<FGSettingsService>>()},
            {"UICustomizationService", nullptr},
            {"GraphicsService", nullptr},
            {"UIBackgroundService", nullptr},
            {"LocalBundlesCachingTask", nullptr},
            {"ScreenBlackService", nullptr},
            {"LoadingScreenService", Make<RegisterAndLoadServiceTask<LoadingScreenService>>()},
            {"DevGameConsoleService", nullptr},
            {"DevConsolePrintService", nullptr},
            {"GlobalNotificationService", nullptr},
            {"GlobalInputService", nullptr},
            {"load AudioSourcesHolder from Prefabs/Audio/AudioSources", nullptr},
            {"UpdateableTimersContextService",
             Make<RegisterAndLoadServiceTask<UpdateableTimersContextService>>()},
            {"BattlePreWarmService", nullptr},
            {"ItemModelRenderContextService", nullptr},
            {"ObjectIconRenderContextService", nullptr},
            {"AdsService", nullptr},
            {"AudioMixerService", nullptr},
            {"AudioService", nullptr},
            {"MusicAudioService", nullptr},
            {"MusicPartsAudioService", nullptr},
            {"CheatingContextService", nullptr},
            {"OfferGlobalService", nullptr},
            {"ItemWidgetPoolService", nullptr},
        };
        // None of these 38 rows has a core factory, so the list builds empty until a higher layer
        // binds entries. A row that adds a second key follows the row of the service it names, as
        // with CurrencyCodesProviderStub.
        t[List::BackendWithServices] = {
            {"GooglePlayLoginProvider", nullptr},
            {"map GooglePlayLoginProvider to SocialLoginProvider", nullptr},
            {"BackendInitializationTask", nullptr},
            {"LoginTask", nullptr},
            {"SocialLoginTask", nullptr},
            {"SharedLogicInitializationTask", nullptr},
            {"AccountInfoService", nullptr},
            {"BackendLoggerService", nullptr},
            {"SharedTimeContextService", nullptr},
            {"ItemsService", nullptr},
            {"DeveloperService", nullptr},
            {"ClientContextDataContextService", nullptr},
            {"SharedLogicSignalRouterContextService", nullptr},
            {"AppsflyerIntegrationService", nullptr},
            {"GameAnalyticsIntegrationService", nullptr},
            {"FlurryIntegrationService", nullptr},
            {"PromocodeService", nullptr},
            {"LeagueGlobalContextService", nullptr},
            {"KeysGlobalContextService", nullptr},
            {"ExperienceCoreContextService", nullptr},
            {"InventoryListenerService", nullptr},
            {"GameSessionService", nullptr},
            {"CommonAnalyticsEventDataAggregatorService", nullptr},
            {"ConsumableBuyService", nullptr},
            {"ServerDataConstructorService", nullptr},
            {"BackendMailingService", nullptr},
            {"load ABTestSettingsProvider from ABTestSettings", nullptr},
            {"CurrencyCodesProviderStub", nullptr},
            {"also register CurrencyCodesProviderStub as ICurrencyCodesProvider", nullptr},
            {"ABTestingService", nullptr},
            {"IAPService", nullptr},
            {"IAPShopService", nullptr},
            {"BadgeNotificationService", nullptr},
            {"AnalyticsService", nullptr},
            {"ChallengesService", nullptr},
            {"StatisticsService", nullptr},
            {"FirstExperienceService", nullptr},
            {"TestingContextService", nullptr},
        };
        // While its single row is unbound this list builds empty, and the caller gets no task from
        // it.
        t[List::ChooseSceneForLoad] = {
            {"InitialTutorialRunTask", nullptr},
        };
        // No row here has a core factory either. An entry left unbound is skipped without an
        // error, so UnboundEntries is the way to see what a menu start would lack.
        t[List::MenuInitializationTasks] = {
            {"GenericLoadUITask of MenuContainer from Prefabs/UI/Builds/MenuCanvas", nullptr},
            {"MainMenuUiPanelsService", nullptr},
            {"MenuMaterialChangeService", nullptr},
            {"NickNameContextService", nullptr},
            {"AvatarContextService", nullptr},
            {"ToBattleContextService", nullptr},
            {"EndDayTimerService", nullptr},
            {"MenuUnitAnimatorService", nullptr},
            {"WalletService", nullptr},
            {"SceneSelectService", nullptr},
            {"CaseService", nullptr},
            {"MenuCaseService", nullptr},
            {"MenuVignetteService", nullptr},
            {"ArsenalContextService", nullptr},
            {"StandardItemModelPreviewContextService", nullptr},
            {"OfferItemModelPreviewContextService", nullptr},
            {"UnitPreviewContextService", nullptr},
            {"LevelMenuContextService", nullptr},
            {"LeaguesMenuContextService", nullptr},
            {"KeysMenuContextService", nullptr},
            {"GameModeSelectContextService", nullptr},
            {"MainMenuContextCameraService", nullptr},
            {"ContractService", nullptr},
            {"ShopService", nullptr},
            {"LobbyOffersUiService", nullptr},
            {"SplashScreenService", nullptr},
            {"OfferService", nullptr},
            {"RewardService", nullptr},
            {"LevelUpRewardService", nullptr},
            {"CurrencyAdsService", nullptr},
            {"InMenuUserSettingsService", nullptr},
            {"UserProfileService", nullptr},
            {"AdRewardsService", nullptr},
            {"RewardChooseService", nullptr},
            {"AdRewardsUiService", nullptr},
            {"GameHUDCustomizationMenuService", nullptr},
        };
        // The context is unregistered from its container before the container is disposed of, and
        // the match-making and battle unload lists keep the same order. With nothing bound, this
        // list still builds those two tasks.
        t[List::MenuUnloadTasks] = {
            {"SetMenuUIDefaultStateTask of MenuContainer from Prefabs/UI/Builds/MenuCanvas", nullptr},
            {"unregister and unload MainMenuContext from MenuContainer",
             Make<UnregisterAndUnloadServiceTask<MainMenuContext, MenuContainer>>()},
            {"ContainerGenericDisposeTask of MenuContainer",
             Make<ContainerGenericDisposeTask<MenuContainer>>()},
        };
        // With nothing bound, 2 of the 13 rows give a task: the loading screen is closed, then the
        // delay runs. Bound entries take their places around these two, for example
        // MatchmakingService between them.
        t[List::MatchmakingInitializationTasks] = {
            {"MaxMMTimeService", nullptr},
            {"load PanelsContainer from Prefabs/UI/Builds/MatchMakingCanvas", nullptr},
            {"MatchMakingUIPanelsService", nullptr},
            {"MatchMakingUIStateService", nullptr},
            {"BattlePreWarmTask", nullptr},
            {"MatchmakingMusicChangeTask", nullptr},
            {"PhotonInitializationTask", nullptr},
            {"CloseLoadingScreenTask", Make<CloseLoadingScreenTask>()},
            {"MatchmakingService", nullptr},
            {"ConnectToMatchmakerTask", nullptr},
            {"PhotonJoinRoomTask", nullptr},
            {"DelayBeforeLoadingGameTask", Make<DelayBeforeLoadingGameTask>()},
            {"WaitForBattlePreWarmTask", nullptr},
        };
        // The service rows stand before the context's row and the container's disposal is last, so
        // tasks bound to the first two entries come while the container is still in use.
        t[List::MatchmakingUnloadTasks] = {
            {"unregister and unload MatchmakingService", nullptr},
            {"unregister and unload MaxMMTimeService from MatchMakingContainer", nullptr},
            {"unregister and unload MatchMakingContext from MatchMakingContainer",
             Make<UnregisterAndUnloadServiceTask<MatchMakingContext, MatchMakingContainer>>()},
            {"ContainerGenericDisposeTask of MatchMakingContainer",
             Make<ContainerGenericDisposeTask<MatchMakingContainer>>()},
        };
        // DataListeningContextService is the only row here with a core factory. A row that
        // registers a service under a second key stands after that service's own row, though not
        // always directly: TimerAlarmUiService sits between PointsContextService and its second
        // key.
        t[List::GameInitializationTasks] = {
            {"GameObjectPoolContainer", nullptr},
            {"load SceneCameraMonoData from Prefabs/Cameras/SceneCamera", nullptr},
            {"load TpsCameraMonoData from Prefabs/Cameras/TPSCameraArm", nullptr},
            {"GenericLoadUITask of GameContainer from Prefabs/UI/Builds/GameCanvas", nullptr},
            {"GameUiService", nullptr},
            {"GameMaterialChangeService", nullptr},
            {"ConnectionInfoContextService", nullptr},
            {"CameraContextService", nullptr},
            {"CameraShakeService", nullptr},
            {"also register CameraContextService as IDataProvider<CameraData>", nullptr},
            {"InputService", nullptr},
            {"FirstPersonAnimatorService", nullptr},
            {"ThirdPersonAnimatorService", nullptr},
            {"FpsCameraAnimatorService", nullptr},
            {"EquipmentGameContextService", nullptr},
            // The in-battle equipment panel, right after the equipment it shows.
            {"EquipmentSelectionUIGameContextService", nullptr},
            {"UnitConstructionGameContextService", nullptr},
            {"PistolService", nullptr},
            {"MasterMigrationContextService", nullptr},
            {"GameContextServerStateService", nullptr},
            {"TimeContextService", nullptr},
            {"RagdollService", nullptr},
            {"DeathContextService", nullptr},
            {"MarkerService", nullptr},
            {"SpawnClientContextService", nullptr},
            {"also register SpawnClientContextService as IDataProvider<IReadOnlyList<SpawnGroupData>>",
             nullptr},
            {"TeamDeathmatchContextService", nullptr},
            {"InteractablesGameService", nullptr},
            {"SceneConfigContextService", nullptr},
            {"AnimationContextService", nullptr},
            {"WeaponGameContextService", nullptr},
            {"EquipmentGameContextUiService", nullptr},
            {"PrepareMatchContextService", nullptr},
            {"MovementContextService", nullptr},
            {"VisibilityService", nullptr},
            {"MiniMapService", nullptr},
            {"AimContextService", nullptr},
            {"UnitDetectionContextService", nullptr},
            {"AutoShootContextService", nullptr},
            {"VfxContextService", nullptr},
            {"ShootContextService", nullptr},
            {"MeleeContextService", nullptr},
            {"GameContextPlayUiStatesService", nullptr},
            {"NotificationPanelUiContextService", nullptr},
            {"DamageContextService", nullptr},
            {"ControlPointsContextService", nullptr},
            {"ImmortalityService", nullptr},
            {"PlayerStatisticContextService", nullptr},
            {"also register PlayerStatisticContextService as "
             "IDataProvider<Dictionary<IdIntData, PlayerPerfomanceEntry>>",
             nullptr},
            {"HealthViewsContextService", nullptr},
            {"DamagePushContextService", nullptr},
            {"TimeUiContextService", nullptr},
            {"PointsContextService", nullptr},
            {"TimerAlarmUiService", nullptr},
            {"also register PointsContextService as IDataProvider<TeamPointsData>", nullptr},
            {"AchievementContextService", nullptr},
            {"LeaveContextService", nullptr},
            {"ReceiveDamageFeedbackContextService", nullptr},
            {"UnitMaterialEffectsContextService", nullptr},
            {"HighlighterService", nullptr},
            {"CrossHairContextService", nullptr},
            {"UserInputUiContextService", nullptr},
            {"SignalInterpreterContextService", nullptr},
            {"ApplyDamageFeedbackContextService", nullptr},
            {"ConsumableContextService", nullptr},
            {"HealContextService", nullptr},
            {"SpeedStimContextService", nullptr},
            {"DamageConstructorContextService", nullptr},
            {"DeconstructionContextService", nullptr},
            {"ConsumableTimerUiContextService", nullptr},
            {"TimerContextService", nullptr},
            {"DataListeningContextService",
             Make<RegisterAndLoadServiceTask<DataListeningContextService, GameContainer>>()},
            {"ReceiveDamageFeedbackUIContextService", nullptr},
            {"ConnectionErrorUiContextService", nullptr},
            {"HeatmapDataCollectorContextService", nullptr},
            {"DevelopPhysicsContextService", nullptr},
            {"SniperZoomContextService", nullptr},
            {"RatingGameContextService", nullptr},
            {"also register RatingGameContextService as IDataProvider<List<UnitRatingData>>", nullptr},
            {"also register RatingGameContextService as IDataProvider<MatchResult>", nullptr},
            {"KeysGameContextService", nullptr},
            {"WeaponSelectionUIGameContextService", nullptr},
            {"GameUiEffectsService", nullptr},
            {"AIDirectorContextService", nullptr},
            {"KillerArsenalUIGameContextService", nullptr},
            {"GamePlayUIBlurService", nullptr},
            {"GamePlayUiDeathPanelService", nullptr},
            {"BattleAnalyticEventsDataAggregatorService", nullptr},
            {"DebugGameService", nullptr},
            {"GameCheatingContextService", nullptr},
            {"TestingGameService", nullptr},
            {"VignetteService", nullptr},
            {"GameEffectsContextService", nullptr},
            {"TenderContextService", nullptr},
            {"DamageEffectsContextService", nullptr},
            {"EndGameUiStatesGameContextService", nullptr},
            {"MvpGameContextService", nullptr},
            {"WinLoseGameContextService", nullptr},
            {"TeamResultsUIGameContextService", nullptr},
            {"EndGameUnitsService", nullptr},
            {"EndGameButtonsStateService", nullptr},
            {"GameAudioContextService", nullptr},
            {"GameHUDCustomizationGameService", nullptr},
            {"InGameUserSettingsService", nullptr},
            {"EndGameSmoothService", nullptr},
            {"SynchronizationServiceInitializationTask", nullptr},
            {"HandleClientLoadedTask", nullptr},
        };
        // The rows below the container's disposal come after the battle container is gone, so a
        // task bound to one of them cannot count on services registered there.
        t[List::GameUnloadTasks] = {
            {"unregister and unload GameContext from GameContainer",
             Make<UnregisterAndUnloadServiceTask<GameContext, GameContainer>>()},
            {"ContainerGenericDisposeTask of GameContainer",
             Make<ContainerGenericDisposeTask<GameContainer>>()},
            {"SynchronizationServiceUnloadTask", nullptr},
            {"PhotonUnloadTask", nullptr},
            {"MatchDataUnloadTask", nullptr},
            {"UnloadUITask from Prefabs/UI/Builds/GameCanvas",
             Make<UnloadUITask>(std::string(UnloadUITask::GameCanvas))},
            {"UnloadBattleResourcesTask", nullptr},
        };
        // The back-end entries come first, spliced in by Build.
        t[List::OfflineInitializerTasks] = {
            {"FakeMatchDataConstructorTask", nullptr},
            {"PhotonInitializationTask", nullptr},
            {"PhotonJoinRoomTask", nullptr},
            {"BattlePreWarmTask (forced)", nullptr},
        };
        // The match-making scene's list of the first game start: the tutorial battle, offline.
        t[List::FirstStartTasks] = {
            {"TutorialMatchDataConstructorTask", nullptr},
            {"PhotonInitializationTask", nullptr},
            {"PhotonJoinRoomTask", nullptr},
        };
        return t;
    }();
    // Throws std::out_of_range for a value that has no table, so a new enumerator needs an
    // assignment above.
    return tables.at(list);
}

// Searched in this order by FindRow and by the UnboundEntries that takes no list. It is kept by
// hand: a list left out here could still be built, but Bind would reject the names found only in
// it as unknown.
constexpr List kLists[] = {
    List::BaseTasks,
    List::BackendWithServices,
    List::ChooseSceneForLoad,
    List::MenuInitializationTasks,
    List::MenuUnloadTasks,
    List::MatchmakingInitializationTasks,
    List::MatchmakingUnloadTasks,
    List::GameInitializationTasks,
    List::GameUnloadTasks,
    List::OfflineInitializerTasks,
    List::FirstStartTasks,
};

// The rows of a list as it runs: the offline list starts with the back-end entries.
Rows RowsOf(List list) {
    // Returned by value, so the caller gets its own copies of the rows, factories included, and
    // cannot alter the shared tables.
    if (list != List::OfflineInitializerTasks) return Table(list);
    // Copies the 38 back-end rows, then appends the offline list's own 4, which gives 42 rows. A
    // change to the back-end table therefore changes the offline start too.
    Rows rows = Table(List::BackendWithServices);
    const Rows& own = Table(List::OfflineInitializerTasks);
    rows.insert(rows.end(), own.begin(), own.end());
    return rows;
}

// Returns the first match in the order of kLists, or null for an unknown name.
// PhotonInitializationTask stands in three lists and resolves to its match-making row. Rows that
// share a name must therefore share the same core factory as well, or Create and IsBound would
// disagree with Build for the later lists.
const Row* FindRow(std::string_view entry) {
    for (List list : kLists) {
        for (const Row& row : Table(list)) {
            // Comparing with a string_view compares characters, not addresses. Table returns a
            // reference to static data, so the row's address outlives the loop.
            if (row.name == entry) return &row;
        }
    }
    return nullptr;
}

// A local static, so that a Bind made while another source file is still being initialized finds
// the map already constructed. std::less<> lets find take a string_view without making a
// std::string.
std::map<std::string, TaskFactory, std::less<>>& Bindings() {
    static std::map<std::string, TaskFactory, std::less<>> bindings;
    return bindings;
}

// A binding wins over the core factory, so a higher layer can replace a core task as well as fill
// an empty row. Null means that the entry has no task for now. The pointer is borrowed: it points
// either into the bindings, where Unbind ends it, or into the row passed in, which must outlive
// its use.
const TaskFactory* FactoryOf(const Row& row) {
    auto& bindings = Bindings();
    auto it = bindings.find(std::string_view(row.name));
    if (it != bindings.end()) return &it->second;
    return row.core ? &row.core : nullptr;
}

}  // namespace

// Looks up each factory at the time of the call, so a later Bind or Unbind affects later builds
// only. A list without any factory gives an empty TaskList, not an error.
TaskList InitializationParameters::Build(List list) {
    // Written before any factory runs, and even when no task results.
    if (list == List::OfflineInitializerTasks) ConsoleLog::Write(LogType::Log, "Add services!");
    TaskList tasks;
    // RowsOf returns a temporary that the range-for keeps alive until the loop ends. The factory
    // pointer below may point into that copy, so it must not be kept beyond the loop.
    for (const Row& row : RowsOf(list)) {
        if (const TaskFactory* factory = FactoryOf(row)) {
            std::shared_ptr<Task> task = (*factory)();
            // A factory that returns null is an error, unlike a missing factory. The exception
            // names the entry, and the tasks collected so far are released with the list.
            if (!task)
                throw std::logic_error(std::string("The start-up entry ") + row.name + " made no task");
            tasks.push_back(std::move(task));
        }
    }
    return tasks;
}

// From here to FirstStartTasks, each function builds its list anew on every call and caches
// nothing. A caller that needs the same task objects again must keep the TaskList it got.
TaskList InitializationParameters::BaseTasks() {
    return Build(List::BaseTasks);
}
TaskList InitializationParameters::BackendWithServices() {
    return Build(List::BackendWithServices);
}
TaskList InitializationParameters::ChooseSceneForLoad() {
    return Build(List::ChooseSceneForLoad);
}
TaskList InitializationParameters::MenuInitializationTasks() {
    return Build(List::MenuInitializationTasks);
}
TaskList InitializationParameters::MenuUnloadTasks() {
    return Build(List::MenuUnloadTasks);
}
TaskList InitializationParameters::MatchmakingInitializationTasks() {
    return Build(List::MatchmakingInitializationTasks);
}
TaskList InitializationParameters::MatchmakingUnloadTasks() {
    return Build(List::MatchmakingUnloadTasks);
}
TaskList InitializationParameters::GameInitializationTasks() {
    return Build(List::GameInitializationTasks);
}
TaskList InitializationParameters::GameUnloadTasks() {
    return Build(List::GameUnloadTasks);
}
// Already contains the back-end tasks, so a BackendWithServices list built beside it would ask the
// same factories a second time.
TaskList InitializationParameters::OfflineInitializerTasks() {
    return Build(List::OfflineInitializerTasks);
}
TaskList InitializationParameters::FirstStartTasks() {
    return Build(List::FirstStartTasks);
}

// Binding a name again replaces its earlier factory. Both arguments are checked before the map is
// touched, so a call that throws leaves the earlier binding in place.
void InitializationParameters::Bind(std::string_view entry, TaskFactory factory) {
    // Catches a misspelled name at once. Without this test the binding would sit unused and Build
    // would quietly skip the entry that was meant.
    if (!FindRow(entry))
        throw std::invalid_argument("No start-up list has the entry \"" + std::string(entry) + "\"");
    // FactoryOf returns whatever binding it finds without testing it, so an empty factory stored
    // here would hide the core one and fail only when called.
    if (!factory)
        throw std::invalid_argument("A null factory for the start-up entry \"" + std::string(entry) + "\"");
    // One binding serves each list that holds the name: binding PhotonInitializationTask covers
    // the match-making, offline and first-start lists together.
    Bindings()[std::string(entry)] = std::move(factory);
}

// Puts the entry back on its core factory, or leaves it without a task if its row has none. A name
// that has no binding, known or not, is ignored.
void InitializationParameters::Unbind(std::string_view entry) {
    auto& bindings = Bindings();
    auto it = bindings.find(entry);
    // Erasing through the iterator avoids a second lookup and a std::string made only for the key.
    if (it != bindings.end()) bindings.erase(it);
}

// True means that Build would find a factory for the entry, so a row with a core factory counts as
// bound without any Bind call. CloseLoadingScreenTask is one of these. An unknown name gives
// false, not an exception.
bool InitializationParameters::IsBound(std::string_view entry) {
    const Row* row = FindRow(entry);
    return row && FactoryOf(*row);
}

// Makes a single task outside any list. Null can mean an unknown name, an entry without a factory
// or a factory that returned null; the last case throws in Build but not here, so the caller must
// test the result.
std::shared_ptr<Task> InitializationParameters::Create(std::string_view entry) {
    const Row* row = FindRow(entry);
    const TaskFactory* factory = row ? FactoryOf(*row) : nullptr;
    return factory ? (*factory)() : nullptr;
}

// Gives the names in running order, whether or not they have a factory. For
// OfflineInitializerTasks that is 42 names, the back-end's first.
std::vector<std::string> InitializationParameters::Entries(List list) {
    std::vector<std::string> names;
    for (const Row& row : RowsOf(list)) names.emplace_back(row.name);
    return names;
}

// Applies the same rows and the same test as Build, so the result is exactly what Build would skip
// at this moment. Rows with a core factory do not appear.
std::vector<std::string> InitializationParameters::UnboundEntries(List list) {
    std::vector<std::string> names;
    for (const Row& row : RowsOf(list)) {
        if (!FactoryOf(row)) names.emplace_back(row.name);
    }
    return names;
}

// Walks Table and not RowsOf, so the back-end rows are not met a second time through the offline
// list. Names come out in the order of kLists, then in row order.
std::vector<std::string> InitializationParameters::UnboundEntries() {
    std::vector<std::string> names;
    std::set<std::string, std::less<>> seen;
    for (List list : kLists) {
        for (const Row& row : Table(list)) {
            // The factory test runs first, so only entries without a factory reach the set. insert
            // reports whether the name is new: an unbound PhotonInitializationTask is added for
            // the match-making list and refused for the offline and first-start lists, which
            // leaves it in the result once.
            if (!FactoryOf(row) && seen.insert(row.name).second) names.emplace_back(row.name);
        }
    }
    return names;
}

// There is no default case, so a compiler that checks switches over enums can point out a list
// added without a name. The texts are literals, which the caller neither frees nor copies to keep.
const char* InitializationParameters::ListName(List list) {
    switch (list) {
        case List::BaseTasks: return "BaseTasks";
        case List::BackendWithServices: return "BackendWithServices";
        case List::ChooseSceneForLoad: return "ChooseSceneForLoad";
        case List::MenuInitializationTasks: return "MenuInitializationTasks";
        case List::MenuUnloadTasks: return "MenuUnloadTasks";
        case List::MatchmakingInitializationTasks: return "MatchmakingInitializationTasks";
        case List::MatchmakingUnloadTasks: return "MatchmakingUnloadTasks";
        case List::GameInitializationTasks: return "GameInitializationTasks";
        case List::GameUnloadTasks: return "GameUnloadTasks";
        case List::OfflineInitializerTasks: return "OfflineInitializerTasks";
        case List::FirstStartTasks: return "FirstStartTasks";
    }
    // Reached only by a value that matches no case, such as an integer cast to List.
    return "?";
}

}  // namespace fox::core
