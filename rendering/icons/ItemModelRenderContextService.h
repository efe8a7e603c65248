#pragma once

#include <memory>

#include "battle/common/weapons/ItemModelConstructors.h"
#include "core/contexts/CoreContextService.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/pools/ObjectPoolBase.h"
#include "core/pools/RequestResponseProcessor.h"
#include "core/resources/IResourceLoaderService.h"
#include "rendering/icons/BodyPartModelLoadProcessor.h"
#include "rendering/icons/IconRenderRecords.h"
#include "rendering/icons/UpgradeModelLoadProcessor.h"
#include "rendering/icons/WeaponModelLoadProcessor.h"
#include "runtime/ScopedSubscription.h"

namespace fox::rendering {

// Where widgets ask for item icons: answered from the results cache when it can, else the item's
// model is loaded once (kept for later requests of any render type) and handed on to be photographed.
// A model that cannot be loaded answers its requesters with none. At load it asks for the bundle of
// pre-rendered icons.
class ItemModelRenderContextService final : public core::CoreContextService {
    FOX_CLASS(ItemModelRenderContextService, "ItemModelRenderContextService", core::CoreContextService)
    FOX_DEPENDENCIES(ItemModelRenderContextService, FOX_DEPENDENCY(_CoroutineExecutor),
                     FOX_DEPENDENCY(_LoaderService))

public:
    static constexpr const char* kImageBundle = "imagerenderers";

    void Load() override;
    void Unload() override;

    void OnWeaponRenderRequest(
        const matchnet::RequestItemModelRenderSignal<matchnet::protocol::WeaponConstructData>& signal);
    void OnUpgradeRenderRequest(
        const matchnet::RequestItemModelRenderSignal<matchnet::UpgradeConstructData>& signal);
    void OnBodyPartRenderRequest(
        const matchnet::RequestItemModelRenderSignal<battle::BodyPartConstructionData>& signal);

    std::unique_ptr<core::RequestResponseProcessor<WeaponModelLoadProcessor>> WeaponRequestResponseProcessor;
    std::shared_ptr<battle::weapons::StandardItemModelConstructor> WeaponModelConstructor;
    std::unique_ptr<core::RequestResponseProcessor<UpgradeModelLoadProcessor>> UpgradeResponseProcessor;
    std::unique_ptr<core::RequestResponseProcessor<BodyPartModelLoadProcessor>> BodyPartResponseProcessor;
    // What this client's loaders load with, handed to them with each request.
    std::shared_ptr<ModelLoadContext> Loaders = std::make_shared<ModelLoadContext>();

private:
    template <class T, class TProcessor>
    void Handle(const matchnet::RequestItemModelRenderSignal<T>& signal,
                core::RequestResponseProcessor<TProcessor>* processor);

    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;
    std::shared_ptr<core::IResourceLoaderService> _LoaderService;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::rendering
