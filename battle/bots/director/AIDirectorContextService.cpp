/*
 * Runs the bots of one client through a match: loads the scene's navigation graph, builds brains
 * for units driven as bots, gives their teams tasks and ticks them from the engine's update. Load
 * sets up the spawn requests first and the bots' part after. From then on signals change the unit
 * tables and the public blackboard, while Tick advances the submodules, the roster, the task pools
 * and the event pool. The roster keeps the brains by unit id, and SyncBrains copies them to
 * _BotsOnMap, so it has to follow a change to the roster.
 */
#include "battle/bots/director/AIDirectorContextService.h"

#include <algorithm>

#include "battle/bots/brain/AimingBehaviours.h"
#include "battle/bots/brain/BotActions.h"
#include "battle/bots/brain/BotStates.h"
#include "battle/bots/brain/BotTransitions.h"
#include "battle/bots/movement/MovementBehaviours.h"
#include "battle/bots/movement/PointStateInfo.h"
#include "battle/bots/perception/ThinkAboutReceivedDamage.h"
#include "battle/common/consumables/ActivationStrategies.h"
#include "battle/common/containers/RandomUtils.h"
#include "battle/common/interactables/SceneObjectLookup.h"
#include "battle/common/match-flow/SpawnSceneObjects.h"
#include "battle/common/navigation/PathFidingAlgorithms.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/ConsumableSignals.h"
#include "battle/common/signals/ControlPointSignals.h"
#include "battle/common/signals/HeadlessPlay.h"
#include "battle/common/signals/InteractableSignals.h"
#include "battle/common/units/UnitViews.h"
#include "battle/modes/control-points/ControlPointsContextService.h"
#include "core/logging/ConsoleLog.h"
#include "core/scenes/SceneSceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/state/GameStartedSignal.h"
#include "runtime/Format.h"
#include "runtime/Guid.h"

namespace fox::battle::ai {

// The seams are handed to a brain's actions, so they hold the bus weakly and do nothing once it is
// gone. Items come in as plain objects and have to be a UnitItemDescriptor; null or another type
// is ignored.
BotActionSeams AIDirectorContextService::ConsumableSeams(const std::shared_ptr<core::SignalBus>& bus) {
    BotActionSeams seams;
    std::weak_ptr<core::SignalBus> weakBus = bus;
    seams.ActivateConsumable = [weakBus](BotControlDataGroup&, const std::shared_ptr<rt::Object>& item) {
        auto descriptor = std::dynamic_pointer_cast<matchnet::match::UnitItemDescriptor>(item);
        if (auto b = weakBus.lock(); b && descriptor)
            b->FireSignal(consumables::ConsumableActivationRequestSignal{descriptor, nullptr});
    };
    seams.CreateGrenadeStrategy = [weakBus](const std::shared_ptr<rt::Object>& item, core::SignalBus&) {
        auto descriptor = std::dynamic_pointer_cast<matchnet::match::UnitItemDescriptor>(item);
        auto b = weakBus.lock();
        // Without a descriptor or a bus the caller gets a default BotGrenadeThrow, with no
        // strategy behind it.
        if (!descriptor || !b) return BotGrenadeThrow{};
        // The action's sequence holds the strategy through these two calls; the grenade controller
        // holds it from the use to the throw.
        auto strategy = std::make_shared<consumables::GrenadeStrategy>(descriptor, b);
        return BotGrenadeThrow{[strategy] { strategy->PerformAiming(); },
                               [strategy] { strategy->PerformThrow(); }};
    };
    return seams;
}

// Registers a raw pointer, so OnDestroy has to take it out of the same container before the object
// goes.
void AIDirectorOverrideSettings::Awake() {
    core::RegisterSceneObject<core::GameContainer>(this);
}

void AIDirectorOverrideSettings::OnDestroy() {
    core::UnregisterSceneObject<core::GameContainer>(this);
}

namespace {

// Null for a null unit. A group that does come back may still lack records, so callers test IdData
// before they use the id.
std::shared_ptr<BotControlDataGroup> BotGroup(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    return unit ? matchnet::protocol::DataGroupGetter::GetDataGroupClient<BotControlDataGroup>(*unit)
                : nullptr;
}

// T picks the decoder at compile time: NodeData takes the first, any other type the interest
// points. A missing asset returns null and leaves error untouched, so an error text beside a null
// result means that the asset was there but could not be decoded.
template <class T>
std::shared_ptr<T> ReadNavigationFile(const std::string& path, std::string& error) {
    auto* asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) return nullptr;
    if constexpr (std::is_same_v<T, Nodes::NodeData>)
        return Nodes::PathFidingAlgorithms::DecodeNodeData(asset->bytes(), error);
    else
        return Nodes::PathFidingAlgorithms::DecodeInterestPoints(asset->bytes(), error);
}

}  // namespace

