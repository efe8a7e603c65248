/*
 * Keeps the list of held block keys and derives from it both the blocker panel's visibility and a
 * repeating warning. Each ScreenBlockSignal goes through OnBlock, which adds or removes a key by
 * its type, refreshes the panel and, while a key remains, restarts the timer. The timer's
 * callback, Warn, logs the names of the keys still held.
 */
#include "ui/screen/ScreenBlockerService.h"

#include <algorithm>
#include <string>

#include "core/logging/ConsoleLog.h"
#include "engine/tween/TweenRunner.h"
#include "ui/panels/PanelClasses.h"

namespace fox::ui {
namespace {

// Null for a key that is not an rt::Object; such keys all compare as one type.
const rt::Type* KeyTypeOf(const IBlockKey& key) {
    const auto* object = dynamic_cast<const rt::Object*>(&key);
    return object ? &object->GetType() : nullptr;
}

std::string KeyNameOf(const IBlockKey& key) {
    const rt::Type* type = KeyTypeOf(key);
    return type ? type->Name() : std::string("IBlockKey");
}

}  // namespace

void ScreenBlockerService::LoadService() {
    if (_SignalBus)
        links_ += _SignalBus->SubscribeScoped<ScreenBlockSignal>(
            [this](const ScreenBlockSignal& s) { OnBlock(s); }, this);
    _tween = engine::Tweens::DelayedCall(
        static_cast<float>(WarningTime),
        [this, alive = std::weak_ptr<bool>(_alive)] {
            if (alive.lock()) Warn();
        },
        true);
    _tween->SetLoops(-1);
    ShowBlocker(false);
}

void ScreenBlockerService::UnloadService() {
    // Unsubscribed first, so no signal reaches OnBlock once the timer is gone.
    links_.Reset();
    if (_tween) _tween->Kill();
    _tween.reset();
}

void ScreenBlockerService::OnBlock(const ScreenBlockSignal& signal) {
    if (!signal.Key) return;
    const rt::Type* type = KeyTypeOf(*signal.Key);
    auto sameType = [type](const std::shared_ptr<IBlockKey>& held) {
        return held && KeyTypeOf(*held) == type;
    };
    if (signal.Key->GetIsActive()) {
        // Refused with an error in the log, not thrown: a throw would skip the bus's later subscribers.
        if (std::any_of(_BlockKeys.begin(), _BlockKeys.end(), sameType)) {
            core::ConsoleLog::Write(core::LogType::Error,
                                    "Screen is already blocked by: " + KeyNameOf(*signal.Key));
            return;
        }
        _BlockKeys.push_back(signal.Key);
    } else {
        // Releases by type, so another key object of the same type will do; with none held it
        // removes nothing.
        std::erase_if(_BlockKeys, sameType);
    }
    ShowBlocker(IsBlocked());
    // The wait starts afresh after each accepted change: one key at 0 s and a second at 10 s put
    // the first warning at 25 s, not 15.
    if (IsBlocked() && _tween) _tween->Restart();
}

void ScreenBlockerService::Warn() const {
    if (_BlockKeys.empty()) return;
    std::string names;
    for (const auto& key : _BlockKeys) {
        if (!names.empty()) names += ", ";
        names += KeyNameOf(*key);
    }
    core::ConsoleLog::Write(core::LogType::Error, "Screen is still blocked by " + names);
}

void ScreenBlockerService::ShowBlocker(bool show) {
    if (_UiPanelsService) _UiPanelsService->DisplayAdditive(rt::TypeOf<ScreenBlockerPanel>(), show);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::ScreenBlockerService)
