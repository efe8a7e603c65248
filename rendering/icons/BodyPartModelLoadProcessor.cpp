/*
 * Answers a body part request once both its model and its material have arrived. Process sends up
 * to two pool requests and starts WaitForConstruct; OnPart and OnMaterial record what came in
 * loaded_ and hasMaterial_, in whichever order, and the coroutine polls those before it puts the
 * material on and answers. A response that yields nothing usable ends in Fail instead.
 */
#include "rendering/icons/BodyPartModelLoadProcessor.h"

#include "core/formatting/NumbersLibrary.h"
#include "core/pools/PoolRequest.h"
#include "core/settings/ReferenceContainer.h"
#include "core/ui/DontDestroyOnLoadView.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "rendering/icons/IconRenderRecords.h"

namespace fox::rendering {

namespace {

// Materials are no assets of their own here: a material reference names a template whose first
// renderer carries the material.
std::shared_ptr<engine::Material> MaterialOf(engine::Object* loaded) {
    engine::GameObject* holder = nullptr;
    // A material reference leads to its holder by path; anything else is tried as a template
    // itself.
    if (auto* reference = dynamic_cast<core::MaterialReference*>(loaded))
        holder = engine::Resources::Load<engine::GameObject>(reference->Reference().Path);
    else
        holder = ModelLoadProcessor::TemplateOf(loaded);
    // The search includes inactive children, so a holder that is switched off still yields its
    // material.
    auto* renderer = holder ? holder->GetComponentInChildren<engine::Renderer>(true) : nullptr;
    return renderer ? renderer->sharedMaterial() : nullptr;
}

}  // namespace

void BodyPartModelLoadProcessor::Process(const std::shared_ptr<core::IRequest>& request) {
    const auto* typed =
        dynamic_cast<const ItemRenderRequest<battle::BodyPartConstructionData>*>(request.get());
    if (!typed) return;
    context_ = typed->Loaders;
    const battle::BodyPartConstructionData data = typed->Request.ConstructData;
    // Started before the pool is looked up, so the timeout is already running when a missing pool
    // ends the method early.
    StartTimeout(data.PartPath);
    std::shared_ptr<core::ObjectPoolBase> pool = context_ ? context_->BodyPartPool : nullptr;
    if (!pool) return;
    // Responses may come after the processor is gone, so the callbacks carry this weak flag and
    // use `this` only if it still locks.
    std::weak_ptr<bool> alive = Alive();
    pool->ProcessRequest(std::make_shared<core::PoolRequest>(data.PartPath, true),
                         [alive, this](const core::ObjectPoolBase::ResponsePtr& response) {
                             if (alive.lock()) OnPart(response);
                         });
    // No material to wait for: the flag is set while material_ stays null, which later leaves the
    // part's own material in place.
    if (data.MatPath.empty()) {
        hasMaterial_ = true;
    } else {
        pool->ProcessRequest(std::make_shared<core::PoolRequest>(data.MatPath, true),
                             [alive, this](const core::ObjectPoolBase::ResponsePtr& response) {
                                 if (alive.lock()) OnMaterial(response);
                             });
    }
    StartRoutine(WaitForConstruct(alive, this));
}

void BodyPartModelLoadProcessor::OnPart(const core::ObjectPoolBase::ResponsePtr& response) {
    // A late response after an answer, or a second one, must not instantiate another part.
    if (answered() || loaded_) return;
    engine::GameObject* original = response ? TemplateOf(response->Object.get()) : nullptr;
    if (!original) return Fail();
    const engine::Vector3 high =
        engine::Vector3::up * static_cast<float>(core::NumbersLibrary::HEIGHT_LOADED_OBJECTS);
    engine::GameObject* part = engine::Object::Instantiate(original, high, engine::Quaternion::identity);
    part->AddComponent<core::DontDestroyOnLoadView>();
    loaded_ = part;
}

void BodyPartModelLoadProcessor::OnMaterial(const core::ObjectPoolBase::ResponsePtr& response) {
    if (answered() || hasMaterial_) return;
    material_ = response ? MaterialOf(response->Object.get()) : nullptr;
    if (!material_) return Fail();
    hasMaterial_ = true;
}

// Static, with its own copy of the weak flag, so that resuming after the processor is gone touches
// nothing but the coroutine's frame. The conditions test the flag before self for the same reason.
engine::Coroutine BodyPartModelLoadProcessor::WaitForConstruct(std::weak_ptr<bool> alive,
                                                               BodyPartModelLoadProcessor* self) {
    // The awaited conditions take `alive` by reference (see engine::AwaitablePredicate).
    co_await engine::WaitUntil([&alive, self] { return !alive.lock() || self->loaded_; });
    if (!alive.lock()) co_return;
    co_await engine::WaitUntil([&alive, self] { return !alive.lock() || self->hasMaterial_; });
    // A failure may have answered during the second wait, so the state is checked again before the
    // part is used.
    if (!alive.lock() || self->answered() || !self->loaded_) co_return;
    if (self->material_)
        if (auto* renderer = self->loaded_->GetComponentInChildren<engine::Renderer>(true)) {
            // This is a copy of the list: only slot 0 is replaced, and the renderer sees the
            // change when the list is set back. An empty list gets a slot first, so that index 0
            // exists.
            auto materials = renderer->sharedMaterials();
            if (materials.empty()) materials.emplace_back();
            materials[0] = self->material_;
            renderer->set_sharedMaterials(std::move(materials));
        }
    self->Answer(self->loaded_.get(), [] {});
}

}  // namespace fox::rendering
