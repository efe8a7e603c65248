#include "services/assets/CachingPopupController.h"

#include <string>
#include <type_traits>
#include <utility>

#include "engine/coroutine/YieldInstructions.h"
#include "engine/scene/GameObject.h"

namespace fox::services::assets {

// Instantiate copies a component: one that cannot be copied would lose its parts.
static_assert(std::is_copy_constructible_v<CachingPopupController>, "made by copying its template");

void CachingPopupController::SetParameters(const ui::GlobalNotification::GlobalNotificationSignal&) {
    InjectFromGlobalContainer();
    if (_Routine.running()) StopCoroutine(_Routine);
    _Routine = {};
    std::shared_ptr<const CacheTaskList> tasks;
    if (_ProgressService && _ProgressService->ObservedTasks())
        tasks = _ProgressService->ObservedTasks()->ObservedTasks;
    if (!tasks) tasks = std::make_shared<const CacheTaskList>();
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    // A list that is done at once ends inside the start: keep no handle of an ended routine.
    engine::CoroutineHandle routine = StartCoroutine(Progress(std::move(tasks)));
    if (routine.running()) _Routine = routine;
}

void CachingPopupController::SetLine(float value) {
    if (ui::SimpleProgressLine* line = _ProgressLine.get()) line->set_Progress({value, 0.0f});
}

engine::Coroutine CachingPopupController::Progress(std::shared_ptr<const CacheTaskList> tasks) {
    const std::size_t count = tasks->size();
    std::size_t finished = 0;
    SetLine(0.0f);
    while (finished != count) {
        if (engine::Text* text = _CountText.get())
            text->set_text(std::to_string(finished) + "/" + std::to_string(count));
        const AssetBundleCacheTask* active = LoadingProgressService::ActiveTask(*tasks);
        if (!active) {
            co_await engine::NextFrame{};
            continue;
        }
        // The task's current operation each frame: a pre-empted download reads finished.
        while (active->LoadOperation && !active->LoadOperation->Finished()) {
            SetLine((active->LoadOperation->Progress01() + static_cast<float>(finished)) /
                    static_cast<float>(count));
            co_await engine::NextFrame{};
        }
        ++finished;
        co_await engine::NextFrame{};
    }
    SetLine(1.0f);
    _Routine = {};
}

}  // namespace fox::services::assets

FOX_TYPE(fox::services::assets::CachingPopupController)
