/*
 * Keeps the lobby's advert button in one of three states: ready, counting down the cooldown, or
 * waiting for the day to end. Refresh picks the state from AdRewardsService and runs when the
 * rewards change or an AdRewardReadySignal comes. The countdown starts after the day-end wait is
 * dropped, and the wait starts after the countdown is stopped, so the two don't write to the same
 * label together. When either runs out, the button turns active and InitAdRewardSharedLogicSignal
 * asks the rules to set up again.
 */
#include "menu/rewards/AdRewardsUiService.h"

#include <cmath>

#include "core/formatting/DateTimeUtils.h"
#include "core/logging/ConsoleLog.h"
#include "menu/rewards/AdSignals.h"
#include "menu/rewards/RewardSignals.h"
#include "menu/services/EndDaySecondTimerSignal.h"
#include "menu/services/EndDaySignal.h"
#include "runtime/TimeSpan.h"
#include "shared-logic/signals/InitAdRewardSharedLogicSignal.h"
#include "ui/signals/ClickSignals.h"

namespace fox::menu {

std::string AdRewardsUiService::ClockText(const rt::TimeSpan& left) {
    // Rounds up to whole seconds: 89.4 s left reads 00:01:30. The small subtraction absorbs
    // floating-point noise, so 90.0000001 s still reads as 90 and not 91.
    return rt::TimeSpan::FromSeconds(std::ceil(left.TotalSeconds() - 1e-6)).ToString("hh':'mm':'ss");
}

AdRewardsUiService::AdRewardsUiService() = default;
AdRewardsUiService::~AdRewardsUiService() = default;

void AdRewardsUiService::Load() {
    if (_SignalBus) {
        _SignalBus->Subscribe<AdRewardReadySignal>(
            [this](const AdRewardReadySignal& s) {
                core::ConsoleLog::Log("On AdRewardReadySignal");
                _SignalBus->FireSignal(RewardReadySignal{s.Reward});
                Refresh();
            },
            this);
        _SignalBus->Subscribe<ui::ConsoleAdRewardForceStopTimerSignal>(
            [this](const ui::ConsoleAdRewardForceStopTimerSignal&) {
                // Set before the timer is stopped, so a Refresh that the stop leads to already
                // finds it. It stays set until a Refresh with adverts left uses it.
                _ForceRefresh = true;
                if (_CurrentTimer) _CurrentTimer->ForceStop();
            },
            this);
    }
    // Without a panel the button reference stays empty; the service still loads, and the code that
    // touches the button checks for it.
    ui::LobbyPanel* lobby = _UiService ? _UiService->GetPanel<ui::LobbyPanel>() : nullptr;
    _LobbyPanel = engine::Ref<ui::LobbyPanel>(lobby);
    _AdRewardButtonView =
        engine::Ref<ui::AdRewardButtonView>(lobby ? lobby->GetView<ui::AdRewardButtonView>() : nullptr);
    if (_AdRewardsService) _links += _AdRewardsService->OnAdRewardChanged.Subscribe([this] { Refresh(); });
}

void AdRewardsUiService::Unload() {
    // The link goes first, so a change of rewards can't start a new countdown or wait during the
    // teardown.
    _links.Reset();
    // Needed besides the UnSubscribeFromAll(this) below, because the day-end subscriptions are
    // held under another key.
    StopWaitingForDayEnd();
    if (_SignalBus) _SignalBus->UnSubscribeFromAll(this);
    StopCountdown();
}

void AdRewardsUiService::SetButton(bool active) {
    _LastActiveState = active;
    if (ui::AdRewardButtonView* button = _AdRewardButtonView.get()) button->SetActive(active);
}

void AdRewardsUiService::StopCountdown() {
    if (_CurrentTimer) _CurrentTimer->Dispose();
    _CurrentTimer.reset();
}

void AdRewardsUiService::Refresh() {
    if (!_AdRewardsService) return;
    if (_AdRewardsService->HaveTodayAds()) {
        StopWaitingForDayEnd();
        const std::int64_t now = _SharedTimeContextService
                                     ? core::DateTimeUtils::TotalSeconds(_SharedTimeContextService->UtcNow())
                                     : 0;
        const std::int64_t until = _AdRewardsService->GetCooldownTimestamp();
        // The end second itself counts as over: with until at 1090, a now of 1090 is ready, while
        // 1000 leaves a 90 s countdown. A forced refresh skips the cooldown once, as the flag is
        // cleared here.
        if (now >= until || _ForceRefresh) {
            _ForceRefresh = false;
            SetButton(true);
            return;
        }
        StopCountdown();
        _CurrentTimer =
            std::make_shared<ShopTimer>(_FrameEventProvider.get(), static_cast<double>(until - now), [this] {
                SetButton(true);
                if (_SignalBus)
                    _SignalBus->FireSignal(std::make_shared<shared::InitAdRewardSharedLogicSignal>());
            });
        // The tick handler holds its own reference to the button instead of reaching through this
        // service, and tests it on each tick.
        engine::Ref<ui::AdRewardButtonView> button = _AdRewardButtonView;
        // Every frame's exact time left, so the text turns when a whole second has passed.
        _CurrentTimer->OnTick.Add([button](const rt::TimeSpan& left, ShopTimer&) {
            if (button && button->Timer) button->Timer->set_text(ClockText(left));
        });
        // Writes the first text before the timer runs, so the label doesn't show an old value
        // until the first tick.
        if (button && button->Timer)
            button->Timer->set_text(ClockText(rt::TimeSpan::FromSeconds(static_cast<double>(until - now))));
        _CurrentTimer->Run();
        SetButton(false);
        return;
    }
    // With the day's adverts used up the cooldown no longer matters, so its timer must not turn
    // the button active.
    StopCountdown();
    SetButton(false);
    WaitForDayEnd();
}

void AdRewardsUiService::WaitForDayEnd() {
    // Refresh may come here many times in a day; the flag keeps it to one pair of subscriptions.
    if (!_SignalBus || _waitingForDayEnd) return;
    _waitingForDayEnd = true;
    // The flag's address is the subscriber key, so this pair can be dropped without touching the
    // subscriptions Load made under this.
    _SignalBus->Subscribe<EndDaySecondTimerSignal>(
        [this](const EndDaySecondTimerSignal& s) {
            if (ui::AdRewardButtonView* button = _AdRewardButtonView.get(); button && button->Timer)
                button->Timer->set_text(ClockText(s.Span));
        },
        &_waitingForDayEnd);
    _SignalBus->Subscribe<EndDaySignal>(
        [this](const EndDaySignal&) {
            // The wait ends before the command goes out: if the rules' answer leads to Refresh and
            // still no adverts, WaitForDayEnd must find the flag cleared to subscribe again.
            StopWaitingForDayEnd();
            SetButton(true);
            _SignalBus->FireSignal(std::make_shared<shared::InitAdRewardSharedLogicSignal>());
        },
        &_waitingForDayEnd);
}

void AdRewardsUiService::StopWaitingForDayEnd() {
    if (!_waitingForDayEnd) return;
    _waitingForDayEnd = false;
    if (_SignalBus) _SignalBus->UnSubscribeFromAll(&_waitingForDayEnd);
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::AdRewardsUiService)
