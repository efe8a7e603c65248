/*
 * Copies the weapon's construct data, has the model constructor build from the copy and answers
 * with the resulting object. The answer carries a prepare action that runs the same construction
 * again on the same data. Both constructions take their loading context from ContextFor.
 */
#include "rendering/icons/WeaponModelLoadProcessor.h"

#include "core/ui/DontDestroyOnLoadView.h"
#include "rendering/icons/IconRenderRecords.h"

namespace fox::rendering {

battle::LoadingContext WeaponModelLoadProcessor::ContextFor(
    const matchnet::protocol::WeaponConstructData& data) {
    return {data.Upgrades.empty() ? battle::LoadingSource::RenderLoad
                                  : battle::LoadingSource::RenderWholeItemLoad};
}

void WeaponModelLoadProcessor::Process(const std::shared_ptr<core::IRequest>& request) {
    const auto* typed =
        dynamic_cast<const ItemRenderRequest<matchnet::protocol::WeaponConstructData>*>(request.get());
    if (!typed) return;
    context_ = typed->Loaders;
    data_ = std::make_shared<matchnet::protocol::WeaponConstructData>(typed->Request.ConstructData);
    // The copied record would otherwise still point at the requester's views.
    data_->ViewContainer = nullptr;
    StartTimeout(data_->BodyPath);
    auto constructor = context_ ? context_->ModelConstructor : nullptr;
    // The timeout is already running, so a request without a constructor is left to it.
    if (!constructor) return;
    std::weak_ptr<bool> alive = Alive();
    constructor->Construct(
        data_, ContextFor(*data_),
        [alive, this](core::ViewsContainer* views) {
            // Views that arrive after the processor is gone or has already answered are ignored.
            if (!alive.lock() || answered()) return;
            engine::GameObject* model = views ? views->gameObject() : nullptr;
            // The view may carry the component already; checking first avoids a second one.
            if (model && !model->GetComponent<core::DontDestroyOnLoadView>())
                model->AddComponent<core::DontDestroyOnLoadView>();
            loaded_ = model;
            Answer(model, PrepareAction());
        },
        [alive, this](const std::string&) {
            if (alive.lock()) Fail();
        });
}

std::function<void()> WeaponModelLoadProcessor::PrepareAction() {
    // Built once and kept, so later calls return the same action. It captures `data_` and
    // `context_` as they are now, which is why Process sets both first.
    if (!prepare_) {
        // The model constructor keeps the data alive through this copy, whatever happens to the processor.
        // It builds with the service's constructor while the service is loaded, and not after.
        prepare_ = [data = data_, loaders = std::weak_ptr<ModelLoadContext>(context_)] {
            const auto context = loaders.lock();
            if (auto constructor = context ? context->ModelConstructor : nullptr)
                constructor->Construct(data, ContextFor(*data), [](core::ViewsContainer*) {}, {});
        };
    }
    return prepare_;
}

}  // namespace fox::rendering
