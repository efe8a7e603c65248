#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "core/contexts/ILoadableService.h"
#include "core/pools/Pool.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "ui/notifications/PoolKey.h"
#include "ui/notifications/PopupBase.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::ui::GlobalNotification {

// One loan of a pooled object: the object and what gives it back.
template <class T>
struct PooledItem {
    T* Item = nullptr;
    std::function<void()> Release;
};

// Ready-made item cards and content pop-ups: small cards made at start-up under a host that survives
// scene loads, medium cards made once under the arsenal's item panel, and pop-ups kept by pool key.
// Loaded once per run, as the last global service.
class ItemWidgetPoolService final : public rt::Object, public core::ILoadableService {
    FOX_CLASS(ItemWidgetPoolService, "GlobalNotification.ItemWidgetPoolService", rt::Object,
              core::ILoadableService)
    FOX_DEPENDENCIES(ItemWidgetPoolService, FOX_DEPENDENCY(_ResourceLoaderService),
                     FOX_DEPENDENCY(_SignalBus))

public:
    static constexpr int SmallPoolSize = 50;
    static constexpr int MediumPoolSize = 40;
    static constexpr const char* HostName = "Pool for ItemWidgetSmall";

    ~ItemWidgetPoolService() override;
    void LoadService() override;

    // Once: later calls keep the first pool.
    void CreateMediumWidgetsPool(core::View* root);
    core::Pool<ItemWidgetView>* MediumItemWidgetPool() const { return _MediumItemWidgetPool.get(); }
    core::View* MediumPoolRoot() const { return _MediumPoolRoot.get(); }

    // An idle small card (or a new one) moved under `parent` and shown.
    PooledItem<ItemWidgetView> GetSmallWidget(engine::Transform* parent);
    // Without a key a new pop-up every time, not kept; with one the pop-up kept under it, made under
    // `parent` the first time.
    PopupBase* GetPopupContentFromPoolById(PopupBase* popupTemplate, engine::Transform* parent,
                                           const PoolKey& key);
    // Hides the pop-up kept under the key for its next use; a key never used is logged and skipped.
    void PopupContentRelease(const PoolKey& key);

    engine::GameObject* ItemWidgetHost() const { return _ItemWidgetHost.get(); }
    const core::Pool<ItemWidgetView>& SmallItemWidgetPool() const { return _SmallItemWidgetPool; }

private:
    void RefreshPool();

    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<core::SignalBus> _SignalBus;
    core::Pool<ItemWidgetView> _SmallItemWidgetPool;
    std::unique_ptr<core::Pool<ItemWidgetView>> _MediumItemWidgetPool;
    std::map<std::int32_t, engine::Ref<PopupBase>> _PopupContentPool;
    engine::Ref<ItemWidgetView> _SmallTemplate;
    engine::Ref<ItemWidgetView> _MediumTemplate;
    engine::Ref<engine::GameObject> _ItemWidgetHost;
    engine::Ref<core::View> _MediumPoolRoot;
    rt::ScopedSubscriptions links_;
};

}  // namespace fox::ui::GlobalNotification
