#pragma once

#include <functional>
#include <utility>

#include "battle/common/state-machines/IState.h"
#include "runtime/Object.h"

namespace fox::battle {

// A state of a battle button's machine: each frame step runs the button's update action, the other
// steps do nothing. The button's five states derive from it.
class IBattleUIButtonState : public rt::Object, public IState {
    FOX_CLASS(IBattleUIButtonState, "IBattleUIButtonState", rt::Object, IState)
public:
    void OnEnter() override {}
    void Execute() override {
        if (_UpdateAction) _UpdateAction();
    }
    void ExecuteLate() override {}
    void ExecuteFixed() override {}
    void OnExit() override {}

protected:
    explicit IBattleUIButtonState(std::function<void()> updateAction = {})
        : _UpdateAction(std::move(updateAction)) {}

private:
    std::function<void()> _UpdateAction;
};

// The button counts its cooldown down.
class CoolDawnState final : public IBattleUIButtonState {
    FOX_CLASS(CoolDawnState, "CoolDawnState", IBattleUIButtonState)
public:
    explicit CoolDawnState(std::function<void()> updateAction = {})
        : IBattleUIButtonState(std::move(updateAction)) {}
};

// The cooldown has just run out.
class EndCoolDawnState final : public IBattleUIButtonState {
    FOX_CLASS(EndCoolDawnState, "EndCoolDawnState", IBattleUIButtonState)
public:
    explicit EndCoolDawnState(std::function<void()> updateAction = {})
        : IBattleUIButtonState(std::move(updateAction)) {}
};

// The item can be used.
class AvailableState final : public IBattleUIButtonState {
    FOX_CLASS(AvailableState, "AvailableState", IBattleUIButtonState)
public:
    explicit AvailableState(std::function<void()> updateAction = {})
        : IBattleUIButtonState(std::move(updateAction)) {}
};

// The item was used and takes effect.
class ActivatingState final : public IBattleUIButtonState {
    FOX_CLASS(ActivatingState, "ActivatingState", IBattleUIButtonState)
public:
    explicit ActivatingState(std::function<void()> updateAction = {})
        : IBattleUIButtonState(std::move(updateAction)) {}
};

// The button's action cannot be used now.
class NotAvailableState final : public IBattleUIButtonState {
    FOX_CLASS(NotAvailableState, "NotAvailableState", IBattleUIButtonState)
public:
    explicit NotAvailableState(std::function<void()> updateAction = {})
        : IBattleUIButtonState(std::move(updateAction)) {}
};

}  // namespace fox::battle