// True once a settings object is present with a type other than Default. It leaves the submodules
// out and gives newly created bots the path brain with shooting forbidden.
bool AIDirectorContextService::Overridden() const {
    return _AIDirectorOverrideSettings &&
           _AIDirectorOverrideSettings->ThisOverrideType != OverrideType::Default;
}

// Load passes this count to the tables when it makes them, so the match data should be complete by
// then; without it the count is zero.
std::int32_t AIDirectorContextService::ClientCount() const {
    return _MatchData && _MatchData->ClientsData ? static_cast<std::int32_t>(_MatchData->ClientsData->size())
                                                 : 0;
}

// Zero stands for missing match data as well as for mode 0, so callers can't tell the two apart.
std::int32_t AIDirectorContextService::GameModeIndex() const {
    return _MatchData ? _MatchData->GameModeIndex : 0;
}

// A lookup runs just for a reference that is still empty, so one set beforehand is kept. Load
// calls this first because the spawn config, the settings and the control point service are used
// by later steps; a failed lookup leaves null, which those steps check.
void AIDirectorContextService::ResolveSceneObjects() {
    if (!_AIDirectorOverrideSettings) _AIDirectorOverrideSettings = FromBattle<AIDirectorOverrideSettings>();
    if (!_TrajectoryHolder) _TrajectoryHolder = FromBattle<TrajectorySettings>();
    if (!_SpawnGroupSceneObject) _SpawnGroupSceneObject = FromBattle<SpawnGroupSceneObject>();
    if (!_ControlPointService) _ControlPointService = FromBattle<modes::ControlPointsContextService>();
    if (!_SpawnConfig) _SpawnConfig = FromBattle<matchnet::match::SpawnConfig>();
    if (!_SettingsGame) _SettingsGame = FromBattle<core::SettingsGameService>();
}

void AIDirectorContextService::Load() {
    ResolveSceneObjects();
    // The spawn requests are the match's, not the thinking's: they run in scenes without a graph too.
    auto sender = _MessageSender;
    spawnRequester_ = std::make_unique<BotSpawnRequester>(
        _MatchData, _AIConfig,
        [sender](const std::shared_ptr<matchnet::protocol::ClientsSpawnRequestSignal>& request) {
            if (sender) sender->SendNetworkSignal(request, true, false);
        },
        [](std::int32_t min, std::int32_t max) { return RandomUtils::rng().Next(min, max + 1); });
    auto spawnGroup = [](const std::shared_ptr<shared::protocol::UnitData>& unit) {
        return unit ? matchnet::protocol::DataGroupGetter::GetDataGroupClient<
                          matchnet::protocol::SpawnDataGroup>(*unit)
                    : nullptr;
    };
    // SubscribeSignals subscribes to this signal a second time for the brains. The two are
    // separate because this one has to work even when the load stops for want of a graph.
    _SignalBus->Subscribe<DataCreatedSignal>(
        [this, spawnGroup](const std::shared_ptr<DataCreatedSignal>& s) {
            if (s) spawnRequester_->OnUnit(spawnGroup(s->Data));
        },
        this);
    _SignalBus->Subscribe<ChangeMasterSignal>(
        [this, spawnGroup](const ChangeMasterSignal& s) { spawnRequester_->OnUnit(spawnGroup(s.Data)); },
        this);
    // Feeds the spawn requester and the local unit's respawn; the brain of the dead unit hears of
    // the death through the subscription in SubscribeSignals.
    _SignalBus->Subscribe<DeathLocalSignal>(
        [this](const DeathLocalSignal& s) {
            if (!s.ReceiverId) return;
            spawnRequester_->OnDeath(s.ReceiverId->Id);
            OnLocalUnitDeath(s.ReceiverId->Id);
        },
        this);
    _SignalBus->Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) {
            // Setting respawnIn_ to -1 cancels a countdown that is already running, and
            // matchEnded_ keeps a later death from starting a new one.
            spawnRequester_->Stop();
            matchEnded_ = true;
            respawnIn_ = -1;
        },
        this);
    // Made before the submodules, which receive these same pointers; the end of the match
    // therefore empties the tables and doesn't replace them.
    _BotsOnMap = std::make_shared<BrainTable>(ClientCount());
    _PartakerDatas = std::make_shared<PartakerTable>(ClientCount());
    // Ticks can arrive from here on, before any bot exists, so Tick tests each part it uses and
    // waits for the match to start. The subscription lasts until Unload resets it.
    if (_EngineEventProvider)
        _Update = _EngineEventProvider->OnUpdate().Subscribe([this] { Tick(engine::Time::deltaTime()); });

    // Step 1 onwards: the bots' own load.
    Nodes::PathFidingAlgorithms::Clear();
    _AISettings = _SettingsGame ? _SettingsGame->GetSettings<AISettings>() : nullptr;
    // Falls back to default settings, so DirectorConfig can be read below without a check.
    if (!_AISettings) _AISettings = std::make_shared<AISettings>();
    _AISettings->Dispose();
    taskPools_ = std::make_unique<TeamTaskPools>(_PublicBlackBoard, _AISettings->DirectorConfig);
    auto logger = _Logger;
    // The roster gets CreateCombatBrain as its way to make brains. OnUnitCreated passes a ready
    // brain instead when the settings are overridden.
    roster_ = std::make_unique<BotRoster>(
        [this](const std::shared_ptr<BotControlDataGroup>& data) { return CreateCombatBrain(data); },
        [logger](const std::string& line) {
            if (logger) logger->Log(line);
        });
    // A SceneName that is set takes the place of the active scene's name in the paths of the
    // navigation files.
    const std::string scene = SceneName.empty() ? engine::SceneManager::GetActiveScene().name() : SceneName;
    // Without a graph the load ends here: the handlers of SubscribeSignals are not registered, so
    // no unit gets a brain and _MatchStarted isn't set, while the spawn requests above go on
    // working.
    if (!LoadNavigation(scene)) return;
    // Has to follow LoadNavigation, because the fallback takes its points from the graph just set.
    SetInterestPoints(scene);
    SubscribeSignals();
    // Every mode's nemesis tasks record their targets here, not only the point-capture mode's.
    _PublicBlackBoard->SetClass<std::vector<std::int32_t>>(AIBlackboardValue::NEMESIS_TARGETS, {});
    CreateSubmodules();
}

