/*
 * Turns a spawn snapshot into a unit with data and a scene object. ConstructAsync checks the
 * snapshot, gathers the data and registers it in the context; the root is then loaded, the body
 * models are built through callbacks, and the camera host, network view, locality and wrappers
 * follow before the caller's callback runs. One shared UnitBuild carries the state through these
 * steps. Load has to come first, since it fills the team groups and makes the processors used on
 * the way. The model constructors stay in a map by unit id, so a later equipment change can reuse
 * them.
 */
#include "battle/construction/UnitConstructionGameContextService.h"

#include "battle/common/signals/HeadlessPlay.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "battle/common/construction/RagdollUtils.h"
#include "battle/common/damage/DamageDataGroups.h"
#include "battle/common/damage/GameEffects.h"
#include "battle/common/signals/DevConsoleSignals.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/units/data/RigidBodyData.h"
#include "battle/common/units/data/UnitComponents.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/construction/ConstructionSignals.h"
#include "battle/construction/UnitContextData.h"
#include "core/contexts/GameContext.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "core/logging/ConsoleLog.h"
#include "core/utils/PlayerNameText.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "match-network/items/ClientDataUtils.h"
#include "match-network/protocol/extensions/RecordExtensions.h"
#include "match-network/protocol/items/EquipmentsInventoryData.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "match-network/protocol/model/ABData.h"
#include "match-network/protocol/model/AutoAimTargetData.h"
#include "match-network/protocol/model/DamageReceiverDataGroup.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/model/EnemyDetectionData.h"
#include "match-network/protocol/model/EquipmentItemDataGroup.h"
#include "match-network/protocol/model/UIScaleData.h"
#include "match-network/views/SyncSettings.h"
#include "runtime/Format.h"
#include "runtime/Guid.h"
#include "runtime/Hashes.h"
#include "shared-logic/base/AbTesting.h"
#include "shared-logic/data/AimAssistTargetData.h"
#include "shared-logic/data/AimAssistanceData.h"
#include "shared-logic/data/AimFOVData.h"
#include "shared-logic/data/AimSensitivityData.h"
#include "shared-logic/data/AutoShootData.h"
#include "shared-logic/data/AvatarData.h"
#include "shared-logic/data/BotData.h"
#include "shared-logic/data/CameraRecoilData.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DamagePushData.h"
#include "shared-logic/data/DamageReceiverData.h"
#include "shared-logic/data/DamageSourceData.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/DefaultSelectedData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/EnemyHealthDisplayData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/ExperienceData.h"
#include "shared-logic/data/GlowData.h"
#include "shared-logic/data/GroundData.h"
#include "shared-logic/data/GunRecoilData.h"
#include "shared-logic/data/HealData.h"
#include "shared-logic/data/HealthData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/ImmortalData.h"
#include "shared-logic/data/InventorySharedData.h"
#include "shared-logic/data/ItemConfigData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/LookRotationData.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"
#include "shared-logic/data/MeleeGamePlayData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/NameData.h"
#include "shared-logic/data/NavigationData.h"
#include "shared-logic/data/NetworkViewData.h"
#include "shared-logic/data/OwnerData.h"
#include "shared-logic/data/PersonData.h"
#include "shared-logic/data/PhotonData.h"
#include "shared-logic/data/ShootData.h"
#include "shared-logic/data/SpawnedData.h"
#include "shared-logic/data/StateData.h"
#include "shared-logic/data/SwitchGunData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/TpsCameraTargetData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::battle {
namespace {

std::string DriverName(shared::protocol::DriverType type) {
    switch (type) {
        case shared::protocol::DriverType::None: return "None";
        case shared::protocol::DriverType::User: return "User";
        case shared::protocol::DriverType::Bot: return "Bot";
    }
    // A value outside the named ones shows as its number, so the object's name still tells what
    // arrived.
    return std::to_string(static_cast<int>(type));
}

std::string DefIdOf(const shared::protocol::Item& item) {
    auto id = item.GetData<shared::protocol::DefIdData>();
    // An item without the data and one with a null id both give an empty string, so callers need
    // no null check.
    return id ? id->Id.ValueOr(std::string()) : std::string();
}

// A null object gives an empty list, which lets callers loop over the result directly.
std::vector<core::View*> ViewsUnder(engine::GameObject* object) {
    return object ? object->GetComponentsInChildren<core::View>(true) : std::vector<core::View*>{};
}

}  // namespace

// One unit on its way: its data and what its scene object has so far.
struct UnitConstructionGameContextService::UnitBuild {
    // Shared with the context's UnitContextData and handed to the completion callback, so all of
    // them see the same data objects.
    std::shared_ptr<shared::protocol::UnitData> Data;
    std::int32_t UnitId = 0;
    Completed OnCompleted;
    // The root belongs to the scene and may go while models are still loading. Each later step
    // reads this reference again and stops when it is empty.
    engine::Ref<UnitRootView> Root;
    // The number of body sets asked for. It is fixed before the first one is requested, so the
    // comparison with Built holds even if a callback comes at once.
    std::size_t Expected = 0;
    // Counts finished sets, failed ones included; without the failures the unit would wait forever
    // for a set that never comes.
    std::size_t Built = 0;
};

