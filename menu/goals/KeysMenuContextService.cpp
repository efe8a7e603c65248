/*
 * Shows the stored keys and the countdown to the next ones on the lobby panel. Load finds the
 * panel, links to the global keys service's events and then brings the display up to date once;
 * after that the events repeat the storage or timer step. Without a keys module these steps do
 * nothing. A countdown can outlive this service, so its handlers hold references to the views and
 * not to the service.
 */
#include "menu/goals/KeysMenuContextService.h"

#include <cstdint>
#include <optional>

#include "battle/rewards/RewardViews.h"
#include "runtime/Format.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/views/BattleKeysTimerView.h"
#include "ui/views/LabelViews.h"
#include "ui/views/UiEffectsUtil.h"

namespace fox::menu {

// Covers a service destroyed without Unload, so that a countdown still running writes no more
// text.
KeysMenuContextService::~KeysMenuContextService() {
    DetachTimer();
}

void KeysMenuContextService::Load() {
    _LobbyPanel = engine::Ref<core::Panel>(
        _MenuUiPanelsService ? _MenuUiPanelsService->GetPanel<ui::LobbyPanel>() : nullptr);
    if (_KeysGlobalContextService) {
        _links += _KeysGlobalContextService->StorageKeysFilled.Subscribe([this] { ShowStorage(); });
        _links += _KeysGlobalContextService->KeysTimerStarted.Subscribe([this] { StartKeysTimer(); });
    }
    // The events report later changes only, so what already holds at load time has to be shown by
    // direct calls.
    StartKeysTimer();
    ShowStorage();
    KeysStorageEffect();
}

void KeysMenuContextService::Unload() {
    // The links go first: a KeysTimerStarted arriving after DetachTimer would start a new
    // countdown with its tick attached.
    _links.Reset();
    DetachTimer();
}

void KeysMenuContextService::DetachTimer() {
    // The countdown runs on to its end, which only hides the timer group; it writes no more text.
    if (_Timer) _Timer->OnSecondTick.Remove(_timerTick);
    _timerTick = {};
}

// Switches from hours and minutes to minutes and seconds for the last minute, 60 seconds included:
// 3 hours 25 minutes give "03:25", 60 seconds "01:00" and 45 seconds "00:45".
std::string KeysMenuContextService::TimerText(const rt::TimeSpan& left) {
    if (left.TotalSeconds() <= 60.0) return rt::Format("{0:D2}:{1:D2}", left.Minutes(), left.Seconds());
    return rt::Format("{0:D2}:{1:D2}", left.Hours(), left.Minutes());
}

void KeysMenuContextService::StartKeysTimer() {
    const auto& keys = _KeysGlobalContextService ? _KeysGlobalContextService->KeysModule() : nullptr;
    if (!keys || !_SharedTimeContextService) return;
    const std::optional<std::int64_t> refill = keys->RefillKeysTime();
    const std::optional<std::int64_t> autoAdd = keys->AutoAddKeysTime();
    // Takes the earlier time when both are set: refill 500 with auto-add 800 gives 500, refill 900
    // with 800 gives 800. Without an auto-add time there is no target and no countdown starts.
    const std::optional<std::int64_t> target = refill && autoAdd && *refill < *autoAdd ? refill : autoAdd;
    if (!target) return;
    const rt::TimeSpan remaining =
        rt::TimeSpan::FromTicks(*target - _SharedTimeContextService->UtcNow().Ticks());
    // The cast cuts off the fraction, so 59.9 seconds left count as 59.
    const auto seconds = static_cast<std::int64_t>(remaining.TotalSeconds());
    auto* menuKeys = _LobbyPanel ? _LobbyPanel->GetView<ui::MenuKeysView>() : nullptr;
    auto* timerGroup = _LobbyPanel ? _LobbyPanel->GetView<ui::BattleKeysTimerView>() : nullptr;
    // A countdown started before stops: its end must not hide the new one's group.
    if (_Timer) {
        DetachTimer();
        _Timer->Stop();
        _Timer->Dispose();
    }
    // The group may be destroyed before the countdown ends, so the callback tests its reference
    // before hiding it.
    _Timer = std::make_shared<ShopTimer>(_FrameEventProvider.get(), static_cast<double>(seconds),
                                         [group = engine::Ref<ui::BattleKeysTimerView>(timerGroup)] {
                                             if (group) group->SetActive(false, 0.0f);
                                         });
    // Linked before Run, so the first tick already finds its handler. The link is kept so that
    // DetachTimer can remove it later.
    _timerTick = _Timer->OnSecondTick.Add(
        [text = engine::Ref<ui::MenuKeysView>(menuKeys)](const rt::TimeSpan& left, ShopTimer&) {
            if (text && text->Timer()) text->Timer()->set_text(TimerText(left));
        });
    _Timer->Run();
    if (timerGroup) timerGroup->SetActive(true, 0.0f);
}

void KeysMenuContextService::ShowStorage() {
    const auto& keys = _KeysGlobalContextService ? _KeysGlobalContextService->KeysModule() : nullptr;
    auto* view = _LobbyPanel ? _LobbyPanel->GetView<ui::MenuKeysView>() : nullptr;
    if (!keys || !view) return;
    if (view->KeysStorageAmount())
        view->KeysStorageAmount()->set_text(std::to_string(keys->StorageKeysAmount()));
    const auto& settings = keys->KeysStorageSettings();
    // Without storage settings the limit shows as 0.
    if (view->KeysStorageLimit())
        view->KeysStorageLimit()->set_text(std::to_string(settings ? settings->KeysLimit : 0));
}

void KeysMenuContextService::KeysStorageEffect() {
    const auto& keys = _KeysGlobalContextService ? _KeysGlobalContextService->KeysModule() : nullptr;
    auto* anim = _LobbyPanel ? _LobbyPanel->GetView<battle::rewards::KeysStorageAnimView>() : nullptr;
    if (!keys || !anim) return;
    const std::int32_t current = keys->StorageKeysAmount();
    // Needs no test of the service: keys is null without it, and the check above has already
    // returned in that case.
    const std::int32_t last = _KeysGlobalContextService->LastCaseAmount();
    anim->Init(current, last, [view = engine::Ref<battle::rewards::KeysStorageAnimView>(anim)] {
        if (view) ui::UiEffectsUtil::SetActiveEffect(*view, false);
    });
    // Init runs either way, but the effect is switched on only if the amount differs from the last
    // one: 2 before and 3 now plays it, 3 and 3 does not. The callback given to Init switches it
    // off again.
    if (current != last) ui::UiEffectsUtil::SetActiveEffect(*anim, true);
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::KeysMenuContextService)