// Builds the path from the folder, the scene and a fixed suffix. A missing and an undecodable file
// both end in NoNodeData and a warning, which gives a reason just for the second, since error is
// empty when the asset isn't found.
bool AIDirectorContextService::LoadNavigation(const std::string& scene) {
    std::string error;
    auto graph = ReadNavigationFile<Nodes::NodeData>(
        _NodeFilePath + scene + Nodes::AINodeEditorStrings::NODE_DATA, error);
    if (!graph) {
        if (_Logger)
            _Logger->LogWarning(std::string("No ") + Nodes::AINodeEditorStrings::NODE_DATA +
                                " found for scene " + scene + (error.empty() ? "" : ": " + error));
        navigation_ = NavigationState::NoNodeData;
        return false;
    }
    // The graph is held by PathFidingAlgorithms and not by this object; Load clears it first so
    // that a scene without a file doesn't go on using the previous graph.
    Nodes::PathFidingAlgorithms::SetGraph(*graph);
    navigation_ = NavigationState::Loaded;
    return true;
}

// Prefers the scene's own interest points and otherwise makes some from graph nodes, for an absent
// file as well as for one that can't be decoded. The random-move tasks are given the result, so it
// must be ready before units are created.
void AIDirectorContextService::SetInterestPoints(const std::string& scene) {
    std::string error;
    auto points = ReadNavigationFile<Nodes::EditorInterestPointData>(
        _NodeFilePath + scene + Nodes::AINodeEditorStrings::EDITOR_INTEREST_POINT_DATA, error);
    if (points) {
        _InteresPointsData = *points;
        return;
    }
    if (_Logger) {
        _Logger->LogWarning(std::string("No ") + Nodes::AINodeEditorStrings::EDITOR_INTEREST_POINT_DATA +
                            " found for scene " + scene);
        _Logger->LogWarning("Fake InterestPointsData based on NodeData");
    }
    // A shuffle by a fresh random key each.
    std::vector<std::pair<std::string, std::shared_ptr<Nodes::NodePosInfo>>> keyed;
    for (const auto& node : Nodes::PathFidingAlgorithms::NodePosInfos())
        keyed.emplace_back(rt::Guid::NewGuid().ToString(), std::make_shared<Nodes::NodePosInfo>(node));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<Nodes::NodePosInfo>> positions;
    std::vector<float> ranges;
    std::vector<std::vector<std::int32_t>> teams;
    // At most 20 nodes are taken: a graph of 50 gives 20 points, one of 12 gives 12, an empty one
    // none.
    for (std::size_t i = 0; i < keyed.size() && i < 20; ++i) {
        positions.push_back(keyed[i].second);
        ranges.push_back(1.0f);
        // Adds an empty team list so that the three vectors stay equally long, one entry in each
        // per point.
        teams.emplace_back();
    }
    _InteresPointsData.Position = std::move(positions);
    _InteresPointsData.Range = std::move(ranges);
    _InteresPointsData.Teams = std::move(teams);
}