// Gets the service ready for spawning. The settings service comes first because the AI settings
// and the network processor both read from it, and it is created here when none was supplied.
void UnitConstructionGameContextService::Load() {
    if (_SignalBus) _SignalBus->FireSignal(std::make_shared<DevClearConsoleSignal>());
    if (!_Use.SettingsGameService) _Use.SettingsGameService = std::make_shared<core::SettingsGameService>();
    _AISettings = _Use.SettingsGameService->GetSettings<AISettings>();
    // Passes the query itself rather than its current answer, as the allied team may be asked for
    // later.
    _WrapperProcessor = std::make_unique<UnitSceneObjectWrapperProcessor>(_Use.Queries.AlliedTeamId);
    _NetProcessor = std::make_unique<UnitNetProcessor>(
        _Use.SettingsGameService->GetSettings<matchnet::SyncSettings>(), _Use.RoomClient);
    // Without a signal bus the service can still build units, but it does not react to equipment
    // changes, the player list request or the end of the game.
    if (_SignalBus) {
        _Subscriptions.push_back(
            _SignalBus->Subscribe<&UnitConstructionGameContextService::OnEquipmentChanged>(this));
        _Subscriptions.push_back(
            _SignalBus->Subscribe<&UnitConstructionGameContextService::OnDevGetPlayerList>(this));
        _Subscriptions.push_back(_SignalBus->Subscribe<&UnitConstructionGameContextService::OnEndGame>(this));
    }
    // Rebuilt from nothing, so a second Load does not list clients twice. Clients keep their match
    // order within a team: teams 0, 1, 0 put the first and third client in group 0, and the third
    // gets index 1 there.
    _TeamGroup.clear();
    if (_MatchData && _MatchData->ClientsData)
        for (const auto& client : *_MatchData->ClientsData)
            if (client) _TeamGroup[client->TeamIndex].push_back(client);
}

void UnitConstructionGameContextService::Unload() {
    _Subscriptions.clear();
    // With the map empty, OnEquipmentChanged finds no constructor for any unit and returns early.
    _UnitConstructors.clear();
}

// Decides the group from the client id alone, so no answer from that player's device is needed.
bool UnitConstructionGameContextService::RemoteExperimentGroup(const std::string& clientId) {
    if (auto guid = rt::Guid::TryParse(clientId)) return shared::AbTesting::IsInExperimentGroup(*guid);
    // Not a GUID: a digest of the text, so every device still puts the player in the same group.
    return (rt::Md5(std::string_view(clientId))[0] & 1) == 0;
}

// Reads the inventory from the client's first unit entry and returns an empty one when it is
// missing or cannot be read. The result is therefore never null, and a player with bad data still
// gets a unit, only without equipment.
std::shared_ptr<shared::protocol::Inventory> UnitConstructionGameContextService::DecodeInventory(
    const matchnet::match::ClientData& client) const {
    std::shared_ptr<shared::protocol::Inventory> inventory;
    const std::string nick = core::PlayerNameText(client.Nickname.ValueOr(std::string()));
    try {
        if (client.UnitDatas && !client.UnitDatas->empty() && (*client.UnitDatas)[0])
            inventory = (*client.UnitDatas)[0]->ReadInventory();
        if (!inventory) core::ConsoleLog::LogError("No inventory for <b>" + nick + "</b>");
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError("The inventory of <b>" + nick + "</b> is not readable: " + e.what());
        inventory = nullptr;
    }
    if (!inventory) return std::make_shared<shared::protocol::Inventory>();
    for (const auto& item : inventory->Items()) {
        if (!item) continue;
        if (_Use.ItemService) _Use.ItemService->WrapDefinitions(*item);
        // Set in either case: without a config service the configs become null instead of keeping
        // what was there before.
        if (auto config = item->GetData<shared::protocol::ItemConfigData>())
            config->ItemConfigs =
                _Use.ItemConfigsService ? _Use.ItemConfigsService->GetItemConfigs(DefIdOf(*item)) : nullptr;
    }
    return inventory;
}

