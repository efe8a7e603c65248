#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/contexts/CoreContext.h"
#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/signals/SignalBus.h"
#include "engine/tween/Tween.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "ui/panels/UiPanelsService.h"
#include "ui/screen/ScreenSignals.h"

namespace fox::ui {

// The global panels service as the screen services use it: the panels of the global canvas.
using GlobalPanels = UiPanelsService<core::CoreContext>;

// Shows the global canvas's input blocker while at least one block key is held (one per key type),
// and warns every 15 seconds of unscaled time while the screen stays blocked.
class ScreenBlockerService final : public rt::Object,
                                   public core::ILoadableService,
                                   public core::IUnloadableService {
    FOX_CLASS(ScreenBlockerService, "Assets.Scripts.Menu.ScreenBlockerService", rt::Object,
              core::ILoadableService, core::IUnloadableService)
    FOX_DEPENDENCIES(ScreenBlockerService, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_UiPanelsService))

public:
    static constexpr std::int32_t WarningTime = 15;

    void LoadService() override;
    void UnloadService() override;

    bool IsBlocked() const { return !_BlockKeys.empty(); }
    const std::vector<std::shared_ptr<IBlockKey>>& BlockKeys() const { return _BlockKeys; }

private:
    void OnBlock(const ScreenBlockSignal& signal);
    void Warn() const;
    void ShowBlocker(bool show);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<GlobalPanels> _UiPanelsService;
    std::vector<std::shared_ptr<IBlockKey>> _BlockKeys;
    std::shared_ptr<engine::Tween> _tween;
    // The warning timer outlives nothing: it asks this token before it calls back.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::ui
