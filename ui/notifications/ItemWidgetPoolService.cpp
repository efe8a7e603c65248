/*
 * Keeps item cards and pop-up contents for reuse instead of building them anew for each use.
 * LoadService loads both card templates and fills the small pool below a host object that outlives
 * scene changes. The medium pool needs a root view from its caller, so CreateMediumWidgetsPool
 * must run before RefreshPool has an effect. A small card is on loan while it is active, and its
 * release function hides it again; pop-up contents are found by key.
 */
#include "ui/notifications/ItemWidgetPoolService.h"

#include <string>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "core/resources/ResourceAssetsLibrary.h"
#include "core/ui/DontDestroyOnLoadView.h"
#include "core/ui/ItemWidgetPoolSignals.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"

namespace fox::ui::GlobalNotification {
namespace {

template <class T>
T* LoadPoolTemplate(core::IResourceLoaderService* loader, const core::ResourceAsset& asset) {
    if (loader) return loader->LoadResource<T>(asset);
    return engine::Resources::Load<T>(asset.FullPath());
}

}  // namespace

ItemWidgetPoolService::~ItemWidgetPoolService() = default;

void ItemWidgetPoolService::LoadService() {
    engine::GameObject* host = engine::GameObject::Create(HostName);
    host->AddComponent<core::DontDestroyOnLoadView>();
    _ItemWidgetHost = engine::Ref<engine::GameObject>(host);
    _SmallTemplate = engine::Ref<ItemWidgetView>(LoadPoolTemplate<ItemWidgetView>(
        _ResourceLoaderService.get(), core::ResourceAssetsLibrary::ItemWidgetSmall));
    _MediumTemplate = engine::Ref<ItemWidgetView>(LoadPoolTemplate<ItemWidgetView>(
        _ResourceLoaderService.get(), core::ResourceAssetsLibrary::ItemWidgetMedium));
    if (ItemWidgetView* small = _SmallTemplate.get()) {
        // Always false, so each pass makes a new card. With a test for inactive cards, the second
        // pass would pick the card the first one has just hidden, and the pool would end up with a
        // single card.
        const auto none = [](ItemWidgetView*) { return false; };
        for (int i = 0; i < SmallPoolSize; ++i)
            _SmallItemWidgetPool.GetOrCreateObjectFromPool(small, host->transform(), none)
                ->gameObject()
                ->SetActive(false);
    } else {
        core::ConsoleLog::LogError("No small item card template at " +
                                   core::ResourceAssetsLibrary::ItemWidgetSmall.FullPath());
    }
    if (_SignalBus)
        links_ += _SignalBus->SubscribeScoped<core::RefreshItemWidgetPool>(
            [this](const core::RefreshItemWidgetPool&) { RefreshPool(); }, this);
}

void ItemWidgetPoolService::CreateMediumWidgetsPool(core::View* root) {
    // The first root wins: once the pool exists, later calls change nothing.
    if (_MediumItemWidgetPool || !root) return;
    _MediumPoolRoot = engine::Ref<core::View>(root);
    ItemWidgetView* medium = _MediumTemplate.get();
    if (!medium) {
        // Without a template the pool stays empty; the arsenal then makes its cards itself.
        _MediumItemWidgetPool = std::make_unique<core::Pool<ItemWidgetView>>();
        return;
    }
    _MediumItemWidgetPool = std::make_unique<core::Pool<ItemWidgetView>>(
        MediumPoolSize, medium, root->transform(), [](ItemWidgetView* card) {
            card->PoolObjectMarker = engine::Ref<core::PoolObjectMarker>(
                card->gameObject()->AddComponent<core::PoolObjectMarker>());
            if (engine::GameObject* wrapper = card->Wrapper.get()) wrapper->SetActive(false);
        });
}

void ItemWidgetPoolService::RefreshPool() {
    if (!_MediumItemWidgetPool) {
        core::ConsoleLog::LogError("RefreshItemWidgetPool before the medium item card pool exists: skipped");
        return;
    }
    _MediumItemWidgetPool->Refresh();
    // Brings each card's wrapper back to the hidden state it was given when the card was made.
    for (ItemWidgetView* card : _MediumItemWidgetPool->Objects())
        if (engine::GameObject* wrapper = card->Wrapper.get()) wrapper->SetActive(false);
}

PooledItem<ItemWidgetView> ItemWidgetPoolService::GetSmallWidget(engine::Transform* parent) {
    if (!_SmallTemplate) return {};
    // activeSelf is the card's own flag, so a card on loan below a hidden parent still counts as
    // taken.
    const auto idle = [](ItemWidgetView* card) { return !card->gameObject()->activeSelf(); };
    ItemWidgetView* card = _SmallItemWidgetPool.GetOrCreateObjectFromPool(_SmallTemplate.get(), parent, idle);
    // A reused card still hangs below the host and has to be moved; false keeps its local
    // placement.
    card->transform()->SetParent(parent, false);
    engine::Ref<ItemWidgetView> held(card);
    engine::Ref<engine::GameObject> host = _ItemWidgetHost;
    // Captures references and not the service, and does nothing if the card has been destroyed
    // meanwhile. The scale is reset because a borrower may have changed it. Hiding the card is
    // what frees it for the next GetSmallWidget.
    auto release = [held, host] {
        ItemWidgetView* returned = held.get();
        if (!returned) return;
        returned->transform()->SetParent(host ? host->transform() : nullptr, false);
        returned->transform()->set_localScale({1, 1, 1});
        returned->gameObject()->SetActive(false);
    };
    card->SetActive(true);
    return {card, std::move(release)};
}

PopupBase* ItemWidgetPoolService::GetPopupContentFromPoolById(PopupBase* popupTemplate,
                                                              engine::Transform* parent, const PoolKey& key) {
    core::ConsoleLog::Log("Try GetPopupContentFromPoolById " + key.ToString());
    if (!popupTemplate) return nullptr;
    // Checked before *key.Key is read. Content that is not poolable is made anew on each call and
    // not kept.
    if (!key.IsPoolable()) return engine::Object::Instantiate(popupTemplate, parent);
    // An entry can outlive its pop-up: a destroyed one falls through, and the new one replaces it
    // under the same key. The parent is used only for a new pop-up.
    if (const auto kept = _PopupContentPool.find(*key.Key); kept != _PopupContentPool.end() && kept->second)
        return kept->second.get();
    core::ConsoleLog::LogWarning("Cant get, so instantiate it");
    PopupBase* made = engine::Object::Instantiate(popupTemplate, parent);
    _PopupContentPool[*key.Key] = engine::Ref<PopupBase>(made);
    return made;
}

void ItemWidgetPoolService::PopupContentRelease(const PoolKey& key) {
    core::ConsoleLog::Log("Release popupContent with id: " + key.ToString());
    const auto kept = key.Key ? _PopupContentPool.find(*key.Key) : _PopupContentPool.end();
    if (kept == _PopupContentPool.end()) {
        core::ConsoleLog::LogError("No pop-up content kept under " + key.ToString() + ": nothing released");
        return;
    }
    // The entry stays in the map, so the next request under this key gets the same pop-up for as
    // long as it exists.
    if (PopupBase* popup = kept->second.get()) popup->Release();
}

}  // namespace fox::ui::GlobalNotification

FOX_TYPE(fox::ui::GlobalNotification::ItemWidgetPoolService)