// Makes one construction entry for each item that carries equipment data, keyed by a data group
// built from that item. ConstructUnit later reads these entries to build the models, and
// OnEquipmentChanged looks them up by the selected group.
std::shared_ptr<BodyItemEquipmentData> UnitConstructionGameContextService::GetUnitItemEquipment(
    const shared::protocol::Inventory& inventory) const {
    auto equipment = std::make_shared<BodyItemEquipmentData>();
    for (const auto& item : inventory.Items()) {
        auto equipmentData = item ? item->GetData<shared::protocol::EquipmentData>() : nullptr;
        // Skips null items as well as items that are not an equipment set.
        if (!equipmentData) continue;
        auto set = std::make_shared<matchnet::protocol::EquipmentItemDataGroup>();
        set->IdData = item->GetData<shared::protocol::IdIntData>();
        set->EquipmentData = equipmentData;
        set->DefaultSelectedData = item->GetData<shared::protocol::DefaultSelectedData>();
        std::vector<matchnet::EquippedBodyPartData> parts;
        matchnet::EquippedBodyPartData body;
        try {
            matchnet::ClientDataUtils::GetEquippedBodyParts(*equipmentData, inventory, parts, body);
        } catch (const std::exception& e) {
            core::ConsoleLog::LogError(std::string("Cant get the body parts of an equipment set: ") +
                                       e.what());
            // A set whose parts cannot be resolved is dropped with a log line, and the remaining
            // sets are still built.
            continue;
        }
        UnitModelConstructorData data;
        // The path list is optional in the data, so it has to be created before anything is pushed
        // into it.
        data.TemplatePaths.emplace();
        // A part without an item still adds an entry, with an empty path, so the entries match the
        // parts one for one and in the same order.
        for (const auto& part : parts)
            data.TemplatePaths->push_back(
                {part.Item ? matchnet::protocol::WeaponConstructData::ModelPathOf(*part.Item) : std::string(),
                 std::string()});
        equipment->ListFor(set) = {data};
        // When several sets are marked as default, the call is made for each of them in inventory
        // order, the last one coming last.
        if (set->DefaultSelectedData && set->DefaultSelectedData->IsDefaultSelected)
            equipment->SetActiveItem(data);
    }
    return equipment;
}

