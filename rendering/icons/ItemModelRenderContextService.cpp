/*
 * Takes icon requests for weapons, upgrades and body parts from the signal bus and passes all
 * three through one template, Handle. A cached icon ends the request there; otherwise the
 * processor for that kind of item loads the model, and its answer goes out on the same bus as a
 * render request. Load sets up the subscriptions, processors and shared loading context, and
 * Unload ends the subscriptions and empties that context.
 */
#include "rendering/icons/ItemModelRenderContextService.h"

#include <string>

#include "rendering/icons/RenderResultsCache.h"
#include "services/assets/AssetRequestSignals.h"

namespace fox::rendering {

void ItemModelRenderContextService::Load() {
    links_ += _SignalBus->Subscribe<&ItemModelRenderContextService::OnWeaponRenderRequest>(this);
    links_ += _SignalBus->Subscribe<&ItemModelRenderContextService::OnUpgradeRenderRequest>(this);
    links_ += _SignalBus->Subscribe<&ItemModelRenderContextService::OnBodyPartRenderRequest>(this);
    WeaponModelConstructor = std::make_shared<battle::weapons::StandardItemModelConstructor>(_LoaderService);
    WeaponRequestResponseProcessor =
        std::make_unique<core::RequestResponseProcessor<WeaponModelLoadProcessor>>();
    UpgradeResponseProcessor = std::make_unique<core::RequestResponseProcessor<UpgradeModelLoadProcessor>>();
    BodyPartResponseProcessor =
        std::make_unique<core::RequestResponseProcessor<BodyPartModelLoadProcessor>>();
    *Loaders = ModelLoadContext{_CoroutineExecutor, WeaponModelConstructor,
                                std::make_shared<core::AsyncObjectPool>(_LoaderService),
                                std::make_shared<core::AsyncObjectPool>(_LoaderService)};

    services::assets::GetAssetBundleSignal bundle;
    bundle.BundleName = kImageBundle;
    bundle.CachingPriority = services::assets::CachingPriority::High;
    // Captures nothing of the service and writes to a static cache, so it does not depend on the
    // service still existing when the bundle arrives. If the bundle did not open, nothing is
    // cached from it.
    bundle.Callback = [](engine::AssetBundle* opened) {
        if (!opened) return;
        for (const std::string& name : opened->GetAllAssetNames())
            RenderResultsCache::CacheFromBundles(opened, name);
    };
    _SignalBus->FireSignal(bundle);
}

// The context is emptied in place, not replaced: requests already handed to the processors share
// the same object and so lose its constructor and pools too.
void ItemModelRenderContextService::Unload() {
    links_.Reset();
    *Loaders = {};
}

void ItemModelRenderContextService::OnWeaponRenderRequest(
    const matchnet::RequestItemModelRenderSignal<matchnet::protocol::WeaponConstructData>& signal) {
    Handle(signal, WeaponRequestResponseProcessor.get());
}

void ItemModelRenderContextService::OnUpgradeRenderRequest(
    const matchnet::RequestItemModelRenderSignal<matchnet::UpgradeConstructData>& signal) {
    Handle(signal, UpgradeResponseProcessor.get());
}

void ItemModelRenderContextService::OnBodyPartRenderRequest(
    const matchnet::RequestItemModelRenderSignal<battle::BodyPartConstructionData>& signal) {
    Handle(signal, BodyPartResponseProcessor.get());
}

template <class T, class TProcessor>
void ItemModelRenderContextService::Handle(const matchnet::RequestItemModelRenderSignal<T>& signal,
                                           core::RequestResponseProcessor<TProcessor>* processor) {
    auto request = std::make_shared<ItemRenderRequest<T>>(signal, Loaders);
    // The hash covers the item but not the render type, so the cache lookup needs both.
    const std::int32_t key = request->ItemHash();
    if (RenderResultsCache::TryProcessViaCache(key, signal.Type, signal.ResponseAction)) return;
    if (!processor) return;
    // The answer can come after the bus is gone, so the callback holds it weakly and keeps its own
    // copy of the signal.
    std::weak_ptr<core::SignalBus> bus = _SignalBus;
    processor->ProcessRequest(request, [bus, key, signal](const std::shared_ptr<core::IResponse>& response) {
        const auto* loaded = dynamic_cast<const LoadResponse*>(response.get());
        // The view reference is empty if the model was destroyed after loading, which is handled
        // like a failed load.
        core::View* view = loaded ? loaded->View.get() : nullptr;
        auto live = bus.lock();
        if (!view || !live) {
            if (signal.ResponseAction) signal.ResponseAction(nullptr);
            return;
        }
        // Reuses the key from the cache lookup, so the finished picture carries the same item hash
        // that was searched for. The requester's own callback travels along and receives the
        // result directly.
        live->FireSignal(RenderRequestSignal{RenderRequestKey{key},
                                             engine::Ref<engine::GameObject>(view->gameObject()),
                                             loaded->PrepareAction, signal.ResponseAction, signal.Type});
    });
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::ItemModelRenderContextService)
