/*
 * Keeps a list of view controllers for each unit id and drives them from signals and frame
 * updates. Load prepares the storage, settings and subscriptions; after that a created unit passes
 * through OnUnit, which builds either remote views or, through LocalViews, the health panel's
 * controller. Tick and LateTick walk the stored controllers, the latter through a list of raw
 * pointers that has to be rebuilt whenever an entry changes. The camera and the local unit's group
 * sit in shared cells, so views built earlier see later replacements. Death and revival only
 * switch which unit's group the health panel's controller reads.
 */
#include "battle/hud/health/HealthViewsContextService.h"

#include <string>

#include "battle/common/units/data/UnitRecords.h"
#include "battle/hud/minimap/VisibilityConditions.h"
#include "core/resources/ResourceAssetsLibrary.h"
#include "engine/scene/GameObject.h"
#include "match-network/prewarm/processors/MarkersPreWarmProcessor.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "ui/panels/PanelClasses.h"

namespace fox::battle::hud {
namespace {

std::shared_ptr<NewVisibilityData> HealthViewsSightOf(const shared::protocol::UnitData& unit) {
    return matchnet::protocol::DataGroupGetter::GetDataGroupClient<VisibilityDataGroup>(unit)->VisibilityData;
}

// Null when the unit has no view or the view has no root; the marker's holder is then left without
// a parent.
engine::Transform* HealthViewsUnitRoot(const HealthDataGroup& group) {
    auto view = group.ViewData ? group.ViewData->CastView<UnitViewData>() : nullptr;
    return view && view->Root ? view->Root->transform() : nullptr;
}

std::string HealthViewsUnitName(const HealthDataGroup& group) {
    return group.NameData && group.NameData->Name ? std::string(*group.NameData->Name) : std::string();
}

}  // namespace

UnitMinimapWidgetController::UnitMinimapWidgetController(const std::shared_ptr<HealthDataGroup>& unit,
                                                         std::shared_ptr<NewVisibilityData> sight,
                                                         engine::Camera* camera, HealthShowProvider show,
                                                         ui::MinimapBounds* bounds, ui::MiniMapView* view,
                                                         std::shared_ptr<ui::MiniMapSettings> settings,
                                                         bool overHead)
    : _CameraData(camera) {
    // Without a unit no marker object is made, and Provider() returns null.
    if (!unit) return;
    engine::Transform* root = HealthViewsUnitRoot(*unit);
    _UnitView = engine::Ref<engine::Transform>(root);
    auto* holder = engine::GameObject::Create("MarkerProvider for " + HealthViewsUnitName(*unit));
    // Inactive while it is filled: the provider joins the marker service when it is enabled.
    holder->SetActive(false);
    auto* provider = holder->AddComponent<MiniMapUnitInfoMarkerProvider>();
    provider->CameraData = engine::Ref<engine::Camera>(camera);
    provider->HealthDataGroup = unit;
    provider->Sight = std::move(sight);
    provider->HealthShowDataGroup = std::move(show);
    provider->Settings = std::move(settings);
    // The parent is set before the local position, so that the offset is measured from the unit's
    // root.
    if (root) holder->transform()->SetParent(root, false);
    holder->transform()->set_localPosition(overHead ? engine::Vector3(0, kHeadHeight, 0) : engine::Vector3());
    // Init and the fields above have to be done before the holder is activated below, since
    // activation is what enables the provider.
    provider->Init(bounds, view);
    _MarkerProvider = engine::Ref<MiniMapUnitInfoMarkerProvider>(provider);
    holder->SetActive(true);
}

void HealthViewsContextService::Load() {
    // Sized by the player count, but never below one slot, so a count of 0 still gives usable
    // storage.
    _ViewsControllers =
        std::make_unique<MappedIntArray<Controllers>>(std::max<std::int32_t>(PlayersCount, 1));
    if (auto* panel = _GameUiService ? _GameUiService->GetPanel<ui::MiniMapPanel>() : nullptr)
        _MiniMapView =
            engine::Ref<ui::MiniMapView>(panel->gameObject()->GetComponentInChildren<ui::MiniMapView>(true));
    if (_SettingsService) _MiniMapSettings = _SettingsService->GetSettings<ui::MiniMapSettings>();
    // The markers are handed these settings as they are built, so a default set stands in when the
    // service has none.
    if (!_MiniMapSettings) _MiniMapSettings = std::make_shared<ui::MiniMapSettings>();
    links_ += _SignalBus->SubscribeScoped<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) { OnUnit(s ? s->Data : nullptr); }, this);
    links_ += _SignalBus->SubscribeScoped<ChangeDriverSignal>(
        [this](const ChangeDriverSignal& s) { OnDriverChanged(s.Data); }, this);
    links_ += _SignalBus->SubscribeScoped<DeathLocalSignal>([this](const DeathLocalSignal& s) { OnDeath(s); },
                                                            this);
    links_ +=
        _SignalBus->SubscribeScoped<LiveLocalSignal>([this](const LiveLocalSignal& s) { OnLive(s); }, this);
    // The end of the match takes the same path as an explicit Unload, so Unload may run twice;
    // resetting a subscription again has no further effect.
    links_ += _SignalBus->SubscribeScoped<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) { Unload(); }, this);
    links_ += _SignalBus->SubscribeScoped<MarkBotsSignal>(
        [this](const MarkBotsSignal& s) { OnMarkBots(s.MarkBots); }, this);
    if (_UpdateProvider) {
        // The two frame subscriptions are kept apart from links_ so that Unload can stop them on
        // their own.
        tick_ = _UpdateProvider->OnUpdate().Subscribe([this] { Tick(); });
        lateTick_ = _UpdateProvider->OnLateUpdate().Subscribe([this] { LateTick(); });
    }
    if (auto* panel = _GameUiService ? _GameUiService->GetPanel<ui::MarkerManagerPanel>() : nullptr)
        _RemoteHpAreaView = engine::Ref<engine::Transform>(panel->transform());
    // Fired last, so that a listener reacting to it finds the storage, settings and subscriptions
    // already set up.
    _SignalBus->FireSignal(HealthViewServiceLoadedSignal{});
}

