/*
 * Answers ScreenBlackSignal by fading a canvas group. LoadService subscribes to the bus and looks
 * up the panel and its group; OnBlack then handles each signal: it logs the request, hands the
 * fade and its end action to the group, and sets ray-cast blocking when going to black.
 * UnloadService ends the subscription. Without a group a request is logged and nothing else
 * happens.
 */
#pragma once

#include <memory>

#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/frame/UnityEventProvider.h"
#include "core/logging/ILogger.h"
#include "core/signals/SignalBus.h"
#include "core/ui/CanvasGroupView.h"
#include "engine/core/Ref.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "ui/panels/PanelClasses.h"
#include "ui/screen/ScreenBlockerService.h"

namespace fox::ui {

// Fades the global canvas's black panel in or out on request and tells the caller when the fade ends.
class ScreenBlackService final : public rt::Object,
                                 public core::ILoadableService,
                                 public core::IUnloadableService {
    FOX_CLASS(ScreenBlackService, "Assets.Scripts.Menu.ScreenBlackService", rt::Object,
              core::ILoadableService, core::IUnloadableService)
    FOX_DEPENDENCIES(ScreenBlackService, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_UiPanelsService),
                     FOX_DEPENDENCY(_EventProvider), FOX_DEPENDENCY(_Logger))

public:
    void LoadService() override;
    void UnloadService() override;

private:
    void OnBlack(const ScreenBlackSignal& signal);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<GlobalPanels> _UiPanelsService;
    std::shared_ptr<core::UnityEventProvider> _EventProvider;
    std::shared_ptr<core::ILogger> _Logger;
    engine::Ref<ScreenBlackPanel> _BlackPanel;
    // Resolved from _BlackPanel in LoadService; null when there is no panels service or no panel.
    engine::Ref<core::CanvasGroupView> _CanvasGroup;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::ui