// Registers the handlers that depend on the graph, the roster and the task pools, so Load has to
// create those first. Handlers copy no state; they read the members at the time of the signal.
void AIDirectorContextService::SubscribeSignals() {
    auto& bus = *_SignalBus;
    bus.Subscribe<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (s) OnUnitCreated(s->Data);
        },
        this);
    // Damage goes to the submodules alone; with overridden settings their list is empty and the
    // signal has no effect here.
    bus.Subscribe<matchnet::protocol::ApplyDamageSignal>(
        [this](const std::shared_ptr<matchnet::protocol::ApplyDamageSignal>& s) {
            if (!s) return;
            for (const auto& module : _Submodules) module->ProcessSignal(*s);
        },
        this);
    bus.Subscribe<DeathLocalSignal>(
        [this](const DeathLocalSignal& s) {
            if (!s.ReceiverId) return;
            // The brain is looked up by the dead unit's id; a unit without one, such as a player,
            // is passed over.
            if (auto brain = roster_->Brain(s.ReceiverId->Id)) brain->ProcessSignal(s);
        },
        this);
    // Keeps the node in the shared position list up to date. The entry is found by comparing
    // pointers to the id record, not id numbers, which works because OnUnitCreated stores the
    // unit's own IdData.
    bus.Subscribe<Nodes::NodeChangedSignal>(
        [this](const Nodes::NodeChangedSignal& s) {
            auto* positions =
                _PublicBlackBoard->GetClass<PlayerPositions>(AIBlackboardValue::PLAYER_POSITIONS);
            if (!positions) return;
            for (const auto& p : positions->Value)
                if (p && p->Id == s.Data) p->Node = s.NewNode;
        },
        this);
    bus.Subscribe<modes::ControlPointsLoaded>(
        [this](const modes::ControlPointsLoaded&) { OnControlPointsLoaded(); }, this);
    bus.Subscribe<modes::PointCapturedSignal>(
        [this](const modes::PointCapturedSignal& s) { OnPointCaptured(s.newOwner, s.Index); }, this);
    bus.Subscribe<ChangeDriverSignal>(
        [this](const ChangeDriverSignal& s) {
            auto data = BotGroup(s.Data);
            // Read before the roster handles the change, so that a task is added just when this
            // signal created the brain. Asked afterwards it would be true for old and new bots
            // alike, and the new ones would get no task.
            const bool hadBrain = data && data->IdData && roster_->Brain(data->IdData->Id);
            roster_->OnDriverChanged(data);
            // The host's bots come without a driver and become bots here: without a random-move task
            // of their own they would never walk.
            if (!hadBrain && data && data->IdData && roster_->Brain(data->IdData->Id)) {
                const std::int32_t team = data->TeamData ? data->TeamData->Index : 0;
                taskPools_->PoolOf(team, GameModeIndex());
                taskPools_->AddRandomMoveTask(team, _InteresPointsData);
            }
            // The roster may have added or replaced brains, and the detector works from
            // _BotsOnMap.
            SyncBrains();
        },
        this);
    bus.Subscribe<ToggleBotsSignal>(
        [this](const ToggleBotsSignal& s) {
            // Switching off also puts each brain back to no state, which stops its current
            // behaviours. After switching on, the next think step enters a state again through a
            // transition out of none.
            if (s.BotsActive < 1) {
                BotsActive = false;
                for (const auto& [id, brain] : roster_->Brains()) brain->ResetBot();
            } else {
                BotsActive = true;
            }
        },
        this);
    bus.Subscribe<ToggleBotsAgressiveSignal>(
        [this](const ToggleBotsAgressiveSignal& s) {
            // Asks for the ids 0, 10 and 20 when there are three clients; a null entry, or one
            // without BotData, is skipped.
            for (std::int32_t slot = 0; slot < ClientCount(); ++slot)
                if (const auto& data = _PartakerDatas->Get(slot * 10); data && data->BotData)
                    data->BotData->ShootAllowed = s.BotsAgressive > 0;
        },
        this);
    // Opens the gate in Tick. The detector is initialized now and not when it is created, and the
    // loop stops at the first one because CreateSubmodules adds no more than one.
    bus.Subscribe<matchnet::GameStartedSignal>(
        [this](const std::shared_ptr<matchnet::GameStartedSignal>&) {
            if (_Logger) _Logger->Log("<color=red>AI get game start signal</color>");
            _MatchStarted = true;
            for (const auto& module : _Submodules)
                if (auto detector = std::dynamic_pointer_cast<EnemyDetector>(module)) {
                    detector->Initialize();
                    break;
                }
            _PublicBlackBoard->SetClass<engine::Ref<SpawnGroupSceneObject>>(
                AIBlackboardValue::SPAWN_GROUP_POINTS,
                engine::Ref<SpawnGroupSceneObject>(_SpawnGroupSceneObject.get()));
        },
        this);
    bus.Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) {
            // Comes first because the report finds the local unit through _PartakerDatas, which is
            // emptied a few lines below.
            ReportWalks();
            _MatchStarted = false;
            roster_->Clear();
            _BotsOnMap->Clear();
            _PartakerDatas->Clear();
            // Stores an empty list in place of the old entries, so nothing keeps pointing at the
            // units of the finished match.
            _PublicBlackBoard->SetClass<PlayerPositions>(AIBlackboardValue::PLAYER_POSITIONS, {});
        },
        this);
    bus.Subscribe<ChangeMasterSignal>(
        [this](const ChangeMasterSignal&) {
            roster_->OnMasterChanged();
            SyncBrains();
        },
        this);
    bus.Subscribe<ResetRangeSignal>([this](const ResetRangeSignal& s) { OnResetRange(s); }, this);
}

