/*
 * Keeps the developer flags as bits in memory and mirrors each change to the player preferences.
 * LoadService reads the stored words before it subscribes, so a signal handler changes the loaded
 * state. Console and purchase signals then set or report the analytics lock through SetFlag and
 * LockAnalytics.
 */
#include "devtools/console/DeveloperService.h"

#include "battle/common/signals/DevConsoleSignals.h"
#include "core/logging/ConsoleLog.h"
#include "devtools/console/DevConsoleSignals.h"
#include "devtools/test-scenes/BoolSwitcher.h"
#include "engine/settings/PlayerPrefs.h"
#include "menu/purchases/PurchaseSignals.h"
#include "runtime/Format.h"

namespace fox::devtools {

DeveloperService::DeveloperService() = default;
// Defined here, where BoolSwitcher is a complete type, as the unique_ptr member needs for
// deletion.
DeveloperService::~DeveloperService() = default;

std::string DeveloperService::KeyOf(std::int32_t group) {
    return rt::Format("{0}_{1}", std::string(DebugKeys), group);
}

void DeveloperService::LoadService() {
    _BoolSwitcher = std::make_unique<BoolSwitcher>(_SignalBus);
    // Two flags give 2 / 30 + 1 = 1 word, stored under "debugKeys_0".
    _FlagsData.assign(kFlagCount / 30 + 1, 0);
    const engine::PlayerPrefs& prefs = engine::PlayerPrefs::Current();
    for (std::size_t i = 0; i < _FlagsData.size(); ++i)
        _FlagsData[i] = prefs.GetInt(KeyOf(static_cast<std::int32_t>(i)), 0);
    if (!_SignalBus) return;
    links_ += _SignalBus->SubscribeScoped<menu::purchases::TestPurchaseCompleteSignal>(
        [this](const menu::purchases::TestPurchaseCompleteSignal&) {
            core::ConsoleLog::Log("disable analytics on test purchase");
            // The lock is stored, so it outlasts this run until a later command lifts it.
            SetFlag(DeveloperFlags::Analytics_Lock, true);
        },
        this);
    links_ += _SignalBus->SubscribeScoped<AnalyticsActivitySignal>(
        [this](const std::shared_ptr<AnalyticsActivitySignal>& signal) {
            bool on = false;
            _BoolSwitcher->ProcessCommand(signal ? signal->Command : std::string(), on);
            // The command states whether analytics is active, the flag whether it is locked, hence
            // the negation.
            SetFlag(DeveloperFlags::Analytics_Lock, !on);
        },
        this);
    links_ += _SignalBus->SubscribeScoped<AnalyticsStateDevSignal>(
        [this](const std::shared_ptr<AnalyticsStateDevSignal>&) {
            _SignalBus->FireSignal(std::make_shared<battle::PrintDevConsoleSignal>(
                rt::Format("LockAnalytic: {0}", LockAnalytics() ? "True" : "False")));
        },
        this);
}

// A flag beyond the loaded words reads as false, as do all flags before LoadService.
bool DeveloperService::CheckFlag(DeveloperFlags flag) const {
    const KeyPos pos = KeyPos::Of(static_cast<std::int32_t>(flag));
    const auto group = static_cast<std::size_t>(pos.Group);
    return group < _FlagsData.size() && (_FlagsData[group] & pos.Mask) != 0;
}

// Needs LoadService first, because the whole word is written back, including its other flags.
// Setting Debug_Panel uses mask 2: a word of 1 becomes 3, and clearing it gives 1 again.
void DeveloperService::SetFlag(DeveloperFlags flag, bool value) {
    const KeyPos pos = KeyPos::Of(static_cast<std::int32_t>(flag));
    const auto group = static_cast<std::size_t>(pos.Group);
    if (group >= _FlagsData.size()) _FlagsData.resize(group + 1, 0);
    if (value)
        _FlagsData[group] |= pos.Mask;
    else
        _FlagsData[group] &= ~pos.Mask;
    engine::PlayerPrefs& prefs = engine::PlayerPrefs::Current();
    prefs.SetInt(KeyOf(pos.Group), _FlagsData[group]);
    prefs.Save();
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::DeveloperService)
