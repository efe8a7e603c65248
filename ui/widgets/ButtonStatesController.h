#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "match-network/protocol/states/StatelessMachine.h"
#include "runtime/Object.h"
#include "ui/widgets/ArsenalItemStates.h"

namespace fox::ui {

// The controls of one button that item widgets share: its interactable flag and its click
// listeners, and the machine the arsenal's smart buttons put their item states in (made empty,
// without a logger). A controller without a button does nothing.
class ButtonStatesController final : public rt::Object {
    FOX_CLASS(ButtonStatesController, "UI.Buttons.ButtonStatesController", rt::Object)
public:
    using Machine = matchnet::protocol::states::StatelessMachine<std::shared_ptr<matchnet::ArsenalItemState>>;

    ButtonStatesController() : _StatelessMachine(std::make_unique<Machine>()) {}
    explicit ButtonStatesController(engine::Button* button)
        : _Button(button), _StatelessMachine(std::make_unique<Machine>()) {}

    engine::Button* Button() const { return _Button.get(); }

    void SetActive(bool state);
    void AddListener(std::function<void()> action);
    // Drops every click listener of the button, not only this controller's.
    void Dispose();

    Machine& StatelessMachine() const { return *_StatelessMachine; }

    engine::Ref<engine::Button> _Button;

private:
    std::unique_ptr<Machine> _StatelessMachine;
};

}  // namespace fox::ui