// Gathers all data a unit carries before it has a scene object. The caller must have checked the
// snapshot's fields and the client, as they are dereferenced here without a test. Later steps
// fetch these entries by type and mostly skip their work when one is missing, so dropping an entry
// from the list switches off a feature without an error.
std::shared_ptr<shared::protocol::UnitData> UnitConstructionGameContextService::CreateUnitData(
    const matchnet::protocol::SpawnableDataSnapshot& snapshot,
    const std::shared_ptr<matchnet::match::ClientData>& client, std::int32_t indexInTeam) {
    const std::string clientId = client->ClientId.ValueOr(std::string());
    const std::string nickname = client->Nickname.ValueOr(std::string());
    // An empty id is ruled out first, or a client without an id would match while the local id is
    // empty too.
    const bool isCurrent = !clientId.empty() && clientId == _Use.Queries.LocalClientId();
    auto inventory = DecodeInventory(*client);
    if (_SignalBus)
        _SignalBus->FireSignal(std::make_shared<PrintDevConsoleSignal>(
            rt::Format("{0} - {1}", core::PlayerNameText(nickname), clientId)));

    // Kept in a variable because the LocalData below captures the same object: when the owner
    // changes later, IsLocal answers for the new owner.
    auto owner = std::make_shared<shared::protocol::OwnerData>(*snapshot.OwnerId);
    // The lambdas below capture this copy and not the service, so the data can outlive the service
    // and still ask.
    const UnitConstructionQueries queries = _Use.Queries;
    const std::uint8_t team = client->TeamIndex;
    std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData> maxHealth;
    // Cloned so that the unit has a map of its own and changes to it do not reach the client's
    // match data.
    if (client->UnitDatas && !client->UnitDatas->empty() && (*client->UnitDatas)[0] &&
        (*client->UnitDatas)[0]->MaxHealthEquipmentMapData)
        maxHealth = matchnet::protocol::Clone(*(*client->UnitDatas)[0]->MaxHealthEquipmentMapData);
    if (!maxHealth) maxHealth = std::make_shared<shared::protocol::MaxHealthEquipmentMapData>();

    auto equipments = std::make_shared<matchnet::protocol::EquipmentsInventoryData>();
    auto body = GetUnitItemEquipment(*inventory);
    // Lists the same group objects that serve as keys in the body data, so a group picked from
    // this list can be found there.
    for (const auto& [set, list] : body->EquippedConstructionDatas) equipments->Equipments.push_back(set);

    auto enemyDetection = std::make_shared<matchnet::protocol::EnemyDetectionData>();
    // One slot for each client in the match, null clients included, so client indexes fit; without
    // match data the list is empty.
    enemyDetection->PlayersInView.resize(
        _MatchData && _MatchData->ClientsData ? _MatchData->ClientsData->size() : 0);
    // The health bar shows once the aim's detection focuses the unit.
    auto uiScale = std::make_shared<matchnet::protocol::UIScaleData>();
    auto ab = std::make_shared<matchnet::protocol::ABData>();
    // The local player's group comes from the query, while other players' groups are worked out
    // from their ids.
    ab->IsInExperimental = isCurrent ? queries.IsInExperimentGroup() : RemoteExperimentGroup(clientId);

    std::shared_ptr<AISettings> aiSettings = _AISettings;
    const std::int32_t level = client->Experience ? client->Experience->Level : 0;
    auto botConfig =
        std::make_shared<BotSelectedConfigData>([aiSettings, team, indexInTeam, nickname, level] {
            return aiSettings ? aiSettings->GetConfig(team, indexInTeam, nickname, level)
                              : std::make_shared<BotDataConfig>();
        });

    // The unit id, and the client's experience when there is one, go in as the same objects the
    // snapshot and the client hold, not as copies. The other entries are made for this unit.
    shared::protocol::CompositeData::DataList datas = {
        snapshot.UnitId,
        owner,
        client->Experience ? client->Experience : std::make_shared<shared::protocol::ExperienceData>(),
        std::make_shared<shared::protocol::InventorySharedData>(inventory),
        std::make_shared<shared::protocol::PhotonData>(),
        std::make_shared<matchnet::protocol::AutoAimTargetData>(),
        std::make_shared<shared::protocol::NetworkViewData>(snapshot.NetworkViewId, snapshot.NetworkOwnerId),
        std::make_shared<shared::protocol::DriverData>(100, SpawnDriverType(*snapshot.DriverType, isCurrent)),
        std::make_shared<shared::protocol::NameData>(nickname),
        std::make_shared<shared::protocol::AvatarData>(client->AvatarId),
        std::make_shared<shared::protocol::TeamData>(
            team, [queries, team] { return queries.AlliedTeamId() == team; }),
        maxHealth,
        std::make_shared<shared::protocol::ViewData>(),
        std::make_shared<shared::protocol::MoveData>(shared::protocol::Vector(0, 0)),
        std::make_shared<shared::protocol::GroundData>(false, 0.0f),
        std::make_shared<shared::protocol::AimAssistTargetData>(),
        std::make_shared<shared::protocol::LookRotationData>(),
        std::make_shared<TransformData>(),
        std::make_shared<shared::protocol::CameraRecoilData>(),
        std::make_shared<shared::protocol::AutoShootData>(),
        std::make_shared<shared::protocol::ShootData>(),
        std::make_shared<shared::protocol::HealData>(),
        std::make_shared<shared::protocol::MeleeGamePlayData>(),
        std::make_shared<shared::protocol::DamageSourceData>(),
        std::make_shared<shared::protocol::DamageReceiverData>(),
        std::make_shared<shared::protocol::HealthData>(),
        std::make_shared<shared::protocol::DeathData>(false),
        std::make_shared<shared::protocol::ImmortalData>(false),
        std::make_shared<shared::protocol::TpsCameraTargetData>(false),
        std::make_shared<shared::protocol::LocalData>(
            [queries, owner] { return queries.IsLocalOwner(owner->Owner); }),
        std::make_shared<shared::protocol::CurrentClientData>(isCurrent),
        std::make_shared<shared::protocol::SpawnedData>(false),
        std::make_shared<shared::protocol::AimAssistanceData>(),
        std::make_shared<shared::protocol::StateData>(),
        std::make_shared<shared::protocol::DamagePushData>(),
        std::make_shared<shared::protocol::NavigationData>(),
        std::make_shared<FirstExperienceUnitData>(client->FirstExperienceFactor),
        std::make_shared<shared::protocol::AimSensitivityData>(),
        std::make_shared<WeaponItemEquipmentData>(),
        body,
        std::make_shared<matchnet::protocol::SelectedEquipmentData>(),
        std::make_shared<shared::protocol::GlowData>(),
        std::make_shared<shared::protocol::AimFOVData>(),
        std::make_shared<shared::protocol::GunRecoilData>(),
        std::make_shared<shared::protocol::SwitchGunData>(),
        equipments,
        std::make_shared<shared::protocol::EnemyHealthDisplayData>(),
        std::make_shared<shared::protocol::BotData>(),
        botConfig,
        std::make_shared<BotItems>(),
        std::make_shared<shared::protocol::PersonData>(isCurrent),
        std::make_shared<NewVisibilityData>(),
        std::make_shared<MiniMapData>(),
        std::make_shared<matchnet::protocol::AnimatorsData>(),
        std::make_shared<RigidBodyData>(),
        std::make_shared<matchnet::protocol::CharacterControllerData>(),
        uiScale,
        enemyDetection,
        std::make_shared<effects::UserEffectsData>(),
        ab,
    };
    return std::make_shared<shared::protocol::UnitData>(std::move(datas));
}

