#pragma once

#include <memory>

#include "core/contexts/ILoadableService.h"
#include "core/di/DependencyTable.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "ui/screen/ScreenBlockerService.h"

namespace fox::ui {
class DevConsolePanel;
}

namespace fox::devtools {

// Writes what any part prints to the console (PrintDevConsoleSignal) into the console's panel, and
// empties it on DevClearConsoleSignal.
class DevConsolePrintService final : public rt::Object, public core::ILoadableService {
    FOX_CLASS(DevConsolePrintService, "Common.Features.DevGameConsole.DevConsolePrintService", rt::Object,
              core::ILoadableService)
    FOX_DEPENDENCIES(DevConsolePrintService, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_UiPanelsService))

public:
    void LoadService() override;

private:
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<ui::GlobalPanels> _UiPanelsService;
    engine::Ref<ui::DevConsolePanel> _DevConsolePanel;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::devtools
