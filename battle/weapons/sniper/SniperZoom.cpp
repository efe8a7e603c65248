/*
 * Switches a locally controlled unit in and out of its sniper scope. The service creates
 * controllers for units that are local and driven by a user, and routes signals to them. A toggle
 * records the wanted state and, when the sight has an overlay, asks for a black screen; the fade
 * callback then swaps the canvas, UI state and second camera while the screen is dark, and asks
 * for the black to clear. The two halves share the wanted state and the chosen overlay, so both
 * are stored before the fade is requested.
 */
#include "battle/weapons/sniper/SniperZoom.h"

#include <utility>

#include "battle/common/controllers/SignalRoutes.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/ui/GameUiStates.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemAugmentDef.h"
#include "shared-logic/definitions/records/ItemShootDef.h"
#include "ui/screen/ScreenSignals.h"

namespace fox::battle::weapons {

namespace {

// Gives null when the item, its wrapped definitions or the wanted definition is missing, so
// callers can pass a null item and test just the result.
template <class TDef>
std::shared_ptr<TDef> DefOf(const shared::protocol::Item* item) {
    auto wrapped = item ? item->GetData<shared::protocol::WrappedDefinitionsData>() : nullptr;
    return wrapped ? wrapped->Get<TDef>() : nullptr;
}

// An unset overlay name and an empty one both count as having no overlay.
bool HasOverlay(const shared::ItemSightDef* sight) {
    return sight && sight->AimingUI && !sight->AimingUI->empty();
}

// Used for log text: an id of 42 gives "42", and a missing gun, weapon or id gives an empty string
// instead of failing.
std::string GunIdOf(const matchnet::protocol::WeaponConstructData* gun) {
    if (!gun || !gun->Weapon) return std::string();
    auto id = gun->Weapon->GetData<shared::protocol::IdIntData>();
    return id ? std::to_string(id->Id) : std::string();
}

}  // namespace

SniperZoomController::SniperZoomController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                           std::shared_ptr<core::ILogger> logger,
                                           std::shared_ptr<core::SignalBus> bus,
                                           std::shared_ptr<GameUiService> uiService,
                                           std::shared_ptr<aim::AimSettings> aimSettings,
                                           std::shared_ptr<core::IResourceLoaderService> resources)
    : DataGroupController(data, std::move(logger)),
      _SignalBus(std::move(bus)),
      _UiService(std::move(uiService)),
      _AimSettings(std::move(aimSettings)),
      _Resources(std::move(resources)) {
    if (_UiService) _Panel = engine::Ref<ui::SniperZoomPanel>(_UiService->GetPanel<ui::SniperZoomPanel>());
    if (_Panel)
        _ZoomHost =
            engine::Ref<ZoomHostView>(_Panel->gameObject()->GetComponentInChildren<ZoomHostView>(true));
    // Sets the flag from the gun already in hand, so it is right before any weapon switch arrives.
    // The temporary pointer lives until the call returns.
    _HasAimingUI = HasOverlay(Sight().get());
}

// Walks the active gun's upgrades in order and returns the first sight definition found; with a
// grip, sight A and sight B fitted, the answer is A. Null means no gun or no sight.
std::shared_ptr<shared::ItemSightDef> SniperZoomController::Sight() const {
    // Mixing the item with nullptr makes the conditional yield a new pointer object, and the const
    // reference keeps that object alive to the end of the function.
    const auto& gun = Data->ItemEquipmentData ? Data->ItemEquipmentData->ActiveItem() : nullptr;
    if (!gun) return nullptr;
    for (const auto& upgrade : gun->Upgrades)
        if (auto sight = DefOf<shared::ItemSightDef>(upgrade.get())) return sight;
    return nullptr;
}

// The signal's contents are not read; the sight is looked up again from the unit's own equipment.
// Without a sight the flag has already become false, and the rest is logging.
void SniperZoomController::OnWeaponSwitched(const std::shared_ptr<SwitchWeaponSignal>&) {
    if (!Data->CurrentClientData || !Data->CurrentClientData->IsCurrent()) return;
    auto sight = Sight();
    _HasAimingUI = HasOverlay(sight.get());
    if (!sight) {
        const auto& gun = Data->ItemEquipmentData ? Data->ItemEquipmentData->ActiveItem() : nullptr;
        _Logger->LogError("Upgrades for item: <b>" + GunIdOf(gun.get()) + "</b> does not have ItemSightDef!");
    }
}