// Starts one unit's construction. A bad snapshot or client index throws before any data is
// registered or anything is loaded, while a missing scene root later is only logged and completed
// is then not called.
void UnitConstructionGameContextService::ConstructAsync(
    const matchnet::protocol::SpawnableDataSnapshot& snapshot, Completed completed) {
    if (!snapshot.ClientDataId || !snapshot.UnitId || !snapshot.OwnerId || !snapshot.NetworkViewId ||
        !snapshot.NetworkOwnerId || !snapshot.DriverType)
        throw std::invalid_argument("A unit's snapshot without its client, unit, owner, view or driver");
    // Copies the list of pointers, so the client referred to below stays alive through this call
    // even if the match data changes.
    const auto clients = _MatchData && _MatchData->ClientsData
                             ? *_MatchData->ClientsData
                             : std::vector<std::shared_ptr<matchnet::match::ClientData>>{};
    const std::int32_t clientIndex = *snapshot.ClientDataId;
    // The sign is tested before the cast to an unsigned type, and an empty slot counts as no
    // client.
    if (clientIndex < 0 || static_cast<std::size_t>(clientIndex) >= clients.size() || !clients[clientIndex])
        throw std::invalid_argument("No client " + std::to_string(clientIndex) + " in the match");
    const auto& client = clients[static_cast<std::size_t>(clientIndex)];

    // The position within the team helps to choose the bot's config. It stays 0 when the client is
    // not in the group, as happens for one who was not in the match data when Load ran.
    std::int32_t indexInTeam = 0;
    const auto& group = _TeamGroup[client->TeamIndex];
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (group[i]->ClientId == client->ClientId) {
            indexInTeam = static_cast<std::int32_t>(i);
            break;
        }
    }

    auto build = std::make_shared<UnitBuild>();
    build->Data = CreateUnitData(snapshot, client, indexInTeam);
    build->UnitId = snapshot.UnitId->Id;
    build->OnCompleted = std::move(completed);
    // Registered before the scene object exists, so others can find the unit by its id while its
    // models are still loading.
    if (_Context) _Context->AddData({std::make_shared<UnitContextData>(build->Data)});
    ConstructUnit(build);
}

// Loads the unit's root and asks for its body models. Whichever model callback comes last moves
// the build on to OnModelsBuilt.
void UnitConstructionGameContextService::ConstructUnit(const std::shared_ptr<UnitBuild>& build) {
    auto* root = _ResourceLoaderService
                     ? _ResourceLoaderService->LoadResourceOnScene<UnitRootView>(
                           UnitRootPath, engine::Vector3{0, 0, 0}, engine::Quaternion{}, nullptr)
                     : nullptr;
    if (!root) {
        core::ConsoleLog::LogError(std::string("No unit root at <b>") + UnitRootPath + "</b>");
        // The build ends here; its data stays in the context, but the unit gets no constructor and
        // no completion call.
        return;
    }
    build->Root = root;
    if (auto controller = build->Data->GetData<matchnet::protocol::CharacterControllerData>())
        SetCharacterController(*controller, root->GetComponent<engine::CharacterController>());

    // The reference points into the map, so the assignment below also replaces a constructor left
    // from an earlier unit with the same id. It has to stay in the map, because OnEquipmentChanged
    // builds with it later.
    auto& constructor = _UnitConstructors[build->UnitId];
    constructor = std::make_unique<UnitModelConstructor>(_ResourceLoaderService);

    // The default-selected set last, so it is the one built last.
    std::vector<UnitModelConstructorData> sets;
    auto body = build->Data->GetData<BodyItemEquipmentData>();
    if (body) {
        // Holds pointers to the lists to avoid copying them while sorting; their contents are
        // copied into sets before this block ends.
        std::vector<std::pair<bool, const BodyItemEquipmentData::ConstructList*>> ordered;
        for (const auto& [set, list] : body->EquippedConstructionDatas)
            ordered.emplace_back(
                set && set->DefaultSelectedData && set->DefaultSelectedData->IsDefaultSelected, &list);
        // False sorts before true, and the stable sort keeps the other sets in their order: flags
        // true, false, false become false, false, true.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return !a.first && b.first; });
        for (const auto& [selected, list] : ordered) sets.insert(sets.end(), list->begin(), list->end());
    }
    build->Expected = sets.size();
    // With nothing to build no callback would ever arrive, so the next step is called directly.
    if (sets.empty()) {
        OnModelsBuilt(build);
        return;
    }
    // Each callback holds the build by shared pointer, which keeps it alive until the last one is
    // done, but the service by a plain this, so the service has to live at least as long as the
    // loads.
    for (const UnitModelConstructorData& set : sets) {
        constructor->Construct(
            set, LoadingContext{LoadingSource::EquipLoad},
            [this, build](core::ViewsContainer* model) {
                // Counted before the root is checked, so the tally is right whatever happens to
                // the root or the model.
                ++build->Built;
                UnitRootView* unitRoot = build->Root.get();
                if (!unitRoot) return;
                if (model) {
                    // The model keeps its world rotation and scale when it is attached, and then
                    // its position is set to the root's origin.
                    model->transform()->SetParent(unitRoot->transform(), true);
                    model->transform()->set_localPosition(engine::Vector3{0, 0, 0});
                    // The root has to know these views before the next step, which looks for the
                    // third-person view and later for the bones on it.
                    for (core::View* view : ViewsUnder(model->gameObject())) unitRoot->AddView(view);
                }
                if (build->Built == build->Expected) OnModelsBuilt(build);
            },
            // A set that cannot be built is left out; the unit goes on without it.
            [this, build](const std::string&) {
                // A failure can be the last answer as well, so this branch also has to move the
                // build on.
                if (++build->Built == build->Expected) OnModelsBuilt(build);
            });
    }
}

