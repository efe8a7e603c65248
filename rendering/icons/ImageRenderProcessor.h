#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "battle/construction/RendererEncapsulator.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/pools/Pool.h"
#include "core/pools/RequestResponseProcessor.h"
#include "engine/coroutine/Coroutine.h"
#include "rendering/icons/IconRenderRecords.h"
#include "rendering/icons/ItemPreviewConfig.h"
#include "rendering/icons/ItemPreviewRenderSetup.h"

namespace fox::rendering {

// A queued render: its routine, and how to end it empty when the queue gives up on it.
struct QueuedIconRender {
    engine::Coroutine Routine;
    std::function<void()> Abandon;
};

// What one object icon render service shares with its image render processors. Each client has its
// own: a set-up or queue of one client's world must never take another's models.
struct IconRenderQueue {
    std::shared_ptr<core::ICoroutineExecutor> CoroutineExecutor;
    std::deque<QueuedIconRender> IEnumerators;
    std::shared_ptr<core::Pool<ItemPreviewRenderSetup>> Pool;
    engine::Ref<ItemPreviewRenderSetup> Resource;
};

// Photographs one loaded model: its render routine, queued for the object icon render service,
// borrows a set-up, places the model in it, waits for its textures and has the preview processor
// make the icon. Every way it ends answers: the icon, or empty.
class ImageRenderProcessor final : public core::ResponseProcessor {
public:
    static constexpr const char* kCantPrepare = "Cant prepare object for render!";
    static constexpr const char* kNoRenderSettings = "No render settings for {0}";
    static constexpr const char* kSetupName = "Setup for render {0}";
    // Textures not in by then are drawn with what the model has (warned).
    static constexpr float TextureWaitSeconds = 10;

    explicit ImageRenderProcessor(Completion completion);
    ~ImageRenderProcessor() override;

    // Queues the render routine of the request's signal on the request's queue; nothing is drawn before the
    // queue reaches it.
    void Process(const std::shared_ptr<core::IRequest>& request) override;

    battle::RendererEncapsulator RenderEncapsulator;
    rendering::RenderRequestSignal RenderRequestSignal;

    static ItemPreviewConfig* Config() { return ItemPreviewConfig::Instance(); }

private:
    static engine::Coroutine Render(std::weak_ptr<bool> alive, ImageRenderProcessor* self,
                                    rendering::RenderRequestSignal data);
    ItemPreviewRenderSetup* TakeSetup(rendering::RenderRequestSignal& data);
    void Place(ItemPreviewRenderSetup& setup, engine::GameObject& model);
    // Puts back what the render changed and answers (null: empty).
    void Finish(RenderResultPtr result);

    std::shared_ptr<IconRenderQueue> queue_;
    std::vector<engine::Ref<engine::GameObject>> hidden_;
    engine::Ref<ItemPreviewRenderSetup> setup_;
    bool answered_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace fox::rendering
