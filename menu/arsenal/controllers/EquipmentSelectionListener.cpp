/*
 * Connects the arsenal panel's equipment set buttons to one selection controller that this
 * listener owns. The constructor assembles the controller's data from the context's client group,
 * builds the controller and only then subscribes the forwarding handlers. The destructor takes the
 * handlers off the bus again.
 */
#include "menu/arsenal/controllers/EquipmentSelectionListener.h"

#include "match-network/items/ClientContextDataGroup.h"

namespace fox::menu {

// The first two parameters are moved into the base, so the body has to read the base's Context and
// SignalBus instead.
EquipmentSelectionListener::EquipmentSelectionListener(std::shared_ptr<core::Context> context,
                                                       std::shared_ptr<core::SignalBus> signalBus,
                                                       core::IResourceLoaderService* resources,
                                                       core::ViewsContainer* arsenalPanel,
                                                       std::shared_ptr<core::ILogger> logger)
    : core::SignalListenerController(std::move(context), std::move(signalBus)) {
    using battle::equipment::DefaultEquipmentClickSignal;
    using battle::equipment::SelectEquipmentClickSignal;
    // The panel's view of the client data: the same inventory and selected set records.
    auto client = Context ? Context->GetDataGroup<matchnet::ClientContextDataGroup>() : nullptr;
    // Stays null when the context or its client group is missing; the controller is then still
    // built, with null data.
    std::shared_ptr<battle::equipment::EquipmentSelectionDataGroup> data;
    if (client) {
        data = std::make_shared<battle::equipment::EquipmentSelectionDataGroup>();
        data->InventorySharedData = client->InventorySharedData;
        data->SelectedEquipmentSharedData = client->SelectedEquipmentSharedData;
    }
    // Built before the subscriptions because each handler dereferences _Controller without a
    // check.
    _Controller = std::make_unique<battle::equipment::EquipmentSelectionUIController>(
        data, SignalBus, resources, arsenalPanel, std::move(logger));
    InnerSignalBus->Subscribe<SelectEquipmentClickSignal>(
        [this](const SelectEquipmentClickSignal& signal) { _Controller->OnSelectEquipmentClick(signal); },
        this);
    InnerSignalBus->Subscribe<DefaultEquipmentClickSignal>(
        [this](const DefaultEquipmentClickSignal& signal) { _Controller->OnDefaultEquipmentClick(signal); },
        this);
    InnerSignalBus->Subscribe<shared::ChangeItemCountSharedLogicSignal>(
        [this](const std::shared_ptr<shared::ChangeItemCountSharedLogicSignal>& signal) {
            // This signal arrives as a shared pointer and the controller takes a reference, so a
            // null one is dropped here.
            if (signal) _Controller->OnChangeItemCount(*signal);
        },
        this);
}

EquipmentSelectionListener::~EquipmentSelectionListener() {
    // The handlers capture this, so they must go before the members are destroyed, which happens
    // after this body.
    InnerSignalBus->UnSubscribeFromAll(this);
}

}  // namespace fox::menu
