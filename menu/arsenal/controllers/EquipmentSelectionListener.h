#pragma once

#include <memory>

#include "battle/equipment/EquipmentSelectionControllers.h"
#include "core/contexts/Context.h"
#include "core/contexts/SignalListenerController.h"
#include "core/logging/ILogger.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "core/ui/ViewsContainer.h"

namespace fox::menu {

// The equipment set buttons of the arsenal panel as a listener: the set clicks, the default set's
// change and bought boxes reach the menu's equipment selection controller.
class EquipmentSelectionListener final : public core::SignalListenerController {
public:
    EquipmentSelectionListener(std::shared_ptr<core::Context> context,
                               std::shared_ptr<core::SignalBus> signalBus,
                               core::IResourceLoaderService* resources, core::ViewsContainer* arsenalPanel,
                               std::shared_ptr<core::ILogger> logger);
    ~EquipmentSelectionListener() override;

    battle::equipment::EquipmentSelectionUIController& Controller() { return *_Controller; }

private:
    std::unique_ptr<battle::equipment::EquipmentSelectionUIController> _Controller;
};

}  // namespace fox::menu