// Ends the per-frame work only: the stored controllers and the signal subscriptions in links_ are
// left as they are.
void HealthViewsContextService::Unload() {
    tick_.Reset();
    lateTick_.Reset();
}

// For an unknown id this returns the shared none_ list, emptied first. Callers may loop over the
// result or clear it, but anything added to it would not belong to a unit.
HealthViewsContextService::Controllers& HealthViewsContextService::EntryOf(std::int32_t id) {
    Controllers* entry = _ViewsControllers ? _ViewsControllers->Find(id) : nullptr;
    if (entry) return *entry;
    none_.clear();
    return none_;
}

const HealthViewsContextService::Controllers& HealthViewsContextService::ControllersOf(
    std::int32_t id) const {
    if (!_ViewsControllers || !_ViewsControllers->Contains(id)) return none_;
    return _ViewsControllers->Get(id);
}

engine::Camera* HealthViewsContextService::Camera() const {
    return cameraCell_->get();
}

// Keeps the current camera while it is enabled and active in the scene; otherwise it searches,
// with a pause between searches. The result goes into the shared cell, where the widgets read it.
void HealthViewsContextService::LookUpCamera() {
    engine::Camera* camera = cameraCell_->get();
    if (camera && camera->enabled() && camera->gameObject()->activeInHierarchy()) return;
    // A scan of the scene: not every frame while the battle has no camera.
    if (cameraLookupIn_-- > 0) return;
    // The counter counts calls, not seconds. It starts at 0, so the first call without a camera
    // searches at once; the next 15 calls only count down from 15 to 0, and the one after them
    // searches again. OnUnit also calls this, so a new unit uses up a step.
    cameraLookupIn_ = 15;
    *cameraCell_ = engine::Ref<engine::Camera>(engine::Camera::main());
}

HealthShowProvider HealthViewsContextService::ShowProvider() {
    // Through a weak link: a marker that outlives the service finds no group rather than a dead service.
    std::weak_ptr<std::shared_ptr<HealthShowDataGroup>> cell = localShowCell_;
    // The cell holds a pointer that can be swapped: when OnUnit or OnDriverChanged stores a new
    // group in it, providers handed out earlier return that group on their next call.
    return [cell] {
        auto shared = cell.lock();
        return shared ? *shared : nullptr;
    };
}

