/*
 * Dresses the reward panel's buttons and binds their clicks to signals. Process picks one of two
 * layouts by WithArsenal, and both go through RewardButtonClick, which sets a button's visibility
 * and replaces its listeners. A button's role follows from its position in the list, so a null
 * entry is skipped without shifting the others.
 */
#include "menu/rewards/RewardButtonsProcessors.h"

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "ui/signals/ClickSignals.h"

namespace fox::menu {

namespace {

using ui::ButtonColorType;

// Shows or hides the button and gives it this click alone.
void RewardButtonClick(ui::CommonButtonView& view, bool shown, std::function<void()> onClick) {
    if (auto* object = view.gameObject()) object->SetActive(shown);
    engine::Button* button = view.Button();
    if (!button) return;
    // The panel's buttons are laid out again for later rewards; without the clear, one press would
    // also fire the clicks of earlier layouts. A hidden button is left with no listener.
    button->onClick.Clear();
    if (shown && onClick) button->onClick.Add(std::move(onClick));
}

}  // namespace

void RewardButtonsProcessor::Process() {
    if (WithArsenal())
        ClaimAndToArsenal();
    else
        OnlyClaim();
}

// The button shows it in upper case.
std::string RewardButtonsProcessor::Caption(const char* key) const {
    // Without localization the key itself becomes the caption.
    return _Localization ? _Localization->Get(key) : std::string(key);
}

void RewardButtonsProcessor::OnlyClaim() {
    // The clicks capture the bus weakly and not the processor, so a button may outlive both; a
    // press then does nothing.
    std::weak_ptr<core::SignalBus> bus = _SignalBus;
    for (std::size_t i = 0; i < _Buttons.size(); ++i) {
        ui::CommonButtonView* view = _Buttons[i].get();
        if (!view) continue;
        if (i > 0) {
            RewardButtonClick(*view, false, nullptr);
            continue;
        }
        view->SetState(ButtonColorType::Green, ButtonColorType::Green);
        view->SetIcoByType(ui::ButtonType::Claim);
        view->SetText(Caption("Common/Claim"));
        RewardButtonClick(*view, true, [bus] {
            if (auto signalBus = bus.lock()) signalBus->FireSignal(ui::GetRewardSignal{});
        });
    }
}

void RewardButtonsProcessor::ClaimAndToArsenal() {
    std::weak_ptr<core::SignalBus> bus = _SignalBus;
    for (std::size_t i = 0; i < _Buttons.size(); ++i) {
        ui::CommonButtonView* view = _Buttons[i].get();
        if (!view) continue;
        if (i == 0) {
            view->SetState(ButtonColorType::Gray, ButtonColorType::Green);
            view->SetIcoByType(ui::ButtonType::Next);
            view->SetText(Caption("Common/Next"));
            // Sends the same signal as the lone claim button; only the colours, icon and caption
            // differ.
            RewardButtonClick(*view, true, [bus] {
                if (auto signalBus = bus.lock()) signalBus->FireSignal(ui::GetRewardSignal{});
            });
        } else if (i == 1) {
            view->SetState(ButtonColorType::Gold, ButtonColorType::Gold);
            view->SetIcoByType(ui::ButtonType::Arsenal);
            view->SetText(Caption("MainMenu/ArsenalPanel/Header"));
            RewardButtonClick(*view, true, [bus] {
                if (auto signalBus = bus.lock()) {
                    // The reward is claimed first and the arsenal asked for second, so leaving for
                    // the arsenal does not skip the claim.
                    signalBus->FireSignal(ui::GetRewardSignal{});
                    signalBus->FireSignal(ui::ToArsenalSignal{});
                }
            });
        } else {
            RewardButtonClick(*view, false, nullptr);
        }
    }
}

}  // namespace fox::menu
