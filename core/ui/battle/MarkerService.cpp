/*
 * Brings marker providers and marker canvases together and polls the providers for their
 * visibility. Either side can join first: a new canvas is offered the known providers, a new
 * provider is offered to the known canvases. Load starts the polling coroutine on the event
 * provider and registers the game container's canvases; Unload stops the polling.
 */
#include "core/ui/battle/MarkerService.h"

#include <algorithm>

#include "core/di/ContainerHolder.h"
#include "engine/coroutine/YieldInstructions.h"

namespace fox::core {

// Null while the global container, the game container or the service in it does not exist, so
// callers test the result.
std::shared_ptr<MarkerService> MarkerService::Current() {
    if (!ContainerHolder::Exists()) return nullptr;
    auto global = ContainerHolder::Container();
    if (!global->IsRegistred<GameContainer>()) return nullptr;
    auto game = global->Resolve<GameContainer>();
    if (!game || !game->IsRegistred<MarkerService>()) return nullptr;
    return game->Resolve<MarkerService>();
}

void MarkerService::Load() {
    if (_EventProvider) {
        host_ = engine::Ref<UnityEventProvider>(_EventProvider.get());
        polling_ = host_->StartCoroutine(UpdateMarkerProviders());
    }
    if (!_GameContainer) return;
    gameContainer_ = _GameContainer;
    // The member is emptied and a weak reference kept, because a strong one back from a service
    // the container holds would keep both alive.
    const auto game = std::move(_GameContainer);
    _GameContainer.reset();
    for (const auto& canvas : game->ResolveAll<MarkerCanvas>())
        if (canvas) _Canvases.emplace_back(canvas.get());
    for (const auto& canvas : _Canvases) RegisterCanvas(canvas.get());
}

void MarkerService::Unload() {
    if (host_ && polling_.running()) host_->StopCoroutine(polling_);
    polling_ = {};
    _GameContainer.reset();
}

std::shared_ptr<UnityComponentPoolContainer> MarkerService::ComponentPool() const {
    auto game = _GameContainer ? _GameContainer : gameContainer_.lock();
    if (!game || !game->IsRegistred<UnityComponentPoolContainer>()) return nullptr;
    return game->Resolve<UnityComponentPoolContainer>();
}

void MarkerService::RegisterCanvas(MarkerCanvas* canvas) {
    if (!canvas) return;
    for (const auto& known : _MarkerCanvases)
        if (known.get() == canvas) return;
    // Listed before the offer, so a provider registered while the offer runs reaches this canvas
    // too.
    _MarkerCanvases.emplace_back(canvas);
    canvas->TryRegisterProviders(_MarkerProviders);
}

void MarkerService::UnregisterCanvas(MarkerCanvas* canvas) {
    std::erase_if(_MarkerCanvases, [canvas](const auto& c) { return !c || c.get() == canvas; });
}

void MarkerService::RegisterProvider(MarkerProvider* provider) {
    if (!provider) return;
    for (const auto& known : _MarkerProviders)
        if (known.get() == provider) return;
    _MarkerProviders.emplace_back(provider);
    // A canvas may unregister itself while it is offered the provider: walk a copy.
    const auto canvases = _MarkerCanvases;
    for (const auto& canvas : canvases)
        if (canvas) canvas->TryRegisterProvider(provider);
}

void MarkerService::UnregisterProvider(MarkerProvider* provider) {
    std::erase_if(_MarkerProviders, [provider](const auto& p) { return p.get() == provider; });
}

bool MarkerService::AnyCanvasActive() const {
    return std::any_of(_MarkerCanvases.begin(), _MarkerCanvases.end(),
                       [](const auto& c) { return c && c->isActiveAndEnabled(); });
}

engine::Coroutine MarkerService::UpdateMarkerProviders() {
    for (;;) {
        while (!AnyCanvasActive()) co_await engine::NextFrame();
        const std::size_t n = _MarkerProviders.size();
        for (std::size_t i = 0; i < n; ++i) {
            // The list can shrink during an update or a pause, so the count taken above may no
            // longer be a valid bound.
            if (_MarkerProviders.size() <= i) break;
            if (MarkerProvider* provider = _MarkerProviders[i].get()) provider->UpdateProvider();
            // If kProvidersPerFrame were 4, ten providers would be spread over frames as 0, then 1
            // to 4, 5 to 8, and 9.
            if (i % kProvidersPerFrame == 0) co_await engine::NextFrame();
        }
        // Also needed for an empty list, where the outer loop would otherwise spin without giving
        // up the frame.
        co_await engine::NextFrame();
    }
}

}  // namespace fox::core

FOX_TYPE(fox::core::MarkerService)
