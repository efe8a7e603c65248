/*
 * Turns one loaded model into an icon through a coroutine that a shared queue runs later. Process
 * stores the request and queues the routine together with a callback for giving up on it. The
 * routine hides marked parts, borrows a pooled set-up, places the model, waits for textures,
 * applies any placement override and then renders. Finish restores the hidden parts, switches the
 * set-up off and answers, once only. Since the processor may be destroyed while its routine is
 * suspended, the routine tests a weak pointer before it touches the processor again.
 */
#include "rendering/icons/ImageRenderProcessor.h"

#include <string>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "rendering/icons/DisableOnPreviewRenderView.h"
#include "rendering/icons/ItemPreviewRenderProcessor.h"
#include "rendering/icons/ItemsPreviewOverrideConfig.h"
#include "rendering/icons/RenderResultsCache.h"
#include "rendering/icons/RenderToolIconRenderController.h"
#include "runtime/Format.h"
#include "services/resources/ItemTexturesLoader.h"
#include "ui/markers/SceneMarkerViews.h"
#include "ui/views/BodyPartView.h"

namespace fox::rendering {

namespace {

// Set-ups stand in a row along x, this far apart; TakeSetup takes only y and z from the place
// below.
constexpr float kSetupSpacing = 20;
const engine::Vector3 kSetupPlace{0, 2000, 100};

// Compares by address, so another instance of the same part does not count as the doll's own.
bool IsDefaultPart(const RenderIconPreviewDollView& doll, const ui::BodyPartView* part) {
    for (const auto& own : doll.DefaultBodyPartViews)
        if (own.get() == part) return true;
    return false;
}

// Parts that earlier renders bound to this doll would show in this picture too.
void HideEarlierParts(RenderIconPreviewDollView& doll, const engine::GameObject& model) {
    // The search includes inactive and nested parts, but only direct children of the doll's item
    // host are switched off. The model being photographed is skipped because it may already hang
    // there from an earlier render.
    if (!doll.ItemHost) return;
    for (ui::BodyPartView* part : doll.ItemHost->GetComponentsInChildren<ui::BodyPartView>(true))
        if (part->gameObject() != &model && !IsDefaultPart(doll, part) &&
            part->transform()->parent() == doll.ItemHost.get())
            part->gameObject()->SetActive(false);
}

}  // namespace

ImageRenderProcessor::ImageRenderProcessor(Completion completion)
    : ResponseProcessor(std::move(completion)) {}

// The queued routine and its abandon callback hold only weak pointers to this flag. Once it is
// released with the processor their lock fails, and they stop without using the dead object.
ImageRenderProcessor::~ImageRenderProcessor() {
    *alive_ = false;
}

void ImageRenderProcessor::Process(const std::shared_ptr<core::IRequest>& request) {
    const auto* typed = dynamic_cast<const RenderRequest*>(request.get());
    if (!typed) return;
    RenderRequestSignal = typed->Signal;
    queue_ = typed->Queue;
    // Without a queue nothing would ever run the routine, so the empty answer is given at once.
    if (!queue_) {
        core::ConsoleLog::LogError(kCantPrepare);
        return Finish(nullptr);
    }
    std::weak_ptr<bool> alive = alive_;
    // Abandoning a render that has already answered does nothing, because Finish ignores later
    // calls.
    queue_->IEnumerators.push_back({Render(alive, this, RenderRequestSignal), [alive, this] {
                                        if (alive.lock()) Finish(nullptr);
                                    }});
}

// Static, with its arguments taken by value, so the coroutine frame owns the signal and the weak
// pointer even after the processor is gone. `self` may be used only after a successful check of
// `alive` that follows the latest callback or suspension.
engine::Coroutine ImageRenderProcessor::Render(std::weak_ptr<bool> alive, ImageRenderProcessor* self,
                                               rendering::RenderRequestSignal data) {
    // The action is outside code and may drop the processor, hence the check right after it.
    if (data.DataPrepareAction) data.DataPrepareAction();
    if (!alive.lock()) co_return;
    engine::GameObject* model = data.ModelObject.get();
    if (!model) {
        core::ConsoleLog::LogError(kCantPrepare);
        self->Finish(nullptr);
        co_return;
    }
    for (auto* marker : model->GetComponentsInChildren<DisableOnPreviewRenderView>(true)) {
        // A part that was already off is not recorded; otherwise Finish would switch on something
        // the model had hidden itself.
        if (!marker->gameObject()->activeSelf()) continue;
        marker->gameObject()->SetActive(false);
        self->hidden_.emplace_back(marker->gameObject());
    }
    ItemPreviewRenderSetup* setup = self->TakeSetup(data);
    if (!setup) {
        core::ConsoleLog::LogError(kCantPrepare);
        self->Finish(nullptr);
        co_return;
    }
    self->Place(*setup, *model);

    const auto loaders = model->GetComponentsInChildren<services::resources::ItemTexturesLoader>(true);
    // Kept as Refs because loaders can be destroyed during the wait; a loader that is gone counts
    // as ready and does not hold up the render.
    std::vector<engine::Ref<services::resources::ItemTexturesLoader>> waiting(loaders.begin(), loaders.end());
    if (!waiting.empty()) {
        const float deadline = engine::Time::realtimeSinceStartup() + TextureWaitSeconds;
        auto ready = [&waiting] {
            for (const auto& loader : waiting)
                if (loader && !loader->IsOk()) return false;
            return true;
        };
        // Three things end the wait: the processor is gone, every loader is ready, or the deadline
        // has passed. A wait begun at 42 s of real time ends at 52 s at the latest.
        co_await engine::WaitUntil(
            [&] { return !alive.lock() || ready() || engine::Time::realtimeSinceStartup() >= deadline; });
        if (!alive.lock()) co_return;
        if (!ready())
            core::ConsoleLog::LogWarning("Textures not ready for " + model->name() + ", rendered without");
    }
    // Other code ran during the wait, so the model may have been destroyed since it was placed.
    if (!data.ModelObject || !setup->Item) {
        core::ConsoleLog::LogError(kCantPrepare);
        self->Finish(nullptr);
        co_return;
    }

    IconRenderOffsetSettings offset;
    // An override is looked up by the model's object name and the render type. Its position is
    // stored in hundredths, so a stored x of 50 moves the node to 0.5. When none is found, both
    // nodes stay as they are.
    if (auto* overrides = ItemsPreviewOverrideConfig::Instance();
        overrides && overrides->TryGetOffsetData(model->name(), data.Type, offset)) {
        setup->PositionNode->set_localPosition(offset.ItemPosition());
        setup->RotationNode->set_localRotation(engine::Quaternion::Euler(offset.ItemRotation()));
    }
    const rendering::RenderProcessorData* settings = Config() ? Config()->GetData(data.Type) : nullptr;
    if (!settings) {
        core::ConsoleLog::LogError(
            rt::Format(kNoRenderSettings, std::string(matchnet::ItemRenderTypeName(data.Type))));
        self->Finish(nullptr);
        co_return;
    }
    ItemPreviewRenderProcessor preview(*settings);
    // Run a second time because the wait for textures may have spanned many frames since the first
    // run.
    if (data.DataPrepareAction) data.DataPrepareAction();
    if (!alive.lock()) co_return;
    co_await preview.RenderPreviewTask(setup);
    if (!alive.lock()) co_return;
    // The result carries the item key and render type along with the texture. A render that gave
    // no texture is answered as empty.
    self->Finish(preview.Result ? std::make_shared<matchnet::RenderResult>(
                                      preview.Result, data.Key.Key, data.Type, RenderResultsCache::Version)
                                : nullptr);
}

// Returns null when the queue has no pool or no resource to create from. The pool's filter accepts
// a set-up only if its item host exists and has no children, which keeps one still holding a model
// there from being given a second.
ItemPreviewRenderSetup* ImageRenderProcessor::TakeSetup(rendering::RenderRequestSignal& data) {
    IconRenderQueue& shared = *queue_;
    if (!shared.Pool || !shared.Resource) return nullptr;
    ItemPreviewRenderSetup* setup = shared.Pool->GetOrCreateObjectFromPool(
        shared.Resource.get(), nullptr,
        [](ItemPreviewRenderSetup* s) { return s->ItemHost && s->ItemHost->childCount() == 0; },
        // Set-ups and the models left in them serve the whole run, across scenes.
        [](ItemPreviewRenderSetup* created) { engine::Object::DontDestroyOnLoad(created->gameObject()); });
    if (!setup) return nullptr;
    // Counted after the set-up was obtained: with three objects in the pool, x becomes 60.
    const auto count = static_cast<float>(shared.Pool->Objects().size());
    setup->gameObject()->SetActive(true);
    setup->gameObject()->set_name(rt::Format(kSetupName, data.Key.Key));
    setup->Item = data.ModelObject.get();
    setup->transform()->set_localPosition({count * kSetupSpacing, kSetupPlace.y, kSetupPlace.z});
    // Remembered so that Finish can switch the set-up off however the render ends.
    setup_ = setup;
    return setup;
}

void ImageRenderProcessor::Place(ItemPreviewRenderSetup& setup, engine::GameObject& model) {
    // A remembered model photographed before was left inactive under an earlier doll.
    model.SetActive(true);
    // A reused set-up may still show its doll from an earlier body part, so the doll starts hidden
    // and returns only for another part.
    if (setup.Doll) setup.Doll->gameObject()->SetActive(false);
    // Body parts are worn by the doll; other models, or parts when the set-up has no doll, go to
    // the item host and are centred there.
    if (auto* part = model.GetComponent<ui::BodyPartView>(); part && setup.Doll) {
        setup.Doll->gameObject()->SetActive(true);
        HideEarlierParts(*setup.Doll, model);
        RenderToolIconRenderController().SetPart(part, setup.Doll.get());
        return;
    }
    RenderEncapsulator.Run(setup.ItemHost.get(), &model, nullptr, !model.GetComponent<ui::UpgradeView>(),
                           {battle::EncapsulatorAction::SetCenter});
}

// The first call wins, so the routine and the queue's abandon callback cannot both answer. Parts
// are shown again and the set-up is switched off before the completion runs, so the requester
// finds the model restored.
void ImageRenderProcessor::Finish(RenderResultPtr result) {
    if (answered_) return;
    answered_ = true;
    for (const auto& object : hidden_)
        if (object) object->SetActive(true);
    hidden_.clear();
    if (setup_) setup_->gameObject()->SetActive(false);
    // The completion may drop this processor: nothing of it is touched after.
    if (auto completion = action) completion(std::make_shared<RenderResponse>(std::move(result)));
}

}  // namespace fox::rendering
