/*
 * Sets up and ticks movement for the units of a match. Load subscribes to the signal bus, starts
 * the ticks, reads the settings and works out the run sector; from then on signals drive the rest.
 * A created unit's data becomes one group, kept in _Groups and handed to SetupUnit, and
 * GetControllers builds the unit's controllers around that group. The end of the match drops the
 * fixed pass first; the return of normal time shuts the controllers down and stops the other
 * passes.
 */
#include "battle/movement/MovementContextService.h"

#include <cmath>
#include <utility>

#include "battle/common/controllers/SignalRoutes.h"
#include "battle/common/input/Joystick.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/EndGameSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/movement/animator/UnitMovementAnimatorController.h"
#include "battle/movement/controllers/FpsCrouchController.h"
#include "battle/movement/controllers/GroundController.h"
#include "battle/movement/controllers/MovementBuffController.h"
#include "battle/movement/controllers/MovementController.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/state/DataCreatedSignal.h"

namespace fox::battle::movement {

void MovementContextService::Load() {
    _Groups.clear();
    // The battle interface's movement joystick, when the canvas has one.
    if (!Joystick)
        if (auto* stick = engine::Object::FindObjectOfType<input::Joystick>(true))
            Joystick = input::JoystickValueOf(stick);
    _SignalBus->Subscribe<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(
        [this](const std::shared_ptr<matchnet::DataCreatedSignal<shared::protocol::UnitData>>& s) {
            if (s && s->Data) OnUnitDataCreated(s->Data);
        },
        this);
    _SignalBus->Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) {
            // Input and the ground check stop; the rest runs on until normal time resumes.
            SubscribePasses(true, false, true);
        },
        this);
    _SignalBus->Subscribe<RestoreTimeScaleSignal>(
        [this](const RestoreTimeScaleSignal&) { OnRestoreTimeScale(); }, this);
    // The route in GetSubscriptions decides who receives this signal:
    // MovementBuffController::OnDeath.
    if (ControllersProcessor) ControllersProcessor->SubscribeSignal<DeathLocalSignal>(*_SignalBus, this);
    _SignalBus->Subscribe<SetSpeedDevSignal>([this](const SetSpeedDevSignal& s) { OnSetSpeedDev(s); }, this);
    // A unit that puts on another equipment set walks and runs at that set's speeds.
    _SignalBus->Subscribe<weapons::EquipmentSelectedSignal>(
        [this](const weapons::EquipmentSelectedSignal& s) {
            if (s.Data) OnEquipmentSelected(s.Data->Id);
        },
        this);
    SubscribePasses(true, true, true);

    if (!_SettingsGame) _SettingsGame = std::make_shared<core::SettingsGameService>();
    // GetControllers passes these pointers on to the controllers it makes, so they must be filled
    // before the first unit is set up.
    _MovementSettings = _SettingsGame->GetSettings<MovementSettings>();
    _MovementBuffSettings = _SettingsGame->GetSettings<MovementBuffSettings>();
    _AnimatorSettings = _SettingsGame->GetSettings<AnimatorSettings>();
    _GroundCheckSettings = _SettingsGame->GetSettings<GroundCheckSettings>();

    // Half the run angle, in radians, since the sector lies evenly about straight ahead. A
    // RunAngle of 90 gives 45 degrees each side: left (-0.707, 0.707), right (0.707, 0.707). The
    // borders are static, so they hold for the whole program and change only with the next Load.
    const float a = _MovementSettings->RunAngle * 0.5f * 3.14159265358979f / 180.0f;
    LeftBorderVector = shared::protocol::Vector(-std::sin(a), std::cos(a));
    RightBorderVector = shared::protocol::Vector(std::sin(a), std::cos(a));
}

void MovementContextService::Unload() {
    UnloadControllers();
    pendingEquipment_.reset();
}

// Replaces the set of running passes instead of adding to it: the old ticks go first, so a call
// with fewer passes narrows them and a call with three false values just stops them. Without an
// event provider nothing is ticked.
void MovementContextService::SubscribePasses(bool update, bool fixedUpdate, bool lateUpdate) {
    if (!ControllersProcessor) return;
    ControllersProcessor->UnsubscribeTicks();
    if (_EventProvider && (update || fixedUpdate || lateUpdate))
        ControllersProcessor->SubscribeTicks(*_EventProvider, update, fixedUpdate, lateUpdate);
}

void MovementContextService::OnRestoreTimeScale() {
    if (!ControllersProcessor) return;
    ControllersProcessor->ShutDown();
    SubscribePasses(false, false, false);
}

// A unit without controllers is ignored. The list holds controllers of several types, so the cast
// picks out the one that reacts to equipment.
void MovementContextService::OnEquipmentSelected(std::int32_t unitId) {
    const auto* controllers = ControllersProcessor ? ControllersProcessor->ControllersOf(unitId) : nullptr;
    if (!controllers) return;
    for (const auto& controller : *controllers)
        if (auto* movement = dynamic_cast<MovementController*>(controller.get()))
            movement->EquipmentSelectedHandler();
}

void MovementContextService::OnUnitDataCreated(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<MovementDataGroup>(*unit);
    if (!group || !group->IdData) return;
    // GetControllers receives only the movement group, so the equipment travels through this
    // member. It must be set before SetupUnit and is cleared after it, so that it can't reach the
    // next unit.
    pendingEquipment_ =
        matchnet::protocol::DataGroupGetter::GetDataGroupClient<matchnet::protocol::UnitEquipmentDataGroup>(
            *unit);
    // Data created again for a known id replaces the old group, which keeps _Groups at one entry
    // per unit.
    std::erase_if(_Groups, [&](const auto& g) { return g->IdData && g->IdData->Id == group->IdData->Id; });
    _Groups.push_back(group);
    SetupUnit(group->IdData->Id, group);
    pendingEquipment_.reset();
}

DataControllersProcessor::Controllers MovementContextService::GetControllers(
    const std::shared_ptr<shared::protocol::IDataGroup>& group) {
    // The controllers share one group and so see each other's changes to the unit's data. LookFade
    // is copied here: assigning it later affects only units set up afterwards, and while it is
    // empty the animator processor uses its own test.
    return {
        std::make_shared<MovementInputController>(group, _Logger, Joystick),
        std::make_shared<MovementBuffController>(group, _Logger, _MovementBuffSettings, _SignalBus),
        std::make_shared<MovementController>(group, _MovementSettings, pendingEquipment_, _Logger,
                                             _SignalBus),
        std::make_shared<UnitMovementAnimatorController>(group, _AnimatorSettings, _Logger, _SignalBus,
                                                         LookFade),
        std::make_shared<GroundController>(group, _Logger, _GroundCheckSettings),
        std::make_shared<FpsCrouchController>(group, _Logger, _MovementSettings),
    };
}

DataControllersProcessor::Routes MovementContextService::GetSubscriptions() {
    return {To<DeathLocalSignal, MovementBuffController, &MovementBuffController::OnDeath>()};
}

void MovementContextService::OnSetSpeedDev(const SetSpeedDevSignal& signal) {
    for (const auto& group : _Groups) {
        // Only the current client's unit takes the new factor, which overwrites the old one. The
        // search ends at that unit even when it has no MoveData.
        if (group->CurrentClientData && group->CurrentClientData->IsCurrent()) {
            if (group->MoveData) group->MoveData->BoostSpeedMod = signal.Speed;
            return;
        }
    }
}

}  // namespace fox::battle::movement

FOX_TYPE(fox::battle::movement::MovementContextService)