// Tries the pre-warmed markers first, then a copy of their template, then a copy of the library's
// asset. Null means that none of the three was available, and the caller then builds the unit
// without an over-head widget.
core::UnitInfoView* HealthViewsContextService::TakeWidget() {
    auto* markers =
        _BattlePreWarmService ? _BattlePreWarmService->GetData<matchnet::MarkersPreWarmProcessor>() : nullptr;
    if (markers)
        if (core::UnitInfoView* widget = markers->GetMarker()) return widget;
    // None left (or none made): a copy of the same template, so that no unit goes without one.
    core::UnitInfoView* made = markers ? markers->UnitInfoTemplate() : nullptr;
    if (!made && _ResourceLoader)
        made = _ResourceLoader->LoadGenericResourceAsset(core::ResourceAssetsLibrary::UnitInfoView);
    if (!made) return nullptr;
    if (_Logger) _Logger->LogWarning("No pre-warmed unit info view is left: one is made from its template");
    return engine::Object::Instantiate(made, _RemoteHpAreaView.get());
}

void HealthViewsContextService::OnUnit(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    if (!unit) return;
    auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<HealthDataGroup>(*unit);
    if (!group->IdData) return;
    const std::int32_t id = group->IdData->Id;
    // Recorded before the local and remote paths part, because OnDeath looks up the killer here
    // whichever kind of unit it is.
    units_[id] = group;
    // The controllers built below are given the camera, so the cell is brought up to date first.
    LookUpCamera();
    auto sight = HealthViewsSightOf(*unit);
    // A unit with no CurrentClientData counts as remote.
    if (!group->CurrentClientData || !group->CurrentClientData->IsCurrent()) {
        Controllers entry;
        entry.push_back(std::make_shared<UnitMinimapWidgetController>(group, sight, Camera(), ShowProvider(),
                                                                      _MinimapBounds.get(),
                                                                      _MiniMapView.get(), _MiniMapSettings));
        // If no widget can be had, the entry still holds the minimap controller alone.
        if (core::UnitInfoView* widget = TakeWidget()) {
            widget->gameObject()->SetActive(true);
            entry.push_back(std::make_shared<UnitInfoMarkerViewController>(
                group, sight,
                [cell = std::weak_ptr<engine::Ref<engine::Camera>>(cameraCell_)] {
                    auto camera = cell.lock();
                    return camera ? camera->get() : nullptr;
                },
                _LocalUnitDataGroup, widget, _RemoteHpAreaView.get(), _MarkBots));
        }
        // Setting the entry can release controllers this id had before, while lateOrder_ may still
        // point at them. The refresh has to follow before the next LateTick.
        if (_ViewsControllers) _ViewsControllers->Set(id, std::move(entry));
        RefreshLateOrder();
        return;
    }
    // These members and the cell are filled before LocalViews, whose minimap marker reads the
    // group through the cell.
    _LocalHealthDataGroup = group;
    _LocalUnitDataGroup = matchnet::protocol::DataGroupGetter::GetDataGroupClient<HealthShowDataGroup>(*unit);
    *localShowCell_ = _LocalUnitDataGroup;
    LocalViews(group, unit);
}

// Builds the local unit's entry, both when its data is created and when a local user takes over a
// unit. Without the health panel it logs an error and leaves the stored entry untouched.
void HealthViewsContextService::LocalViews(const std::shared_ptr<HealthDataGroup>& group,
                                           const std::shared_ptr<shared::protocol::UnitData>& unit) {
    auto* panel = _GameUiService ? _GameUiService->GetPanel<ui::HealthPanel>() : nullptr;
    if (!panel) {
        if (_Logger) _Logger->LogError("Cant find HealthPanel");
        return;
    }
    // The marker lives on with its scene object; the local unit's entry is the bars alone.
    if (!_LocalHpController)
        UnitMinimapWidgetController(group, HealthViewsSightOf(*unit), Camera(), ShowProvider(),
                                    _MinimapBounds.get(), _MiniMapView.get(), _MiniMapSettings, false);
    // Assigned only after the test above, where a null controller means that no local marker has
    // been requested yet. On a later call the controller is replaced but no second marker is made.
    _LocalHpController = std::make_shared<HealthViewUpdateController>(
        panel->gameObject()->GetComponentInChildren<ui::HealthView>(true), group, false);
    Controllers entry;
    entry.push_back(_LocalHpController);
    if (_ViewsControllers && group->IdData) _ViewsControllers->Set(group->IdData->Id, std::move(entry));
    RefreshLateOrder();
}

