#pragma once

#include <memory>
#include <vector>

#include "core/contexts/GameContextService.h"
#include "core/di/GameContainer.h"
#include "core/frame/UnityEventProvider.h"
#include "core/ui/battle/MarkerCanvas.h"
#include "core/ui/battle/MarkerProvider.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"

namespace fox::core {

// Links marker providers and canvases, and polls every provider's visibility: provider 0 in a pass's
// first frame, then at most 50 a frame, while any registered canvas is active and enabled.
class MarkerService final : public GameContextService {
    FOX_CLASS(MarkerService, "Nimbus.MarkerSystem.MarkerService", GameContextService)
    FOX_DEPENDENCIES(MarkerService, FOX_DEPENDENCY(_GameContainer), FOX_DEPENDENCY(_EventProvider))

public:
    static constexpr int kProvidersPerFrame = 50;

    void Load() override;
    void Unload() override;

    void RegisterCanvas(MarkerCanvas* canvas);
    void UnregisterCanvas(MarkerCanvas* canvas);
    void RegisterProvider(MarkerProvider* provider);
    void UnregisterProvider(MarkerProvider* provider);

    const std::vector<engine::Ref<MarkerProvider>>& Providers() const { return _MarkerProviders; }
    const std::vector<engine::Ref<MarkerCanvas>>& Canvases() const { return _MarkerCanvases; }
    // The battle scope's service, for the scene's providers and canvases; null outside a battle.
    static std::shared_ptr<MarkerService> Current();
    // The battle scope's widget pools; null once the scope is gone or without them.
    std::shared_ptr<UnityComponentPoolContainer> ComponentPool() const;

    // Only until load: the scope holds this service, so it keeps the scope by a weak link after.
    std::shared_ptr<GameContainer> _GameContainer;
    std::shared_ptr<UnityEventProvider> _EventProvider;

private:
    engine::Coroutine UpdateMarkerProviders();
    bool AnyCanvasActive() const;

    std::weak_ptr<GameContainer> gameContainer_;
    std::vector<engine::Ref<MarkerProvider>> _MarkerProviders;
    std::vector<engine::Ref<MarkerCanvas>> _MarkerCanvases;
    std::vector<engine::Ref<MarkerCanvas>> _Canvases;
    engine::Ref<UnityEventProvider> host_;
    engine::CoroutineHandle polling_;
};

}  // namespace fox::core
