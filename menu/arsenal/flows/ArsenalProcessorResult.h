/*
 * Holds the equipment and upgrade callbacks that state processes fill through the setters and
 * readers get by const reference; both start as empty std::function objects, so test one before
 * calling it.
 */
#pragma once

#include <functional>
#include <utility>

namespace fox::menu {

// The two button actions of a processor's latest evaluation.
class ArsenalProcessorResult {
public:
    using Action = std::function<void()>;

    const Action& EquipmentAction() const { return _EquipmentAction; }
    const Action& UpgradeAction() const { return _UpgradeAction; }
    void SetBottomButtonAction(Action action) { _EquipmentAction = std::move(action); }
    void SetTopButtonAction(Action action) { _UpgradeAction = std::move(action); }

private:
    Action _EquipmentAction;
    Action _UpgradeAction;
};

}  // namespace fox::menu