void HealthViewsContextService::OnDriverChanged(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    if (!unit) return;
    auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<HealthDataGroup>(*unit);
    if (!group->IdData) return;
    Controllers& entry = EntryOf(group->IdData->Id);
    // Only a unit that is local and driven by a user is rebuilt as the local one; other driver
    // changes go straight to the bot marking below.
    if (group->LocalData && group->LocalData->IsLocal() && group->DriverData &&
        group->DriverData->DriverType == shared::protocol::DriverType::User) {
        // The old views are disposed of before the list lets go of them.
        for (const auto& controller : entry) controller->Dispose();
        entry.clear();
        // Needed here as well as in LocalViews, which returns early without a panel and would
        // leave lateOrder_ pointing at the controllers just released.
        RefreshLateOrder();
        _LocalHealthDataGroup = group;
        _LocalUnitDataGroup =
            matchnet::protocol::DataGroupGetter::GetDataGroupClient<HealthShowDataGroup>(*unit);
        *localShowCell_ = _LocalUnitDataGroup;
        LocalViews(group, unit);
    }
    // The entry is looked up again because LocalViews may have replaced it since the reference
    // above was taken.
    for (const auto& controller : EntryOf(group->IdData->Id))
        if (auto* marker = dynamic_cast<UnitInfoMarkerViewController*>(controller.get()))
            marker->MarkBots(_MarkBots);
}

// Acts only when the receiver is the local unit and a killer is named. It then points the existing
// controller at the killer's group and sets the flag that OnLive clears again.
void HealthViewsContextService::OnDeath(const DeathLocalSignal& signal) {
    if (!_LocalHpController) {
        if (_Logger) _Logger->LogWarning("Cant find LocalHpController");
        return;
    }
    // -1 stands for a local unit whose id is not known yet.
    const std::int32_t local =
        _LocalHealthDataGroup && _LocalHealthDataGroup->IdData ? _LocalHealthDataGroup->IdData->Id : -1;
    if (!signal.ReceiverId || signal.ReceiverId->Id != local || !signal.KillerId) return;
    auto killer = units_.find(signal.KillerId->Id);
    if (killer == units_.end() || !killer->second) {
        // An id the battle does not know: the panel keeps the local player's values.
        if (_Logger)
            _Logger->LogWarning("The killer " + std::to_string(signal.KillerId->Id) +
                                " is no unit of this battle: the health panel stays on the local player");
        return;
    }
    _LocalHpController->ReassignDataGroup(killer->second);
    if (_LocalUnitDataGroup && _LocalUnitDataGroup->EnemyHealthDisplayData)
        _LocalUnitDataGroup->EnemyHealthDisplayData->EnemyHealthDisplayed = true;
}

// Undoes OnDeath: the panel's controller goes back to the local group and the flag is cleared.
// Signals for other units are ignored.
void HealthViewsContextService::OnLive(const LiveLocalSignal& signal) {
    if (!_LocalHealthDataGroup || !_LocalHealthDataGroup->IdData || !signal.Id ||
        signal.Id->Id != _LocalHealthDataGroup->IdData->Id)
        return;
    if (!_LocalHpController) {
        if (_Logger) _Logger->LogError("Cant find LocalHpController");
        return;
    }
    _LocalHpController->ReassignDataGroup(_LocalHealthDataGroup);
    if (_LocalUnitDataGroup && _LocalUnitDataGroup->EnemyHealthDisplayData)
        _LocalUnitDataGroup->EnemyHealthDisplayData->EnemyHealthDisplayed = false;
}

void HealthViewsContextService::OnMarkBots(bool on) {
    // Remembered even before there is any storage, because OnUnit passes the flag to each marker
    // it builds later.
    _MarkBots = on;
    if (!_ViewsControllers) return;
    for (const auto& entry : _ViewsControllers->Data())
        for (const auto& controller : entry)
            if (auto* marker = dynamic_cast<UnitInfoMarkerViewController*>(controller.get()))
                marker->MarkBots(on);
}

void HealthViewsContextService::Tick() {
    // The camera is refreshed before the controllers update, so they read this frame's choice.
    LookUpCamera();
    if (!_ViewsControllers) return;
    for (const auto& entry : _ViewsControllers->Data())
        for (const auto& controller : entry) controller->Update();
}

void HealthViewsContextService::LateTick() {
    // No cast is made per frame; RefreshLateOrder has already picked out the controllers that take
    // part.
    for (ILateUpdatable* late : lateOrder_) late->LateUpdate();
}

// Must run after any change to an entry, because the pointers it collects do not keep their
// controllers alive.
void HealthViewsContextService::RefreshLateOrder() {
    lateOrder_.clear();
    if (!_ViewsControllers) return;
    for (const auto& entry : _ViewsControllers->Data())
        for (const auto& controller : entry)
            if (auto* late = dynamic_cast<ILateUpdatable*>(controller.get())) lateOrder_.push_back(late);
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::HealthViewsContextService)