// Returns a live overlay of that template, or loads one under the zoom host and remembers it. The
// view stays in the pool after being returned. Null means that nothing could be loaded.
SniperZoomView* SniperZoomController::TakeOverlay(const std::string& name) {
    // One overlay shows at a time, so a template's first copy serves every zoom.
    auto& free = _Pool[name];
    // An entry whose view is gone tests false and is skipped, so a fresh copy gets loaded.
    for (const auto& view : free)
        if (view) return view.get();
    if (!_Resources || !_ZoomHost) return nullptr;
    auto* made = static_cast<SniperZoomView*>(
        _Resources->LoadResourceOnScene(rt::TypeOf<SniperZoomView>(), name, _ZoomHost->transform(), false));
    if (made) free.emplace_back(made);
    return made;
}

void SniperZoomController::OnToggle(const ToggleSniperZoomSignal& signal) {
    // A repeated request for the current state stops here; otherwise it would flip the aimed flag
    // below and start another fade.
    if (signal.IsActive == _Current) return;
    // Stored ahead of the fade because the callback reads this field, not the signal. If a second
    // toggle comes before the callback, the callback acts on the newer value.
    _Current = signal.IsActive;
    const auto& gun = Data->ItemEquipmentData ? Data->ItemEquipmentData->ActiveItem() : nullptr;
    auto shoot = DefOf<shared::ItemShootDef>(gun ? gun->Weapon.get() : nullptr);
    _IsRechargable = shoot && shoot->Rechargable;
    _IsAimed = !_IsAimed;
    _SignalBus->FireSignal(SniperZoomEnableSignal{_IsAimed ? AimState::Aim : AimState::Normal});

    auto sight = Sight();
    if (!sight) {
        _Logger->LogError("There is no installed upgrades with ItemSightDef for " + GunIdOf(gun.get()));
        return;
    }
    // The gun cannot be null here, since a sight was found through it. Its weapon may be, and then
    // the lookup gives null and this branch logs it.
    if (!DefOf<shared::ItemAugmentDef>(gun->Weapon.get())) {
        _Logger->LogError("Cant find ItemAugmentDef for " + GunIdOf(gun.get()));
        return;
    }
    _HasAimingUI = HasOverlay(sight.get());
    // Without an overlay there is nothing to hide behind black, so the toggle ends here with no
    // fade and no UI state change.
    if (!_HasAimingUI) {
        _IsAimShooting = false;
        _SignalBus->FireSignal(std::make_shared<BlockAimInputSignal>(false));
        return;
    }
    // For a rechargeable gun, a closing toggle marked automatic keeps this true, while an ordinary
    // closing toggle makes it false. For other guns it is false.
    _IsAimShooting = _IsRechargable && (signal.IsActive || signal.IsAutomatic);
    if (SniperZoomView* overlay = TakeOverlay(*sight->AimingUI)) {
        // A pooled view may have been moved since its last use, so it is put back under the host.
        if (_ZoomHost) overlay->transform()->SetParent(_ZoomHost->transform(), false);
        overlay_ = engine::Ref<SniperZoomView>(overlay);
    }
    _Logger->Log(std::string("Toggle sniper AIM to <b>") + (signal.IsActive ? "True" : "False") + "</b>");
    _SignalBus->FireSignal(ui::ScreenBlackSignal(
        true, _AimSettings->AimUIFadeTime, [this](bool completed) { OnFadeCompleted(completed); }, false));
}

void SniperZoomController::OnFadeCompleted(bool completed) {
    // An interrupted fade changes nothing: the swap belongs to a fully black screen.
    if (!completed) return;
    _Logger->Log(std::string("Set canvas enabled to ") + (_Current ? "True" : "False"));
    if (SniperZoomView* overlay = overlay_.get(); overlay && overlay->Canvas)
        overlay->Canvas->set_enabled(_Current);
    // Entering the scope needs the live UI state too. If another state has taken over during the
    // fade, control goes to the other branch.
    if (_Current && _UiService && _UiService->IsCurrentState<LiveState>()) {
        _Logger->Log("Set UI canvas to sniper state.");
        _SignalBus->FireSignal(SniperZoomEnableSignal{AimState::SniperZoom});
        _SniperSightAnimator = overlay_ ? overlay_->Animator : engine::Ref<engine::Animator>();
        _UiService->SwitchToUIState<SniperAimingState>();
    } else {
        const auto state = _UiService ? _UiService->CurrentState() : nullptr;
        _Logger->Log("Try return form ui sniper state (irl " +
                     (state ? state->GetType().Name() : std::string("null")) + ")");
        // Stepping back is limited to the sniper state, so a different screen opened meanwhile is
        // not closed by mistake.
        if (_UiService && _UiService->IsCurrentState<SniperAimingState>()) {
            _Logger->Log("Invoke back to previous");
            _SignalBus->FireSignal(SniperZoomEnableSignal{AimState::Normal});
            _SniperSightAnimator = engine::Ref<engine::Animator>();
            _UiService->BackToPrevious(0);
        }
    }
    // The second camera is the inverse of the zoom: off when the scope opens, on when it closes.
    _SignalBus->FireSignal(ActivateSecondCameraSignal{Data->IdData, !_Current});
    _SignalBus->FireSignal(ui::ScreenBlackSignal(false, _AimSettings->AimUIFadeTime, nullptr, false));
}