// Clears the list first, so a repeated call doesn't double the modules. Needs the tables from
// Load, since both modules get pointers to them; with overridden settings there is neither enemy
// detection nor a reaction to player hits.
void AIDirectorContextService::CreateSubmodules() {
    _Submodules.clear();
    if (Overridden()) return;
    _Submodules.push_back(
        std::make_shared<EnemyDetector>(_BotsOnMap, _PartakerDatas, _PublicBlackBoard, ClientCount()));
    _Submodules.push_back(
        std::make_shared<PlayerAttackProcessor>(_PartakerDatas, _BotFAKCoolDownOnPlayerHit));
}

// Copies the roster's brains into _BotsOnMap for the ids that table contains, and writes only
// where the pointer differs. It doesn't remove anything.
void AIDirectorContextService::SyncBrains() {
    for (const auto& [id, brain] : roster_->Brains())
        if (_BotsOnMap->Contains(id) && _BotsOnMap->Get(id) != brain) _BotsOnMap->Set(id, brain);
}

// Records each unit that has an id, players included, in the position list and in _PartakerDatas,
// and goes on to tasks and a brain just for units driven by a bot. A unit that becomes a bot later
// gets its brain through ChangeDriverSignal.
void AIDirectorContextService::OnUnitCreated(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    auto data = BotGroup(unit);
    if (!data || !data->IdData) return;
    auto position = std::make_shared<PlayerPosition>();
    position->Id = data->IdData;
    position->Team = data->TeamData ? data->TeamData->Index : 0;
    if (auto* root = data->Root())
        if (auto* person = root->GetComponentInChildren<FirstPersonView>(true))
            position->Transform = person->transform();
    // The first-person view is preferred, the camera host is the second choice; the transform
    // stays null when the unit has neither.
    if (!position->Transform) position->Transform = data->CameraTransform();
    position->DataGroup = data;
    // Appends to the list already on the blackboard; the first unit creates it. Setting a new list
    // each time would drop the units recorded before.
    if (auto* positions = _PublicBlackBoard->GetClass<PlayerPositions>(AIBlackboardValue::PLAYER_POSITIONS))
        positions->Value.push_back(position);
    else
        _PublicBlackBoard->SetClass<PlayerPositions>(AIBlackboardValue::PLAYER_POSITIONS,
                                                     PlayerPositions{position});
    _PartakerDatas->Set(data->IdData->Id, data);

    if (!data->DriverData || data->DriverData->DriverType != shared::protocol::DriverType::Bot) return;
    const std::int32_t team = data->TeamData ? data->TeamData->Index : 0;
    // The returned pool isn't used; the call comes first so that the team's pool is asked for with
    // the game mode before a task is added to it. One task is added per bot.
    taskPools_->PoolOf(team, GameModeIndex());
    taskPools_->AddRandomMoveTask(team, _InteresPointsData);
    if (Overridden()) {
        // A unit on a path brain has no actions and must not shoot, so the flag is cleared before
        // the brain is handed over.
        if (data->BotData) data->BotData->ShootAllowed = false;
        roster_->OnCreated(data, CreatePathBrain(data));
    } else {
        roster_->OnCreated(data);
    }
    SyncBrains();
}

// Publishes two views of the control points: fixed facts computed here once, and a pointer to the
// service's own state map, through which readers see later changes. Without the service the list
// is empty and the pointer null.
void AIDirectorContextService::OnControlPointsLoaded() {
    PointStaticData points;
    const PointStateMap* states = nullptr;
    if (_ControlPointService) {
        states = &_ControlPointService->GetControlPointStatusInfo();
        for (const auto& [index, state] : *states) {
            auto view = _ControlPointService->ViewDataOf(index);
            engine::Vector3 position = view ? view->WorldPosition : engine::Vector3{};
            float scale = 1.0f;
            // The level's object, when present, overrides the position from the view and supplies
            // the scale. With neither source the point lies at the origin with radius zero.
            if (auto* level = state.ViewsContainer.get()) {
                position = level->transform()->position();
                scale = level->transform()->localScale().x;
            }
            const float radius = view ? view->ControlPointRadius : 0.0f;
            PointStateInfo info;
            info.ClosestNode = Nodes::PathFidingAlgorithms::GetClosestNodeToPoint(position);
            info.ServiceNumber = index;
            info.StartingTeamIndex = state.Team;
            // The radius is scaled with the object and cut by a tenth, which leaves out nodes near
            // the rim: a radius of 5 at scale 2 searches 9 around the closest node.
            info.PointsInside =
                Nodes::PathFidingAlgorithms::GetNodesInRadius(info.ClosestNode, radius * scale * 0.9f);
            points.push_back(std::move(info));
        }
    }
    _PublicBlackBoard->SetClass<PointStaticData>(AIBlackboardValue::POINT_STATIC_DATA, std::move(points));
    _PublicBlackBoard->SetClass<PointFullData>(AIBlackboardValue::POINT_FULL_DATA, states);
    // The nemesis targets' list is the load's; a second list here would free the targets taken.
    if (_PublicBlackBoard->IsEmpty(AIBlackboardValue::NEMESIS_TARGETS))
        _PublicBlackBoard->SetClass<std::vector<std::int32_t>>(AIBlackboardValue::NEMESIS_TARGETS, {});
    // Comes last, when the blackboard that the pools were built with holds the point data.
    taskPools_->OnPointsLoaded(GameModeIndex());
}