// Runs once all sets have answered. It records the body's animator in the data and then loads the
// camera host; a missing animator or host is logged, and the unit is finished without it.
void UnitConstructionGameContextService::OnModelsBuilt(const std::shared_ptr<UnitBuild>& build) {
    UnitRootView* root = build->Root.get();
    // The root may have been destroyed since the last callback was requested.
    if (!root) return;
    ThirdPersonView* third = root->GetView<ThirdPersonView>();
    engine::Animator* animator = third ? third->Animator() : nullptr;
    if (!animator) {
        core::ConsoleLog::LogError("There is no animator on <b>" +
                                   (third ? third->gameObject()->name() : root->gameObject()->name()) +
                                   "</b>");
    } else if (auto animators = build->Data->GetData<matchnet::protocol::AnimatorsData>()) {
        animators->Animators.push_back(
            MakeAnimatorData(matchnet::protocol::AnimatorType::ThirdPerson, animator));
    }
    if (!_ResourceLoaderService) return;
    auto* host =
        _ResourceLoaderService->LoadResourceOnScene<CameraHostView>(CameraHostPath, root->transform(), false);
    if (!host) {
        core::ConsoleLog::LogError(std::string("No camera host at <b>") + CameraHostPath + "</b>");
        // Skips the first-person setup but still finishes the unit, so the caller gets its
        // callback.
        OnUnitViewLoaded(build);
        return;
    }
    SetupFpv(build, host);
}

// Registers the camera host's views on the root for every unit, and the first-person animators
// only for the current client's own. The caller must have checked that the root still exists, as
// it is used here without a test.
void UnitConstructionGameContextService::SetupFpv(const std::shared_ptr<UnitBuild>& build,
                                                  CameraHostView* host) {
    UnitRootView* root = build->Root.get();
    // Done for remote units too, because ApplyPersons finds the camera hosts through the root's
    // views and could not switch off one that is not registered.
    for (core::View* view : ViewsUnder(host->gameObject())) root->AddView(view);
    auto current = build->Data->GetData<shared::protocol::CurrentClientData>();
    if (current && current->IsCurrent()) {
        FirstPersonView* first = root->GetView<FirstPersonView>();
        auto animators = build->Data->GetData<matchnet::protocol::AnimatorsData>();
        if (!first || !first->MyAnimator) {
            core::ConsoleLog::LogError("There is no animator on <b>" +
                                       (first ? first->gameObject()->name() : host->gameObject()->name()) +
                                       "</b>");
        } else if (animators) {
            // The camera animator is optional and goes in ahead of the first-person one; its
            // absence is not reported as an error.
            if (first->CameraAnimator)
                animators->Animators.push_back(
                    MakeAnimatorData(matchnet::protocol::AnimatorType::Camera, first->CameraAnimator.get()));
            animators->Animators.push_back(
                MakeAnimatorData(matchnet::protocol::AnimatorType::FirstPerson, first->MyAnimator.get()));
        }
    }
    OnUnitViewLoaded(build);
}

// Finishes a unit whose views are all registered: body state, network view, ownership and layers,
// data wrappers, and at last the completion callback.
void UnitConstructionGameContextService::OnUnitViewLoaded(const std::shared_ptr<UnitBuild>& build) {
    UnitRootView* root = build->Root.get();
    if (!root) return;
    shared::protocol::UnitData& data = *build->Data;
    core::ConsoleLog::Log("View is loaded: " + root->gameObject()->name());

    auto death = data.GetData<shared::protocol::DeathData>();
    auto local = data.GetData<shared::protocol::LocalData>();
    // The unit starts out animated unless its data already says it is dead, which can happen while
    // the models load. The zero velocity lets such a body drop where it stands.
    RagdollUtils::ApplyRagdoll(root, root->GetView<ThirdPersonView>(), root->GetViews<RagdollBoneView>(),
                               death && death->IsDead, local && local->IsLocal(), true,
                               engine::Vector3{0, 0, 0});

    // Without a network processor the view data made in CreateUnitData is used as it is.
    auto networkView = _NetProcessor ? _NetProcessor->SetupNetView(root, data, _SignalBus)
                                     : data.GetData<shared::protocol::NetworkViewData>();
    auto owner = data.GetData<shared::protocol::OwnerData>();
    auto driver = data.GetData<shared::protocol::DriverData>();
    auto team = data.GetData<shared::protocol::TeamData>();
    auto name = data.GetData<shared::protocol::NameData>();
    auto avatar = data.GetData<shared::protocol::AvatarData>();
    auto person = data.GetData<shared::protocol::PersonData>();
    // Feeds the data's own current values back in, so the call is made for its effect on the
    // scene. The one value that can change is an unset network owner, which becomes 0.
    if (owner && local && driver && team && networkView && person)
        ApplyDrivableLocality(owner->Owner, *owner, *local, root,
                              name ? name->Name.ValueOr(std::string()) : std::string(),
                              avatar ? avatar->AvatarId : 0, *driver, driver->DriverType, team->Index,
                              *networkView, networkView->OwnerId.value_or(0), false, *person);
    if (_WrapperProcessor) _WrapperProcessor->AddMonoDataWrappers(root, data);
    // Comes last, so the caller receives a unit with its name, layers and wrappers already in
    // place.
    if (build->OnCompleted) build->OnCompleted(build->Data);
}

