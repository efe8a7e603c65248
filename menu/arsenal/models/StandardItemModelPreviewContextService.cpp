/*
 * Turns the player's choice of item and upgrade into a model on the weapon turntable. Clicks,
 * equip signals and state changes ask for a rebuild through the invoke buffer; the rebuild derives
 * construction data from the client data, and the constructor answers later through a delivery or
 * failure callback. Each construction carries a request number, and a delivery that is no longer
 * the newest is not shown. A shown delivery either moves the camera and fits the model, or,
 * outside the previewed states, passes the weapon on by signal. The loading key is raised by the
 * rebuild and lowered by the newest request's outcome.
 */
#include "menu/arsenal/models/StandardItemModelPreviewContextService.h"

#include <utility>

#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "battle/common/signals/SmallViewSignals.h"
#include "battle/common/weapons/WeaponViewExtensions.h"
#include "core/logging/ConsoleLog.h"
#include "core/scenes/LoadingScreenCheckSignal.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "match-network/items/ItemConfigs.h"
#include "match-network/protocol/items/InventoryUtils.h"
#include "menu/arsenal/flows/ArsenalProcessor.h"
#include "menu/arsenal/models/PreviewSignals.h"
#include "menu/scene/CameraChangePositionSignal.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/ItemConfigData.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnEquipUpgradeSharedLogicSignal.h"
#include "ui/background/UIBackgroundSignals.h"
#include "ui/markers/SceneMarkerViews.h"
#include "ui/panels/CommonStates.h"
#include "ui/screen/BlockKeys.h"
#include "ui/screen/ScreenSignals.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"

