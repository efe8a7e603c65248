/*
 * Answers a request to cycle weapons by choosing an index in the gun list and sending it, leaving
 * the unit's data untouched. Process works on the guns and active gun left by the last Setup call,
 * and asks the subclass where to start and which kind of weapon to look for. The subclasses differ
 * in the action state they accept and in their starting point.
 */
#include "battle/weapons/selection/SwitchProcessors.h"

#include "battle/common/weapons/StateMarkers.h"
#include "battle/weapons/selection/SelectWeaponController.h"
#include "runtime/Format.h"

namespace fox::battle::weapons {

ActionStateMachine* SwitchProcessor::DataStateMachine() const {
    if (!Data || !Data->StateData) return nullptr;
    return Data->StateData->DataMachine<ActionStateMachine>().get();
}

// The search starts one past the selected weapon and wraps: with 4 guns, selected 1 starts at 2
// and selected 3 starts at 0. A selected index of -1 starts at 0.
std::int32_t SwitchProcessor::NewWeaponIndex(bool isSpecial) const {
    const std::int32_t selected = SelectedWeaponIndex();
    const std::int32_t last = static_cast<std::int32_t>(Guns.size()) - 1;
    const std::int32_t start = selected == last ? 0 : selected + 1;
    return SelectWeaponController::GetWeaponIndex(Guns, start, isSpecial, _Logger.get());
}

void SwitchProcessor::Process(const SwitchWeaponRequestSignal& request) {
    const std::int32_t selected = NewWeaponIndex(IsSpecial(request));
    if (_Logger)
        _Logger->Log(
            rt::Format("Provide SwitchWeaponRequestSignal (is add: <b>{0}</b>) to network. With gun selected "
                       "to <b>{1}</b>",
                       request.Additional ? "True" : "False", selected));
    const auto& set =
        Data->SelectedEquipmentData ? Data->SelectedEquipmentData->EquipmentItemDataGroup() : nullptr;
    // With no selected set the signal carries equipment id 0.
    const std::int32_t equipment = set && set->EquipmentData ? set->EquipmentData->EquipmentId : 0;
    auto signal = std::make_shared<matchnet::protocol::SelectWeaponNetworkSignal>(
        request.Data, equipment, selected, SelectedWeaponIndex(), -1);
    if (_NetworkSignalSender) _NetworkSignalSender->SendNetworkSignal(signal, true, false);
}

bool SwitchStandard::Condition() const {
    auto* machine = DataStateMachine();
    return machine && machine->IsCurrentState<ICanSwitch>();
}

// Compares pointers, so the active gun must be the very object in the list; otherwise the result
// is -1.
std::int32_t SwitchStandard::SelectedWeaponIndex() const {
    for (std::size_t i = 0; i < Guns.size(); ++i)
        if (Guns[i] == ActiveGunData) return static_cast<std::int32_t>(i);
    return -1;
}

bool SwitchAdditional::Condition() const {
    auto* machine = DataStateMachine();
    return machine && machine->IsCurrentState<ICanSwitchToSpecial>();
}

// With no previous weapon recorded this gives 0, so a list of three is searched from index 1.
std::int32_t SwitchAdditional::SelectedWeaponIndex() const {
    return Data && Data->SwitchGunData ? Data->SwitchGunData->PreviousGunIndex.value_or(0) : 0;
}

}  // namespace fox::battle::weapons