// Shots of other units are ignored. The animator is set on entering the scope and cleared on
// leaving it, so outside the scope there is nothing to trigger.
void SniperZoomController::OnShot(const std::shared_ptr<ShootLocalSignal>& signal) {
    if (!signal || signal->SourceId != Data->IdData) return;
    if (engine::Animator* animator = _SniperSightAnimator.get()) animator->SetTrigger("Shoot");
}

// --- service ----------------------------------------------------------------------------------------

void SniperZoomContextService::Load() {
    // Registration and settings come before the subscriptions, because a unit signal can lead
    // straight to a group lookup and to a controller built with these settings.
    matchnet::protocol::DataGroupGetter::Register<SniperDataGroup>();
    if (!_SettingsGame) _SettingsGame = std::make_shared<core::SettingsGameService>();
    _AimSettings = _SettingsGame->GetSettings<aim::AimSettings>();
    auto& bus = *_SignalBus;
    bus.Subscribe<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (s && s->Data) SetupUnitOf(s->Data);
        },
        this);
    // A unit that was refused at creation because a bot drove it gets another chance when its
    // driver changes to a user.
    bus.Subscribe<ChangeDriverSignal>(
        [this](const ChangeDriverSignal& s) {
            if (s.Data) SetupUnitOf(s.Data);
        },
        this);
    // These four signal types are the ones routed in GetSubscriptions; keep the two lists in step.
    ControllersProcessor->SubscribeSignal<ToggleSniperZoomSignal>(bus, this);
    ControllersProcessor->SubscribeSignal<ShootLocalSignal>(bus, this);
    ControllersProcessor->SubscribeSignal<LiveLocalSignal>(bus, this);
    ControllersProcessor->SubscribeSignal<SwitchWeaponSignal>(bus, this);
}

void SniperZoomContextService::Unload() {
    UnloadControllers();
}

// The id is checked first because it becomes the key under which the unit is set up. Missing local
// or driver data counts as a refusal.
void SniperZoomContextService::SetupUnitOf(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<SniperDataGroup>(*unit);
    if (!group->IdData || !group->LocalData || !group->LocalData->IsLocal()) return;
    if (!group->DriverData || group->DriverData->DriverType != shared::protocol::DriverType::User) return;
    SetupUnit(group->IdData->Id, group);
}

DataControllersProcessor::Controllers SniperZoomContextService::GetControllers(
    const std::shared_ptr<shared::protocol::IDataGroup>& group) {
    return {std::make_shared<SniperZoomController>(group, _Logger, _SignalBus, _UiService, _AimSettings,
                                                   _ResourceLoaderService)};
}

DataControllersProcessor::Routes SniperZoomContextService::GetSubscriptions() {
    return {
        To<ToggleSniperZoomSignal, SniperZoomController, &SniperZoomController::OnToggle>(),
        To<ShootLocalSignal, SniperZoomController, &SniperZoomController::OnShot>(),
        To<LiveLocalSignal, SniperZoomController, &SniperZoomController::OnLive>(),
        To<SwitchWeaponSignal, SniperZoomController, &SniperZoomController::OnWeaponSwitched>(),
    };
}

}  // namespace fox::battle::weapons

// These lines stand outside the namespace, hence the full names.
FOX_TYPE(fox::battle::weapons::SniperZoomContextService)
FOX_TYPE(fox::battle::weapons::SniperZoomController)

FOX_TYPE(fox::battle::weapons::SniperDataGroup)
FOX_TYPE(fox::battle::weapons::SniperZoomView)
FOX_TYPE(fox::battle::weapons::ZoomHostView)