namespace fox::menu {

namespace {

using ItemPtr = std::shared_ptr<shared::protocol::Item>;

void FireWeaponLoadingKey(core::SignalBus& bus, bool active) {
    bus.FireSignal(ui::ScreenBlockSignal{std::make_shared<ui::WeaponLoadingKey>(active)});
}

// Gives no position when the model carries no view of type TPoint, for example when it lacks that
// mounting place; the caller then uses the general weapon camera.
template <class TPoint>
std::optional<CameraPosition> WeaponPointAt(core::ViewsContainer& model, const engine::Vector3& offset) {
    auto* point = battle::weapons::WeaponViewExtensions::ViewOf<TPoint>(&model);
    if (!point) return std::nullopt;
    return CameraPosition{point->transform()->position(), offset};
}

// The selected set's entry of the item, when it is equipped there.
std::shared_ptr<shared::protocol::ItemEquip> EquippedEntryOf(const matchnet::ClientContextDataGroup& data,
                                                             const shared::protocol::Item& item) {
    // There may be no selected set, and the set may hold an entry that is not equipped; both give
    // null, so callers need one check.
    auto set = ArsenalProcessor::SelectedSetOf(data);
    auto entry = set ? set->GetEquippedItem(item.GetData<shared::protocol::IdIntData>().get()) : nullptr;
    return entry && entry->IsEquipped ? entry : nullptr;
}

}  // namespace

StandardItemModelPreviewContextService::~StandardItemModelPreviewContextService() {
    // The tween moves the point's transform on its own, so it is stopped when the service that
    // holds it goes away.
    if (_ShiftTween) _ShiftTween->Kill();
}

// A delivery made outside these states is not fitted here but handed over by
// SharedWeaponConstructedSignal.
std::vector<const rt::Type*> StandardItemModelPreviewContextService::PreviewedStates() const {
    return {&rt::TypeOf<ui::WeaponSelectionUIState>(), &rt::TypeOf<ui::UpgradeSelectionUIState>(),
            &rt::TypeOf<ui::ConsumableSelectionUIState>(), &rt::TypeOf<ui::WeaponUpgradeProcessUIState>()};
}

std::vector<const rt::Type*> StandardItemModelPreviewContextService::RotationClampStates() const {
    return {&rt::TypeOf<ui::WeaponUpgradeProcessUIState>()};
}

// Unlike PreviewedStates, this leaves out the upgrade selection, so the fire button does not hide
// the interface there.
std::vector<const rt::Type*> StandardItemModelPreviewContextService::WeaponPreviewedStates() {
    return {&rt::TypeOf<ui::WeaponSelectionUIState>(), &rt::TypeOf<ui::ConsumableSelectionUIState>(),
            &rt::TypeOf<ui::WeaponUpgradeProcessUIState>()};
}

std::vector<const rt::Type*> StandardItemModelPreviewContextService::ArsenalRenderUiStates() {
    return {&rt::TypeOf<ui::WeaponUpgradeProcessUIState>(), &rt::TypeOf<ui::UpgradeSelectionUIState>()};
}

void StandardItemModelPreviewContextService::Load() {
    PreviewContextService<WeaponPreviewPoint>::Load();
    OnRotated = [this] {
        if (_SignalBus) _SignalBus->FireSignal(ui::UIBackgroundUpdateIntentSignal{});
    };
    // The buffer must exist before ShowDefaultWeapon below: OnObjectUpdated returns without a word
    // when there is none, and the first preview would be lost.
    _InvokeBuffer = std::make_unique<ui::InvokeBuffer>();
    _StandardItemConstructor = std::make_unique<battle::weapons::StandardItemModelConstructor>(
        ResourceLoaderService, _BattlePreWarmService, CoroutineExecutor);
    _Encapsulator = std::make_unique<battle::RendererEncapsulator>();
    _OverrideSettings = LoadArsenalOverrideSettings();
    ShowDefaultWeapon();
}

void StandardItemModelPreviewContextService::Unload() {
    PreviewContextService<WeaponPreviewPoint>::Unload();
    if (_ShiftTween) _ShiftTween->Kill();
    _ShiftTween = nullptr;
    // A rebuild still waiting for its frame goes with the scene.
    _InvokeBuffer.reset();
}

void StandardItemModelPreviewContextService::SetupCallbacks() {
    using ui::CallbackType;
    OnState<ui::ArsenalState>(CallbackType::OnEnter, [this] { ShowDefaultWeapon(); });
    OnState<ui::WeaponUpgradeProcessUIState>(CallbackType::OnEnter, [this] {
        // The point is refreshed first, because the shift is added to whatever local position the
        // point has when it starts.
        RefreshPreviewPoint(true, false, std::nullopt);
        ShiftForUpgradeProcess();
    });
    OnState<ui::WeaponUpgradeProcessUIState>(CallbackType::OnExit, [this] {
        engine::Transform* point = PointTransform();
        if (!point) return;
        if (_ShiftTween) _ShiftTween->Kill();
        // The way back goes to the position recorded at the last fitted delivery, not to the
        // current one minus the offset, so leaving halfway through the shift still ends in the
        // right place.
        _ShiftTween =
            engine::TransformTweens::LocalMove(*point, _HostPosition, _Settings->UpgradeProcessShiftTime);
        _ShiftTween->SetEase(_Settings->Ease);
    });
    OnState<ui::UpgradeSelectionUIState>(CallbackType::OnExit, [this] {
        // The callback runs while the state is still current: the next state decides.
        if (!UiService->IsNextState<ui::IWeaponPreviewUpdateIgnore>()) OnObjectUpdated(false);
    });
}

void StandardItemModelPreviewContextService::SetupSignalBus() {
    auto& bus = *_SignalBus;
    bus.Subscribe<ui::ConsumableClickSignal>(
        [this](const ui::ConsumableClickSignal&) { OnObjectUpdated(false); }, this);
    bus.Subscribe<ui::WeaponClickSignal>([this](const ui::WeaponClickSignal&) { OnObjectUpdated(false); },
                                         this);
    // Equip and unequip pass true, which lets Rebuild skip a construction whose data equals the
    // last one requested. The click signals pass false and build again even when nothing differs.
    bus.Subscribe<shared::EquipUpgradeSharedLogicSignal>(
        [this](const std::shared_ptr<shared::EquipUpgradeSharedLogicSignal>&) { OnObjectUpdated(true); },
        this);
    bus.Subscribe<shared::UnEquipUpgradeSharedLogicSignal>(
        [this](const std::shared_ptr<shared::UnEquipUpgradeSharedLogicSignal>&) { OnObjectUpdated(true); },
        this);
    bus.Subscribe<ui::UpgradeClickSignal>([this](const ui::UpgradeClickSignal&) { OnObjectUpdated(false); },
                                          this);
    bus.Subscribe<battle::movement::UpgradesSlotClickSignal>(
        [this](const std::shared_ptr<battle::movement::UpgradesSlotClickSignal>&) { OnObjectUpdated(false); },
        this);
    bus.Subscribe<battle::equipment::SelectEquipmentClickSignal>(
        [this](const battle::equipment::SelectEquipmentClickSignal&) { ShowDefaultWeapon(); }, this);
}

// Picks the first inventory item that is equipped in the selected set and whose group text
// contains "Primary". It writes that item into the shared client data before asking for the
// rebuild, because Rebuild reads the item from there. When none is found, the previewed item stays
// as it was.
void StandardItemModelPreviewContextService::ShowDefaultWeapon() {
    const auto* shared = ClientData ? ClientData->InventorySharedData.get() : nullptr;
    if (!shared || !shared->Inventory) return;
    for (const ItemPtr& item : shared->Inventory->Items()) {
        if (!item || !EquippedEntryOf(*ClientData, *item)) continue;
        const std::string& group = shared::inventory::GroupText(shared::inventory::GroupDefOf(*item).get());
        if (!shared::inventory::Contains(group, "Primary")) continue;
        ClientData->PreviewedItemData->Item = item;
        OnObjectUpdated(false);
        return;
    }
    core::ConsoleLog::LogWarning("There is no equipped Primary weapon in the selected set: no preview");
}

void StandardItemModelPreviewContextService::OnObjectUpdated(bool equipTrigger) {
    if (!_InvokeBuffer) return;
    // Nothing is built here. The item and upgrade are read when the buffer runs the call, so
    // changes made in between are included, and of several requests in one frame the last one's
    // equipTrigger counts.
    _InvokeBuffer->Push([this, equipTrigger] { Rebuild(equipTrigger); }, false);
}

battle::LoadingContext StandardItemModelPreviewContextService::CurrentLoadingContext() const {
    // Outside the two upgrade states the weapon is loaded as one held in the hand. Inside them the
    // selected slot's group goes along, or None when no slot or no group is set.
    if (!InStates(ArsenalRenderUiStates())) return {battle::LoadingSource::InHandLoad};
    const auto& slot = ClientData->SelectedSlotData;
    return {battle::LoadingSource::ArsenalLoad,
            slot && slot->SlotGroupType ? *slot->SlotGroupType : shared::protocol::SlotGroupType::None};
}

// Gathers the item, its equipped entry and the selected upgrade into construction data. The entry
// is null for an item that is not equipped in the selected set, and the upgrade is null when none
// is selected; construction data is requested in both cases.
void StandardItemModelPreviewContextService::Rebuild(bool equipTrigger) {
    const ItemPtr item = ClientData->PreviewedItemData->Item;
    const auto* shared = ClientData->InventorySharedData.get();
    if (!item || !shared || !shared->Inventory) return;
    const auto entry = EquippedEntryOf(*ClientData, *item);
    const ItemPtr selected =
        ClientData->SelectedUpgradeData ? ClientData->SelectedUpgradeData->Item : nullptr;
    auto data = matchnet::protocol::InventoryUtils::GetWeaponConstructData(*shared->Inventory, item,
                                                                           entry.get(), selected);
    // This check comes before the loading key is raised, so an item without a body model leaves
    // the screen unblocked and the shown model in place.
    if (!data || data->BodyPath.empty()) return;
    // The comparison is with the data last requested, which may still be under construction, so a
    // repeated equip signal does not start the same work twice.
    if (equipTrigger && _PreviousData && _PreviousData->Equals(*data)) return;
    _PreviousData = data;
    FireWeaponLoadingKey(*_SignalBus, true);
    Construct(data, shared::inventory::DefIdOf(*item));
}

void StandardItemModelPreviewContextService::Construct(
    const std::shared_ptr<matchnet::protocol::WeaponConstructData>& data, const std::string& itemName) {
    // The number is taken before the constructor is called and copied into both callbacks, so each
    // outcome can tell whether a newer request was made in the meantime. Rebuilding the shown
    // model also goes through here and so counts as a new request.
    const std::int32_t request = _Requests.Next();
    _StandardItemConstructor->Construct(
        data, CurrentLoadingContext(),
        WhileAlive<core::ViewsContainer*>(
            [this, request, data](core::ViewsContainer* view) { OnDelivered(request, view, data); }),
        WhileAlive<const std::string&>(
            [this, request, itemName](const std::string& message) { OnFailed(request, itemName, message); }));
}

void StandardItemModelPreviewContextService::OnFailed(std::int32_t request, const std::string& itemName,
                                                      const std::string& message) {
    core::ConsoleLog::LogError("The preview of " + itemName + " could not be built: " + message);
    // An older construction's failure leaves the newer one's block in place.
    if (_Requests.IsLatest(request)) FireWeaponLoadingKey(*_SignalBus, false);
}

void StandardItemModelPreviewContextService::OnDelivered(
    std::int32_t request, core::ViewsContainer* view,
    const std::shared_ptr<matchnet::protocol::WeaponConstructData>& data) {
    if (!view) return;
    // A late delivery is not shown. If the newest model is already on display, it is built again
    // from its own data; if the newest is still on its way, nothing is needed.
    if (!_Requests.IsLatest(request)) {
        if (RebuildsShownModel(_Requests, request) && _CurrentData)
            Construct(_CurrentData, "the shown model");
        return;
    }
    // The request, view and data are recorded together before any signal goes out or any fit runs,
    // since listeners can read the view and data through the accessors and Fit takes the weapon
    // from _CurrentData.
    _Requests.Delivered(request);
    _CurrentItemView = engine::Ref<core::ViewsContainer>(view);
    _CurrentData = data;
    FireWeaponLoadingKey(*_SignalBus, false);
    // The player has left the item screens, or was never on them, as with the default weapon at
    // loading. The camera and the turntable are left alone, and the loading screen is still told
    // that the weapon is ready.
    if (!InStates(PreviewedStates())) {
        _SignalBus->FireSignal(SharedWeaponConstructedSignal{engine::Ref<core::ViewsContainer>(view), data});
        _SignalBus->FireSignal(
            core::LoadingScreenCheckSignal{core::LoadingScreenCheckSignal::EventType::WeaponLoaded});
        return;
    }
    // An upgrade of a kind without a view point, or one whose place the model lacks, leaves
    // viewPoint empty and gets the general weapon camera.
    const ItemPtr upgrade = UpgradeSelected() ? ClientData->SelectedUpgradeData->Item : nullptr;
    std::optional<CameraPosition> viewPoint = upgrade ? ViewPointFor(*upgrade, *view) : std::nullopt;
    if (!viewPoint) _SignalBus->FireSignal(CameraChangePositionSignal{CameraPositionType::Weapon});
    // The refresh is skipped when the view point is practically the same as last time. A shift of
    // 0.05 along one axis gives a squared distance of 0.0025, below 0.01, so the point stays put
    // if the offset matches too; a shift of 0.2 gives 0.04 and refreshes. Without a view point it
    // always refreshes.
    if (!(viewPoint && _CurrentViewPoint && viewPoint->Equals(&*_CurrentViewPoint)))
        RefreshPreviewPoint(true, upgrade != nullptr, viewPoint);
    // The fit is handed over as an action rather than run in place. While upgrades are being
    // selected no fit is requested, so the nodes keep their present values.
    if (!IsCurrentStateExactly<ui::UpgradeSelectionUIState>())
        SetActionOnDefaultRotation([this, view] { Fit(*view); });
    // Leaving the upgrade process moves the point back to this position.
    if (engine::Transform* point = PointTransform()) _HostPosition = point->localPosition();
    _SignalBus->FireSignal(
        core::LoadingScreenCheckSignal{core::LoadingScreenCheckSignal::EventType::WeaponLoaded});
    // Stored last, because the comparison above needs the view point of the previous delivery.
    _CurrentViewPoint = viewPoint;
}

void StandardItemModelPreviewContextService::Fit(core::ViewsContainer& view) {
    WeaponPreviewPoint* point = Point();
    if (!point) return;
    const PreviewFitNodes nodes{point->Host.get(), point->RotationNode.get(), point->transform()};
    // The conditional yields a temporary pointer, which this const reference keeps alive until the
    // end of the method. Without a weapon the fit goes ahead with null.
    const auto& weapon = _CurrentData ? _CurrentData->Weapon : nullptr;
    FitPreviewModel(*_Encapsulator, nodes, *view.gameObject(), *_Settings, *_OverrideSettings, weapon.get(),
                    true);
}

// Kinds are compared as exact text. A new kind needs both a point view on the models and an offset
// in the settings; until it is listed here it gets no view point.
std::optional<CameraPosition> StandardItemModelPreviewContextService::ViewPointFor(
    const shared::protocol::Item& upgrade, core::ViewsContainer& model) const {
    const std::string kind = matchnet::protocol::InventoryUtils::KindOf(upgrade);
    const ArsenalPreviewSettings& s = *_Settings;
    if (kind == "Scope") return WeaponPointAt<ui::SightPointView>(model, s.ScopeOffset);
    if (kind == "Magazine") return WeaponPointAt<ui::MagazinePointView>(model, s.MagazineOffset);
    if (kind == "RVG") return WeaponPointAt<ui::GripPointView>(model, s.RVGOffset);
    if (kind == "Flashlight") return WeaponPointAt<ui::FlashlightPointView>(model, s.FlashlightOffset);
    if (kind == "Bullet") return WeaponPointAt<ui::BulletPointView>(model, s.BulletOffset);
    if (kind == "LaserDesignator")
        return WeaponPointAt<ui::LaserDesignatorPointView>(model, s.LaserDesignatorOffset);
    if (kind == "Barrel") return WeaponPointAt<ui::MuzzlePointView>(model, s.BarrelOffset);
    return std::nullopt;
}

void StandardItemModelPreviewContextService::ShiftForUpgradeProcess() {
    engine::Transform* point = PointTransform();
    if (!point) return;
    engine::Vector3 offset;
    const ItemPtr& item = ClientData->PreviewedItemData->Item;
    auto configs = item ? item->GetData<shared::protocol::ItemConfigData>() : nullptr;
    // The config is reached through several optional steps, and a missing one, or a container of
    // another type, leaves it null so that the item brings no offset of its own.
    auto container =
        configs ? std::dynamic_pointer_cast<matchnet::ItemConfigsContainer>(configs->ItemConfigs) : nullptr;
    if (auto config = container ? container->GetConfig<matchnet::ItemArsenalPreviewConfig>() : nullptr)
        offset = {config->UpgradeProcessOffset[0], config->UpgradeProcessOffset[1],
                  config->UpgradeProcessOffset[2]};
    if (_ShiftTween) _ShiftTween->Kill();
    // The offset is relative to where the point is now: from (0, 1, 0) an offset of (0.5, 0, 0)
    // leads to (0.5, 1, 0). The earlier tween is killed first so that two do not pull the point at
    // once.
    _ShiftTween = engine::TransformTweens::LocalMove(*point, point->localPosition() + offset,
                                                     _Settings->UpgradeProcessShiftTime);
    _ShiftTween->SetEase(_Settings->Ease);
}

void StandardItemModelPreviewContextService::Update() {
    PreviewContextService<WeaponPreviewPoint>::Update();
    // Pressing the button clears the interface and sends the camera to the bare weapon. _IsPreview
    // records that this service did so, and the release goes back only in that case.
    if (InStates(WeaponPreviewedStates()) && engine::Input::GetButtonDown(FireButton)) {
        UiService->SetStateGeneric<ui::ClearState>();
        _SignalBus->FireSignal(CameraChangePositionSignal{CameraPositionType::PreviewWeapon});
        _IsPreview = true;
        return;
    }
    // Held hidden, the interface is in its clear state: the release is heard there.
    if (_IsPreview && engine::Input::GetButtonUp(FireButton)) {
        // Reset before going back, so one press leads to a single return.
        _IsPreview = false;
        UiService->BackToPrevious(0);
    }
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::StandardItemModelPreviewContextService)