// Tells two listeners: behaviours find the event in the shared pool at their next think step, and
// the task pools react at once. An empty newOwner is passed on as it is.
void AIDirectorContextService::OnPointCaptured(std::optional<std::int32_t> newOwner, std::int32_t index) {
    _EventPool->AddEvent(std::make_shared<PointCapturedEvent>(newOwner, index));
    taskPools_->OnPointCaptured(newOwner, index);
}

// Sends the bots back to their start and gives the active ones that aren't on the signal's team a
// trajectory each, in roster order. With two trajectories and three such bots, the first two get
// one and the third goes home.
void AIDirectorContextService::OnResetRange(const ResetRangeSignal& signal) {
    const auto* groups = _TrajectoryHolder ? &_TrajectoryHolder->TrajectoryGroups : nullptr;
    if (!groups || signal.ObjID >= groups->size()) {
        if (_Logger)
            _Logger->LogWarning("ResetRangeSignal: no trajectory group " + std::to_string(signal.ObjID) +
                                " on this map; nothing is reset");
        return;
    }
    const auto& group = (*groups)[signal.ObjID];
    std::size_t j = 0;
    const auto& active = roster_->ActiveBots();
    for (const auto& [id, brain] : roster_->Brains()) {
        brain->ResetBot();
        BlackBoard& board = *brain->BlackBoard;
        engine::Transform* root = brain->Data ? brain->Data->RootTransform() : nullptr;
        // The home is stored at the first reset and then kept, so later resets return the bot
        // there and not to wherever its trajectory has led it.
        if (board.IsEmpty(AIBlackboardValue::HOME) && root) {
            board.SetStruct<engine::Vector3>(AIBlackboardValue::HOME, root->position());
            board.Clear(AIBlackboardValue::CUR_WAYPOINT);
        }
        // Bots that aren't active have been reset and have a home by now, but take no trajectory
        // and aren't moved.
        if (std::find(active.begin(), active.end(), id) == active.end()) continue;
        // An unknown team becomes -1, so that it isn't mistaken for team 0.
        const std::int32_t team = brain->Data && brain->Data->TeamData ? brain->Data->TeamData->Index : -1;
        if (j >= group.size() || team == signal.Team) {
            board.Clear(AIBlackboardValue::TRAJECTORY);
            if (auto home = board.GetStruct<engine::Vector3>(AIBlackboardValue::HOME); home && root)
                root->set_position(*home);
        } else {
            board.SetClass<engine::Ref<BotTrajectoryView>>(AIBlackboardValue::TRAJECTORY, group[j]);
            // Advances just when a trajectory is handed out, so bots of the signal's own team use
            // none up.
            ++j;
        }
    }
}

// Starts the countdown to an automatic respawn, for the unit of the current client and in autoplay
// alone. The timeout is in milliseconds and Tick counts in seconds: 3000 becomes 3.0. Without a
// spawn config the countdown is 0, and the next tick with a positive delta fires the request.
void AIDirectorContextService::OnLocalUnitDeath(std::int32_t id) {
    if (!BattleSettings::AutoplayLocalUnit || matchEnded_ || !_PartakerDatas) return;
    const auto& data = _PartakerDatas->Contains(id) ? _PartakerDatas->Get(id) : nullptr;
    if (!data || !data->CurrentClientData || !data->CurrentClientData->IsCurrent()) return;
    respawnIn_ = _SpawnConfig ? static_cast<float>(_SpawnConfig->SpawnTimeoutMs) / 1000.0f : 0.0f;
}

void AIDirectorContextService::TrackWalks() {
    for (std::int32_t id : roster_->ActiveBots()) {
        auto brain = roster_->Brain(id);
        engine::Transform* root = brain && brain->Data ? brain->Data->RootTransform() : nullptr;
        if (!root) continue;
        const engine::Vector3 p = root->position();
        // The first sighting stores the position with a distance of zero, as there is no earlier
        // point to measure from.
        auto [it, added] = _Walked.try_emplace(id, p, 0.0f);
        // A respawn or a range reset moves the unit without walking.
        const float step = (p - it->second.first).magnitude();
        if (!added && step < 5.0f) it->second.second += step;
        // Updated even when the step wasn't counted; otherwise a respawn 40 m away would leave the
        // old position as the base, and later steps would go uncounted too.
        it->second.first = p;
    }
}

