/*
 * Asks the upgrade pool for the asset at the request's path and answers with a fresh instance of
 * it. The timeout starts before the pool is looked up, so a request without a pool is left to that
 * timeout.
 */
#include "rendering/icons/UpgradeModelLoadProcessor.h"

#include "core/logging/ConsoleLog.h"
#include "core/pools/PoolRequest.h"
#include "core/ui/DontDestroyOnLoadView.h"
#include "rendering/icons/IconRenderRecords.h"

namespace fox::rendering {

void UpgradeModelLoadProcessor::Process(const std::shared_ptr<core::IRequest>& request) {
    const auto* typed = dynamic_cast<const ItemRenderRequest<matchnet::UpgradeConstructData>*>(request.get());
    if (!typed) return;
    context_ = typed->Loaders;
    const std::string path = typed->Request.ConstructData.UpgradePath;
    StartTimeout(path);
    std::shared_ptr<core::ObjectPoolBase> pool = context_ ? context_->UpgradePool : nullptr;
    if (!pool) return;
    // The callback holds a raw `this`, so it first checks this token and does nothing once the
    // processor is gone.
    std::weak_ptr<bool> alive = Alive();
    pool->ProcessRequest(std::make_shared<core::PoolRequest>(path, true),
                         [alive, this, path](const core::ObjectPoolBase::ResponsePtr& response) {
                             if (alive.lock()) OnLoaded(path, response);
                         });
}

void UpgradeModelLoadProcessor::OnLoaded(const std::string& path,
                                         const core::ObjectPoolBase::ResponsePtr& response) {
    // A response that comes after the request was answered must not create an instance nobody
    // would take.
    if (answered()) return;
    engine::GameObject* original = response ? TemplateOf(response->Object.get()) : nullptr;
    if (!original) {
        core::ConsoleLog::LogError(kNoReference + path);
        return Fail();
    }
    engine::GameObject* model = engine::Object::Instantiate(original, original->transform()->position(),
                                                            original->transform()->rotation());
    model->AddComponent<core::DontDestroyOnLoadView>();
    loaded_ = model;
    // The prepare action is empty: the instance is photographed as it was created, with no rebuild
    // as for weapons.
    Answer(model, [] {});
}

}  // namespace fox::rendering