// Writes the new owner, driver and network owner into the data, then brings the scene object in
// line: its name, person views, network view, culling and layers. The data is written even without
// a root, so a unit that is still loading picks the values up when its view is ready.
void UnitConstructionGameContextService::ApplyDrivableLocality(
    std::int32_t newOwner, shared::protocol::OwnerData& ownerData,
    const shared::protocol::LocalData& localData, UnitRootView* root, const std::string& name,
    std::int32_t /*avatarId*/, shared::protocol::DriverData& driverData,
    shared::protocol::DriverType newDriverType, std::uint8_t teamIndex,
    shared::protocol::NetworkViewData& networkViewData, std::int32_t newNetworkOwnerId, bool /*isDead*/,
    const shared::protocol::PersonData& personData) {
    // Has to precede the IsLocal call below, which for a unit made here reads this very owner; the
    // other way round it would answer for the previous one.
    ownerData.Owner = newOwner;
    driverData.DriverType = newDriverType;
    networkViewData.OwnerId = newNetworkOwnerId;
    if (!root) return;
    // The function inside LocalData may be unset, so it is tested before IsLocal is asked; without
    // one the unit counts as remote.
    const bool isLocal = localData._IsLocal && localData.IsLocal();
    // Gives names such as "Remote(3) NetworkOwner: 1 Driver: Bot Team: 0 Nick: ...", which the
    // player list signal prints later.
    root->gameObject()->set_name(rt::Format("{0}({1}) NetworkOwner: {2} Driver: {3} Team: {4} Nick: {5}",
                                            isLocal ? "Local" : "Remote", newOwner, newNetworkOwnerId,
                                            DriverName(newDriverType), static_cast<int>(teamIndex),
                                            core::PlayerNameText(name)));
    RagdollUtils::ApplyPersons(root, personData);
    if (auto* view = root->GetComponent<matchnet::PhotonView>()) view->SetOwnerActorNr(newNetworkOwnerId);
    ThirdPersonView* third = root->GetView<ThirdPersonView>();
    // The local player's body goes on animating when no camera sees it, which would otherwise be
    // culled. This holds only while a user drives the unit, and the mode is not set back here for
    // other drivers.
    if (isLocal && newDriverType == shared::protocol::DriverType::User && third && third->Animator())
        third->Animator()->cullingMode = engine::AnimatorCullingMode::AlwaysAnimate;

    using core::gameplay::LayerUtils;
    // Asked anew on each call, so the layers follow the allied team as it is at this moment.
    const bool ally = _Use.Queries.AlliedTeamId() == teamIndex;
    const int rootLayer =
        engine::LayerMask::NameToLayer(ally ? LayerUtils::LayerNameAlly : LayerUtils::LayerHostile);
    const int boneLayer = engine::LayerMask::NameToLayer(ally ? LayerUtils::AllyBonesLayerName
                                                              : LayerUtils::HostileBonesLayerName);
    // A layer name that the project does not define gives -1, and the object then keeps the layer
    // it has.
    if (rootLayer >= 0) root->gameObject()->set_layer(rootLayer);
    for (RagdollBoneView* bone : root->GetViews<RagdollBoneView>()) {
        if (bone->BulletCatcher) {
            if (boneLayer >= 0) bone->BulletCatcher->gameObject()->set_layer(boneLayer);
            bone->BulletCatcher->set_enabled(true);
        }
        if (bone->Rigidbody) bone->SetCollider(false, true);
    }
}

// Forwards to ConstructAsync. A null entry is ignored and built is not called, while the
// exceptions for a bad snapshot pass through to the caller.
void UnitConstructionGameContextService::ConstructUnit(
    const std::shared_ptr<matchnet::protocol::SpawnableDataSnapshot>& entry, Built built) {
    if (!entry) return;
    ConstructAsync(*entry, std::move(built));
}