// Sums up the distances from TrackWalks, the local unit apart from the rest. Walks of 10 and 30 by
// two bots give an average of 20 and a least of 10. An id without data counts as one of the
// others.
void AIDirectorContextService::ReportWalks() {
    if (!BattleSettings::AutoplayLocalUnit) return;
    float local = 0, others = 0, least = 0;
    int count = 0;
    for (const auto& [id, walk] : _Walked) {
        const auto& data = _PartakerDatas->Contains(id) ? _PartakerDatas->Get(id) : nullptr;
        if (data && data->CurrentClientData && data->CurrentClientData->IsCurrent()) {
            local += walk.second;
        } else {
            others += walk.second;
            // The first bot sets the minimum; comparing it with the initial 0 would keep the least
            // at zero.
            least = count == 0 ? walk.second : std::min(least, walk.second);
            ++count;
        }
    }
    // The least walk shows a bot that stood all match, which an average hides.
    core::ConsoleLog::Log(rt::Format(
        "Headless play: the local unit walked {0} m, the {1} bots of this client {2} m each, the least {3} m",
        static_cast<int>(local), count, count ? static_cast<int>(others / static_cast<float>(count)) : 0,
        static_cast<int>(least)));
    // Emptied so that the next match starts from zero. The signal below uses the local sums, so it
    // is unaffected, and it carries fractions that the log line cuts off.
    _Walked.clear();
    _SignalBus->FireSignal(
        HeadlessWalksSignal{local, count, count ? others / static_cast<float>(count) : 0.0f, least});
}

// Releases the update subscription, after which the provider no longer calls Tick.
void AIDirectorContextService::Unload() {
    _Update.Reset();
}

void AIDirectorContextService::Tick(float deltaTime) {
    // The spawn requests and the respawn countdown stand before the early return because they have
    // to run without active bots, with bots switched off and in scenes without a graph.
    if (spawnRequester_) spawnRequester_->Tick(deltaTime);
    if (respawnIn_ >= 0) {
        respawnIn_ -= deltaTime;
        // Fires once, on the tick that takes the value below zero; from then on the negative value
        // means that no countdown is running.
        if (respawnIn_ < 0) _SignalBus->FireSignal(SpawnIntentSignal{});
    }
    if (!BotsActive || !_MatchStarted || !roster_ || roster_->ActiveBots().empty()) return;
    // The modules run before the brains, so what they write to the shared tables and blackboard is
    // there for the think steps of the same tick.
    for (const auto& module : _Submodules) module->Tick(deltaTime);
    roster_->Tick(deltaTime);
    if (BattleSettings::AutoplayLocalUnit) TrackWalks();
    if (taskPools_) taskPools_->Update(engine::Time::realtimeSinceStartup());
    // _EventPoolRefreshDelay is the time gathered so far and _EventPoolRefreshTime the limit. Old
    // events are removed on the tick after the limit is reached, and the count stands still while
    // the return above is taken.
    if (_EventPoolRefreshTime <= _EventPoolRefreshDelay) {
        _EventPool->RemoveOldEvents();
        _EventPoolRefreshDelay = 0;
    } else {
        _EventPoolRefreshDelay += deltaTime;
    }
}

