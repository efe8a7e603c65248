/*
 * Draws queued icons one at a time on a coroutine. Each request signal is passed on with the
 * shared Queue, and the answer comes back through a callback that saves the icon and tells the
 * requester. RenderTask takes renders from the front of the queue and runs each until it ends or
 * its deadline passes. Requests that come before Load are ignored.
 */
#include "rendering/icons/ObjectIconRenderContextService.h"

#include <utility>

#include "core/logging/ConsoleLog.h"
#include "core/resources/ResourceAssetsLibrary.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/time/Time.h"
#include "rendering/icons/RenderResultsCache.h"

namespace fox::rendering {

ObjectIconRenderContextService::ObjectIconRenderContextService()
    : Pool(std::make_shared<core::Pool<ItemPreviewRenderSetup>>()),
      Queue(std::make_shared<IconRenderQueue>()) {}

ObjectIconRenderContextService::~ObjectIconRenderContextService() {
    *alive_ = false;
}

void ObjectIconRenderContextService::Load() {
    links_ += _SignalBus->Subscribe<&ObjectIconRenderContextService::OnRenderRequestReceived>(this);
    if (_LoaderService)
        RenderSetupResource = _LoaderService->LoadResource<ItemPreviewRenderSetup>(
            core::ResourceAssetsLibrary::ItemRenderSetup);
    if (!RenderSetupResource) core::ConsoleLog::LogError("No icon render set-up");
    RequestResponseProcessor = std::make_unique<core::RequestResponseProcessor<ImageRenderProcessor>>();
    *Queue = IconRenderQueue{_CoroutineExecutor, {}, Pool, RenderSetupResource};
    InvokeBuffer = std::make_shared<ui::InvokeBuffer>();
}

void ObjectIconRenderContextService::Unload() {
    links_.Reset();
    // The draining routine is stopped before the queue is emptied. The queue is emptied in place
    // because requests hold the same object.
    if (_CoroutineExecutor && Routine.running()) _CoroutineExecutor->StopCoroutine(Routine);
    *Queue = {};
}

void ObjectIconRenderContextService::OnRenderRequestReceived(const RenderRequestSignal& signal) {
    if (!RequestResponseProcessor) return;
    RequestResponseProcessor->ProcessRequest(
        std::make_shared<RenderRequest>(signal, Queue),
        [signal](const std::shared_ptr<core::IResponse>& response) {
            // A missing or foreign response casts to null, and the requester is then called with a
            // null result rather than left waiting.
            const auto* rendered = dynamic_cast<const RenderResponse*>(response.get());
            RenderResultPtr result = rendered ? rendered->Result : nullptr;
            // Saved first, so a requester that turns to the cache from its callback finds the icon
            // there.
            if (result) RenderResultsCache::Save(result);
            if (signal.OnRendered) signal.OnRendered(result);
        });
    // A running task needs no new start: it looks at the queue again after each render.
    if (Routine.running() || !InvokeBuffer || !_CoroutineExecutor) return;
    std::weak_ptr<bool> alive = alive_;
    InvokeBuffer->Push([this, alive] {
        // Checked again because several requests may push before the buffer runs: of three pushed
        // starts the first starts the task and the others find it running.
        if (alive.lock() && !Routine.running())
            Routine = _CoroutineExecutor->StartCoroutine(RenderTask(alive, this));
    });
}

engine::Coroutine ObjectIconRenderContextService::RenderTask(std::weak_ptr<bool> alive,
                                                             ObjectIconRenderContextService* self) {
    // Holding the queue here keeps the reference below valid even if the service goes during a
    // wait.
    const std::shared_ptr<IconRenderQueue> state = self->Queue;
    auto& queue = state->IEnumerators;
    while (!queue.empty()) {
        co_await nullptr;
        if (!alive.lock()) co_return;
        // The queue may have been emptied during the wait, so it is tested again before front().
        if (self->rendering_ || queue.empty()) continue;
        QueuedIconRender next = std::move(queue.front());
        queue.pop_front();
        self->rendering_ = true;
        engine::CoroutineHandle current = self->_CoroutineExecutor->StartCoroutine(std::move(next.Routine));
        // Measured in real time: a render started at 12 s is stopped from 42 s on.
        const float deadline = engine::Time::realtimeSinceStartup() + RenderTimeoutSeconds;
        co_await engine::WaitUntil([&current, deadline] {
            return !current.running() || engine::Time::realtimeSinceStartup() >= deadline;
        });
        if (!alive.lock()) co_return;
        if (current.running()) {
            self->_CoroutineExecutor->StopCoroutine(current);
            core::ConsoleLog::LogError("Icon render stopped after " +
                                       std::to_string(static_cast<int>(RenderTimeoutSeconds)) + " s");
        }
        // A render that ended without answering (stopped, or failed on the way) still releases its
        // requesters.
        if (next.Abandon) next.Abandon();
        self->rendering_ = false;
    }
    // Clears the handle, so the next request starts a new task.
    self->Routine = {};
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::ObjectIconRenderContextService)
