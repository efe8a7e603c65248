/*
 * Runs a unit's movement frame: it looks for the closest navigation node at intervals, then
 * updates or resets the walk and tackle providers. The providers get a data group of their own
 * that points at the same data objects, so they see input and speed changes directly. Equipment
 * speeds are worked out on construction, selection and weapon change, and the walk provider
 * fetches them through a callback. The run test is handed out as MoveData's CanRun. Both callbacks
 * hold this controller's address, so neither may be called after it is gone.
 */
#include "battle/movement/controllers/MovementController.h"

#include <cmath>
#include <utility>

#include "battle/common/movement/MovementUtils.h"
#include "battle/common/navigation/PathFidingAlgorithms.h"
#include "battle/common/units/data/UnitMovementCCDataGroup.h"
#include "battle/movement/MovementContextService.h"
#include "battle/movement/providers/CCMovementProcessor.h"
#include "battle/movement/providers/CCTackleMovementProcessor.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "match-network/items/ClientDataUtils.h"
#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "match-network/protocol/items/DefinitionExtensions.h"
#include "shared-logic/definitions/records/ItemEquipmentDef.h"

namespace fox::battle::movement {

namespace {

// b lies clockwise of a.
bool AreClockwise(const shared::protocol::Vector& a, const shared::protocol::Vector& b) {
    // The sign of the cross product decides: a = (0, 1) and b = (1, 0) give 1 * 1 - 0 * 0 = 1, so
    // b is clockwise. Parallel vectors and a zero vector give 0 and count as not clockwise.
    return a.y * b.x - a.x * b.y > 0;
}

// The pointers are taken once, at construction: the providers share the data objects but would not
// see another object put in their place later. A null group gives an empty one, not null.
std::shared_ptr<UnitMovementCCDataGroup> CCGroupOf(const MovementDataGroup* group) {
    auto cc = std::make_shared<UnitMovementCCDataGroup>();
    if (!group) return cc;
    cc->MoveData = group->MoveData;
    cc->ShootData = group->ShootData;
    cc->GroundData = group->GroundData;
    cc->CharacterControllerData = group->CharacterControllerData;
    cc->CurrentClientData = group->CurrentClientData;
    return cc;
}

}  // namespace

MovementController::MovementController(
    const std::shared_ptr<shared::protocol::IDataGroup>& data, std::shared_ptr<MovementSettings> settings,
    std::shared_ptr<matchnet::protocol::UnitEquipmentDataGroup> equipmentData,
    const std::shared_ptr<core::ILogger>& logger, std::shared_ptr<core::SignalBus> signalBus)
    : DataGroupController(data, logger),
      _Settings(std::move(settings)),
      _SignalBus(std::move(signalBus)),
      _EquipmentData(std::move(equipmentData)) {
    _View = Data ? UnitRoot(Data->ViewData.get()) : nullptr;
    const auto cc = CCGroupOf(Data.get());
    _Controllers.push_back(std::make_shared<CCMovementProcessor>(
        cc, logger, _Settings, [this](bool running) { return GetEquipmentSpeed(running); }));
    _Controllers.push_back(std::make_shared<CCTackleMovementProcessor>(cc, logger, _Settings));
    if (Data && Data->MoveData) Data->MoveData->CanRun = [this] { return EvaluateCanRun(); };
    if (_SignalBus)
        links_ += _SignalBus->SubscribeScoped<ChangeRunSignal>(
            [this](const std::shared_ptr<ChangeRunSignal>& s) {
                if (s) OnChangeRun(*s);
            },
            this);
    UpdateEquipmentSpeed();
}

MovementController::~MovementController() {
    Dispose();
}

void MovementController::Dispose() {
    links_.Reset();
    weaponChanged_.Reset();
    // The run test points at this controller: it goes with it.
    if (Data && Data->MoveData) Data->MoveData->CanRun = nullptr;
}

void MovementController::EquipmentSelectedHandler() {
    UpdateEquipmentSpeed();
}

// Every early return keeps the speeds of the last successful run, or the initial 1.
void MovementController::UpdateEquipmentSpeed() {
    matchnet::protocol::UnitEquipmentDataGroup* equipment = _EquipmentData.get();
    if (!equipment || !equipment->SelectedEquipmentData || !equipment->InventorySharedData ||
        !equipment->InventorySharedData->Inventory)
        return;
    auto set = equipment->SelectedEquipmentData->EquipmentItemDataGroup();
    if (!set || !set->EquipmentData) return;
    std::vector<matchnet::EquippedBodyPartData> bodyParts;
    matchnet::EquippedBodyPartData body;
    try {
        matchnet::ClientDataUtils::GetEquippedBodyParts(
            *set->EquipmentData, *equipment->InventorySharedData->Inventory, bodyParts, body);
    } catch (const std::exception& e) {
        // Another player's inventory may not hold what its set names: that unit keeps its speeds.
        if (_Logger) _Logger->LogWarning(std::string("Equipment speed not taken: ") + e.what());
        return;
    }
    matchnet::protocol::ItemList modifiers;
    for (const auto& part : bodyParts)
        if (part.Item) modifiers.push_back(part.Item);
    if (equipment->ItemEquipmentData) {
        if (const auto& weapon = equipment->ItemEquipmentData->ActiveItem()) {
            if (weapon->Weapon) modifiers.push_back(weapon->Weapon);
            for (const auto& upgrade : weapon->Upgrades)
                if (upgrade) modifiers.push_back(upgrade);
        }
        // Attached once: a new subscription replaces the last.
        weaponChanged_ = equipment->ItemEquipmentData->OnDataChanged.Subscribe(
            [this](const std::shared_ptr<matchnet::protocol::WeaponConstructData>&) {
                UpdateEquipmentSpeed();
            });
    }
    auto def = body.ItemDefGroup
                   ? matchnet::protocol::ItemClientExtensions::GetDefinition<shared::ItemEquipmentDef>(
                         *body.ItemDefGroup)
                   : nullptr;
    // Without a body definition the old factors stay, but the weapon subscription above is already
    // in place, so the next weapon change tries again.
    if (!def) return;
    _EquipmentWalkSpeed = matchnet::protocol::DefinitionExtensions::GetWalkSpeed(*def, &modifiers);
    _EquipmentRunSpeed = matchnet::protocol::DefinitionExtensions::GetRunSpeed(*def, &modifiers);
}

// The forced state lasts until the next signal that names this unit; signals for other runners are
// ignored.
void MovementController::OnChangeRun(const ChangeRunSignal& signal) {
    if (Data && Data->IdData && signal.Runner == Data->IdData->Id) _ForceRun = signal.RunState;
}

// Expects Data and MoveData to be set, which EvaluateCanRun checks first. With borders of, say,
// (-1, 1) and (1, 1), the input (0, 1) gives -1 against the right and 1 against the left, so it is
// inside; (0, -1) gives 1 against the right and is refused. Input exactly on the right border is
// inside, on the left border outside.
bool MovementController::IsInRunSector() const {
    const shared::protocol::Vector& v = Data->MoveData->Vector;
    if (AreClockwise(MovementContextService::RightBorderVector, v)) return false;
    return AreClockwise(MovementContextService::LeftBorderVector, v);
}

bool MovementController::EvaluateCanRun() {
    if (!Data || !Data->MoveData) return false;
    const shared::protocol::Vector& v = Data->MoveData->Vector;
    const float m = std::sqrt(v.x * v.x + v.y * v.y);
    const bool alive = !(Data->DeathData && Data->DeathData->IsDead);
    const bool allowed = !Data->BotData || Data->BotData->RunAllowed;
    bool candidate = false;
    // With a WalkLimit of 0.8, a push of 0.5 allows running only while _ForceRun is set; a zero
    // vector does not allow it even then.
    if (alive && allowed && (m > _Settings->WalkLimit || (m > 0 && _ForceRun))) candidate = IsInRunSector();
    if (candidate == _LastCanRunResult) return candidate;
    if (Data->CurrentClientData && Data->CurrentClientData->IsCurrent()) {
        // Remembered only for the current client's unit, so its signal goes out once per change
        // and not on each call.
        _LastCanRunResult = candidate;
        if (_SignalBus) _SignalBus->FireSignal(ChangeJoyStickColorSignal{candidate});
    }
    return candidate;
}

void MovementController::UpdateController() {
    if (!Data) return;
    if (Data->DeathData && Data->DeathData->IsDead) {
        // Alive again, the unit looks for its node at once.
        _TimePassed = _NodeSearchPeriod;
        return;
    }
    // With frames of 0.1 s the counter reads 0, 0.1, 0.2 from one search on, so the next search
    // falls on the third frame after it. The count also restarts when the navigation is not yet
    // initialised, which puts the next try one period later.
    if (_TimePassed < _NodeSearchPeriod) {
        _TimePassed += engine::Time::deltaTime();
    } else {
        _TimePassed = 0;
        engine::GameObject* view = _View.get();
        if (view && Nodes::PathFidingAlgorithms::IsInited() && Data->NavigationData) {
            const std::int32_t node =
                Nodes::PathFidingAlgorithms::GetClosestNodeToPoint(view->transform()->position());
            if (node != Data->NavigationData->ClosestNode) {
                // Stored before the signal is fired, so a listener that reads NavigationData finds
                // the new node.
                Data->NavigationData->ClosestNode = node;
                if (_SignalBus) _SignalBus->FireSignal(Nodes::NodeChangedSignal{Data->IdData, node});
            }
        }
    }
    // The loop does not stop at the first match, so the providers' conditions must not hold
    // together, or the unit would be moved twice in a frame. Reset runs on every frame a provider
    // is idle; the tackle provider relies on this to hold the velocity from just before it starts.
    for (const auto& provider : _Controllers) {
        if (provider->Condition())
            provider->UpdateController();
        else
            provider->Reset();
    }
}

}  // namespace fox::battle::movement

FOX_TYPE(fox::battle::movement::MovementController)