// Finds the unit's scene root and defaults for its optional data, then hands over to the full
// version above.
void UnitConstructionGameContextService::ApplyDrivableLocality(matchnet::protocol::SpawnDataGroup& unit,
                                                               std::int32_t ownerId,
                                                               shared::protocol::DriverType driverType,
                                                               std::int32_t networkOwnerId) {
    // The full version takes these four by reference, so with one of them missing only the values
    // that have a place are stored and the scene is left alone.
    if (!unit.OwnerData || !unit.DriverData || !unit.NetworkViewData || !unit.LocalData) {
        if (unit.OwnerData) unit.OwnerData->Owner = ownerId;
        if (unit.DriverData) unit.DriverData->DriverType = driverType;
        if (unit.NetworkViewData) unit.NetworkViewData->OwnerId = networkOwnerId;
        return;
    }
    // Stays null when the unit has no view data yet or its object is gone; the call below then
    // updates the data only.
    UnitRootView* root = nullptr;
    if (unit.ViewData)
        if (auto view = std::dynamic_pointer_cast<UnitViewData>(unit.ViewData->_ViewData))
            if (engine::GameObject* object = view->Root.get()) root = object->GetComponent<UnitRootView>();
    // Static, so there is a valid object to refer to when the unit has no person data of its own.
    static const shared::protocol::PersonData kNoPerson;
    ApplyDrivableLocality(
        ownerId, *unit.OwnerData, *unit.LocalData, root,
        unit.NameData && !unit.NameData->Name.IsNull() ? *unit.NameData->Name : std::string(),
        unit.AvatarData ? unit.AvatarData->AvatarId : 0, *unit.DriverData, driverType,
        unit.TeamData ? unit.TeamData->Index : std::uint8_t{0}, *unit.NetworkViewData, networkOwnerId,
        unit.DeathData && unit.DeathData->IsDead, unit.PersonData ? *unit.PersonData : kNoPerson);
}

// Builds the newly selected body set for a unit that this service constructed, using the
// constructor kept from its spawn. Units without one are ignored, and any exception ends in a log
// line so that it does not reach the signal's sender.
void UnitConstructionGameContextService::OnEquipmentChanged(
    const std::shared_ptr<matchnet::protocol::SelectWeaponNetworkSignal>& signal) {
    try {
        if (!signal || !signal->UnitId) return;
        const std::int32_t unitId = signal->UnitId->Id;
        auto constructor = _UnitConstructors.find(unitId);
        if (constructor == _UnitConstructors.end() || !_Context) return;
        auto group = _Context->GetDataGroupById<BodyEquipmentDataGroup>(unitId);
        auto selected = group && group->SelectedEquipmentData
                            ? group->SelectedEquipmentData->EquipmentItemDataGroup()
                            : nullptr;
        if (!selected) {
            core::ConsoleLog::LogError(rt::Format("Cant get EquipmentItemDataGroup for: {0}", unitId));
            return;
        }
        const auto* list = group->ItemEquipmentData ? group->ItemEquipmentData->Find(selected) : nullptr;
        if (!list) {
            core::ConsoleLog::LogError("Cant get constructData for: ");
            return;
        }
        // The emptiness test has to come first, because only the first entry is used here and
        // front() needs one to exist.
        if (list->empty() || list->front().IsEmpty()) {
            core::ConsoleLog::LogError(rt::Format("There is no constructData for: {0} is empty!", unitId));
            return;
        }
        // The active item changes before the model is requested, so it already names the new set
        // while that loads.
        group->ItemEquipmentData->SetActiveItem(list->front());
        constructor->second->Construct(list->front(), LoadingContext{LoadingSource::InHandLoad},
                                       [](core::ViewsContainer*) {});
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError(rt::Format(" FUCK: {0}", std::string(e.what())));
    }
}

// Answers the console's request with one line of text for each unit in the context.
void UnitConstructionGameContextService::OnDevGetPlayerList(const std::shared_ptr<DevGetPlayerList>&) {
    if (!_Context || !_SignalBus) return;
    std::string text;
    for (const auto& group : _Context->GetDataGroups<matchnet::protocol::DamageReceiverDataGroup>()) {
        auto view =
            group->ViewData ? std::dynamic_pointer_cast<UnitViewData>(group->ViewData->_ViewData) : nullptr;
        // A unit whose view is missing or destroyed still gets a line, so a named unit A followed
        // by one without a view prints "A", then "null".
        text += (view && view->Root ? core::PlayerNameText(view->Root->name()) : std::string("null")) + "\n";
    }
    _SignalBus->FireSignal(std::make_shared<PrintDevConsoleSignal>(text));
}

void UnitConstructionGameContextService::OnEndGame(const matchnet::protocol::EndGameSignal&) {
    // The processor is disposed but the pointer stays set; the next Load puts a new one in its
    // place.
    if (_NetProcessor) _NetProcessor->Dispose();
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::UnitConstructionGameContextService)
