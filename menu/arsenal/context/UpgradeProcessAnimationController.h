#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/contexts/Context.h"
#include "core/contexts/SignalListenerController.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "menu/arsenal/screen/ArsenalViews.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::menu {

// The upgrade-process view's animation: in and out with the weapon upgrade process, done on a level
// bought and error on a shortage while that process is shown.
class UpgradeProcessAnimationController final : public core::SignalListenerController {
public:
    UpgradeProcessAnimationController(UpgradeProcessView* view, std::shared_ptr<core::Context> context,
                                      std::shared_ptr<core::SignalBus> signalBus,
                                      std::shared_ptr<ui::MainMenuUiPanelsService> uiService,
                                      std::shared_ptr<ui::MainMenuUiPanelsService> stateHandler);
    ~UpgradeProcessAnimationController() override;

    // Leaves the shared bus.
    void Dispose() override;

    std::map<std::string, std::int32_t> Hashes;

protected:
    bool UpdateCondition() const override;

private:
    void Trigger(const char* name);

    engine::Ref<UpgradeProcessView> _View;
    std::shared_ptr<ui::MainMenuUiPanelsService> _UiService;
    std::shared_ptr<ui::MainMenuUiPanelsService> _StateHandler;
    std::shared_ptr<int> _Alive = std::make_shared<int>(0);
};

}  // namespace fox::menu