// Assembles the full fighting brain. The behaviours in a state's list all run on each think step,
// while the nested groups choose: a selector stops at the first child that runs or succeeds, a
// sequence at the first that runs or fails. The order in the lists is therefore the order of
// preference.
std::shared_ptr<BotBrainController> AIDirectorContextService::CreateCombatBrain(
    const std::shared_ptr<BotControlDataGroup>& data) {
    auto config = data->Config();
    const std::int32_t team = data->TeamData ? data->TeamData->Index : 0;
    // The pool is fetched by team and game mode, so the tickets are meant to be shared within a
    // team; without task pools the bot gets a pool of its own.
    auto pool = taskPools_ ? taskPools_->PoolOf(team, GameModeIndex()) : std::make_shared<TaskPool>();
    using Q = BehaviorSequenceGroup;
    using S = BehaviorSelectorGroup;
    // Damage is considered first, then movement, then aiming. To move, the bot borrows a
    // random-move ticket or else a nemesis one, and then holds its position or walks; if that
    // sequence fails it stands still. For the look, an enemy's body comes before looking forward,
    // and turning on the spot is last.
    BehaviorList attack{
        std::make_shared<ThinkAboutReceivedDamage>(config),
        std::make_shared<S>(
            BehaviorList{std::make_shared<Q>(BehaviorList{
                             std::make_shared<S>(BehaviorList{
                                 std::make_shared<BorrowTicket>(pool, ITaskEnum::MoveToRandomTask),
                                 std::make_shared<BorrowTicket>(pool, ITaskEnum::NemesisMoveToPlayerTask)}),
                             std::make_shared<S>(BehaviorList{std::make_shared<HoldCurrentPosition>(config),
                                                              std::make_shared<MoveToPoint>(config)})}),
                         std::make_shared<StandStill>(config)}),
        std::make_shared<WaitForPointCapture>(),
        std::make_shared<S>(BehaviorList{std::make_shared<AimToEnemyBody>(config),
                                         std::make_shared<AimForward>(config),
                                         std::make_shared<StandRotate>(config)})};
    // Has no movement group, as the bot is already on its node; before falling back to turning on
    // the spot it looks towards places where an enemy may be.
    BehaviorList defend{std::make_shared<WaitForPointCapture>(),
                        std::make_shared<S>(BehaviorList{
                            std::make_shared<AimToEnemyBody>(config), std::make_shared<AimForward>(config),
                            std::make_shared<AimTowardsPossibleEnemy>(_PublicBlackBoard, config),
                            std::make_shared<StandRotate>(config)})};
    // The dead state has no behaviours. The order here is free, because transitions find their
    // target by type, but each type should appear once: the brain changes to every state that
    // matches.
    std::vector<std::shared_ptr<IBotState>> states{
        std::make_shared<DefendPointState>(data, _EventPool, std::move(defend)),
        std::make_shared<AttackState>(data, _EventPool, std::move(attack)),
        std::make_shared<DeadState>(data, _EventPool, BehaviorList{})};
    // The order counts, since a later match overrides an earlier one. A dead unit without a state
    // matches both NullToAttack and AnyToDead and has to end up dead, so AnyToDead stands after
    // it.
    std::vector<std::shared_ptr<IBotStateTrasition>> transitions{
        std::make_shared<DefendToAttack>(_PublicBlackBoard),
        std::make_shared<AttackToDefend>(_PublicBlackBoard),
        std::make_shared<NullToAttack>(_PublicBlackBoard), std::make_shared<AnyToDead>(_PublicBlackBoard),
        std::make_shared<DeadToAttack>(_PublicBlackBoard)};
    // Makes a separate state for each action. These aren't among the brain's states, so the
    // controller gives them no blackboard.
    auto any = [&] { return std::make_shared<AnyState>(data, _EventPool, BehaviorList{}); };
    std::vector<std::shared_ptr<IBotAction>> actions;
    const BotActionSeams seams = ConsumableSeams(_SignalBus);
    actions.push_back(std::make_shared<ReloadOnNoAmmoBotAction>(any(), data, _SignalBus));
    // The kit and grenade actions idle while the bot carries none: the unit's consumable controllers
    // may name them after its brain is made.
    actions.push_back(std::make_shared<HealYourselfBotAction>(any(), data, _SignalBus, seams));
    actions.push_back(std::make_shared<ThrowGrenadeBotAction>(any(), data, _SignalBus, seams));
    actions.push_back(std::make_shared<AimingBotAction>(any(), data, _SignalBus));
    actions.push_back(std::make_shared<CrouchBotAction>(any(), data, _SignalBus));
    // Each brain gets a new blackboard of its own; knowledge shared between bots goes through
    // _PublicBlackBoard.
    return std::make_shared<BotBrainController>(std::move(states), std::move(transitions), std::move(actions),
                                                std::make_shared<BlackBoard>(), data);
}

// Builds the brain for overridden settings: one state, entered from no state and not left by any
// transition, and no actions. After ResetBot the next think step enters it again and the route
// starts over.
std::shared_ptr<BotBrainController> AIDirectorContextService::CreatePathBrain(
    const std::shared_ptr<BotControlDataGroup>& data) {
    // The sequence puts the teleport before the run, so running starts once the first step has
    // succeeded; the rotation behaviour is outside it and runs on every think step.
    BehaviorList follow{
        std::make_shared<BehaviorSequenceGroup>(
            BehaviorList{std::make_shared<TeleportToFirstWaypoint>(), std::make_shared<RunToNextWaypoint>()}),
        std::make_shared<KeepRotationIfPossible>(data->Config())};
    std::vector<std::shared_ptr<IBotState>> states{
        std::make_shared<FollowThePathState>(data, _EventPool, std::move(follow))};
    std::vector<std::shared_ptr<IBotStateTrasition>> transitions{
        std::make_shared<NullToFollowThePath>(_PublicBlackBoard)};
    return std::make_shared<BotBrainController>(std::move(states), std::move(transitions),
                                                std::vector<std::shared_ptr<IBotAction>>{},
                                                std::make_shared<BlackBoard>(), data);
}

}  // namespace fox::battle::ai

FOX_TYPE(fox::battle::ai::AIDirectorContextService)
