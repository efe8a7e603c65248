#pragma once

#include <memory>

#include "core/contexts/CoreContextService.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/pools/Pool.h"
#include "core/pools/RequestResponseProcessor.h"
#include "core/resources/IResourceLoaderService.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "rendering/icons/IconRenderRecords.h"
#include "rendering/icons/ImageRenderProcessor.h"
#include "rendering/icons/ItemPreviewRenderSetup.h"
#include "runtime/ScopedSubscription.h"
#include "ui/background/InvokeBuffer.h"

namespace fox::rendering {

// Turns render requests into icons, one at a time in the order first asked, each saved in the results
// cache and handed to its requester. A render that runs past RenderTimeoutSeconds is stopped and
// answered empty, and the queue goes on.
class ObjectIconRenderContextService final : public core::CoreContextService {
    FOX_CLASS(ObjectIconRenderContextService, "ObjectIconRenderContextService", core::CoreContextService)
    FOX_DEPENDENCIES(ObjectIconRenderContextService, FOX_DEPENDENCY(_CoroutineExecutor),
                     FOX_DEPENDENCY(_LoaderService))

public:
    static constexpr float RenderTimeoutSeconds = 30;

    ObjectIconRenderContextService();
    ~ObjectIconRenderContextService() override;

    void Load() override;
    void Unload() override;

    void OnRenderRequestReceived(const RenderRequestSignal& signal);

    // Set-ups serve this client's whole run; the queue is this client's alone.
    std::shared_ptr<core::Pool<ItemPreviewRenderSetup>> Pool;
    std::shared_ptr<IconRenderQueue> Queue;
    engine::Ref<ItemPreviewRenderSetup> RenderSetupResource;
    std::unique_ptr<core::RequestResponseProcessor<ImageRenderProcessor>> RequestResponseProcessor;
    std::shared_ptr<ui::InvokeBuffer> InvokeBuffer;
    engine::CoroutineHandle Routine;

private:
    static engine::Coroutine RenderTask(std::weak_ptr<bool> alive, ObjectIconRenderContextService* self);

    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;
    std::shared_ptr<core::IResourceLoaderService> _LoaderService;
    bool rendering_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::rendering
