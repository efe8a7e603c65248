/*
 * Shows and fades the hit indicators of the feedback panel. OnInjected resolves the settings,
 * template, root area and pool, so it has to run before the first ShowHitHolder. That call finds
 * or creates the attacker's entry in _hitHoldersMap and starts UpdateHitHolder on it; the
 * coroutine turns and fades the view and erases the entry when it ends. The map thus serves both
 * to find a holder to restart and to count against MaxArrowCount.
 */
#include "battle/hud/feedback/ReceiveDamageArrowController.h"

#include <utility>

#include "engine/coroutine/YieldInstructions.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "ui/panels/PanelClasses.h"

namespace fox::battle::hud {

void ReceiveDamageArrowController::OnInjected() {
    // Replaced only by a non-null result, so the default object from the declaration otherwise
    // stays and later code can dereference it untested. It is read first because the pool below is
    // sized from MaxArrowCount.
    if (_SettingsService)
        if (auto settings = _SettingsService->GetSettings<core::DamageArrowSettings>())
            _DamageArrowSettings = std::move(settings);
    auto* panel = _UiService ? _UiService->GetPanel<ui::FeedbackPanel>() : nullptr;
    if (!panel) {
        if (_Logger) _Logger->LogError("Cant find FeedbackPanel");
        return;
    }
    _Template = engine::Ref<HitHolderView>(
        _ResourceLoader ? _ResourceLoader->LoadResource<HitHolderView>(kTemplatePath) : nullptr);
    _RootArea = engine::Ref<RootAreaView>(panel->gameObject()->GetComponentInChildren<RootAreaView>(true));
    if (_Template && _RootArea)
        _Pool = core::Pool<HitHolderView>(_DamageArrowSettings->MaxArrowCount, _Template.get(),
                                          _RootArea->transform(), {}, true);
}

void ReceiveDamageArrowController::ShowHitHolder(engine::Transform* source, engine::Transform* receiver) {
    if (!source || !receiver) return;
    std::shared_ptr<HitHolderData> holder;
    if (auto it = _hitHoldersMap.find(source); it != _hitHoldersMap.end()) {
        holder = it->second;
        // The old fade must stop before a new one starts on the same holder: two would both lower
        // the one alpha, and the first to end would erase the entry under the other.
        if (_RoutineRunner && holder->Routine.running()) _RoutineRunner->StopCoroutine(holder->Routine);
    } else {
        holder = GetNewHitHolder(source);
    }
    if (!holder || !_RoutineRunner) return;
    holder->Routine = _RoutineRunner->StartCoroutine(UpdateHitHolder(
        holder, engine::Ref<engine::Transform>(source), engine::Ref<engine::Transform>(receiver)));
}

std::shared_ptr<HitHolderData> ReceiveDamageArrowController::GetNewHitHolder(
    const engine::Transform* source) {
    // At the cap a new attacker's hit is dropped, not swapped for an older one: with MaxArrowCount
    // 3, a fourth attacker gets no indicator until one of the three has faded.
    if (static_cast<int>(_hitHoldersMap.size()) >= _DamageArrowSettings->MaxArrowCount) return nullptr;
    if (!_RootArea) {
        if (_Logger) _Logger->LogError("Cant find RootAreaView");
        return nullptr;
    }
    if (!_Template) return nullptr;
    HitHolderView* view = _Pool.GetOrCreateObjectFromPool(_RootArea->transform(),
                                                          [](HitHolderView* v) { return !v->Active(); });
    if (!view) return nullptr;
    auto holder = std::make_shared<HitHolderData>();
    holder->_HitHolderView = engine::Ref<HitHolderView>(view);
    holder->CanvasGroup = view->CanvasGroup;
    _hitHoldersMap[source] = holder;
    return holder;
}

engine::Coroutine ReceiveDamageArrowController::UpdateHitHolder(std::shared_ptr<HitHolderData> holder,
                                                                engine::Ref<engine::Transform> source,
                                                                engine::Ref<engine::Transform> receiver) {
    // Copied before the first suspension, so the erase at the end does not depend on the source
    // still existing.
    const engine::Transform* key = source.get();
    HitHolderView* view = holder->_HitHolderView.get();
    if (!view) co_return;
    const float fadeTime = _DamageArrowSettings->FadeTime;
    view->SetActive(true);
    if (holder->CanvasGroup) holder->CanvasGroup->set_alpha(1.0f);
    float time = fadeTime;
    // The opacity falls by the first frame's share every frame, while the time runs on the frames' own.
    const float step = fadeTime > 0 ? engine::Time::deltaTime() / fadeTime : 1.0f;
    while (true) {
        view = holder->_HitHolderView.get();
        if (!view) break;
        // A FadeTime of 0 or less ends here on the first pass. With 0.5 s and steady 0.02 s
        // frames, step is 0.04 and the view is hidden after about 25 frames.
        if (time <= 0) {
            if (holder->CanvasGroup) holder->CanvasGroup->set_alpha(0.0f);
            // Makes the view available again, as the pool's test in GetNewHitHolder accepts
            // inactive views.
            view->SetActive(false);
            break;
        }
        time -= engine::Time::deltaTime();
        // If either unit is gone, the arrow keeps its last rotation and goes on fading.
        if (source && receiver)
            view->transform()->set_localRotation(
                engine::Quaternion::Euler(0, 0, _RotationProcessor->Process(*source, *receiver)));
        if (holder->CanvasGroup) holder->CanvasGroup->set_alpha(holder->CanvasGroup->alpha() - step);
        co_await engine::WaitForEndOfFrame{};
    }
    _hitHoldersMap.erase(key);
}

void ReceiveDamageArrowController::Dispose() {
    if (!_RoutineRunner) return;
    for (auto& [source, holder] : _hitHoldersMap)
        if (holder && holder->Routine.running()) _RoutineRunner->StopCoroutine(holder->Routine);
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::ReceiveDamageArrowController)
