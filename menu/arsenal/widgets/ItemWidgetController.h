#pragma once

#include <memory>
#include <utility>

#include "core/contexts/Context.h"
#include "core/contexts/SignalListenerController.h"
#include "core/localization/ILocalization.h"
#include "core/signals/SignalBus.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/ItemEquip.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::menu {

// The item's entry in the selected equipment set, or null (no item, no set, not in it).
std::shared_ptr<shared::protocol::ItemEquip> SelectedSetItemEquip(
    const matchnet::ClientContextDataGroup& clientData, const shared::protocol::Item* item);
// Whether one of the equip record's slots holds the upgrade.
bool IsUpgradeInstalled(const shared::protocol::ItemEquip* itemEquip, const shared::protocol::Item* upgrade);
// Whether the upgrade's unlock record lists the weapon's id.
bool IsUpgradeUnlockedFor(const shared::protocol::Item* upgrade, const shared::protocol::Item* weapon);
// The definitions of an item level by key ("{id}_{level}") from the client's definitions.
ui::ViewExtensions::DefinitionsLookup ClientDefinitionsLookup(
    std::shared_ptr<matchnet::ClientContextDataGroup> clientData);

// A listener that draws one item widget of the arsenal's item panel: it knows the UI states, its
// views, the client data and the texts, and names the item it draws.
class ItemWidgetController : public core::SignalListenerController {
public:
    using StateHandlerType = ui::MainMenuUiPanelsService;

protected:
    ItemWidgetController(std::shared_ptr<core::Context> context, std::shared_ptr<core::SignalBus> signalBus,
                         std::shared_ptr<StateHandlerType> stateHandler, core::ViewsContainer* viewsContainer,
                         std::shared_ptr<core::ILocalization> localization);
    ~ItemWidgetController() override { InnerSignalBus->UnSubscribeFromAll(this); }

    // The item drawn: the previewed one unless a member says otherwise.
    virtual std::shared_ptr<shared::protocol::Item> Item() const;
    virtual std::shared_ptr<shared::protocol::ItemEquip> ItemEquip() const;
    virtual bool IsItemEquipped() const;

    template <class... TSignals>
    void SubscribeUpdates() {
        (SubscribeUpdate<TSignals>(), ...);
    }

    std::shared_ptr<StateHandlerType> StateHandler;
    // The widget is the scene's: it reads as null once destroyed.
    engine::Ref<core::ViewsContainer> ViewsContainer;
    std::shared_ptr<matchnet::ClientContextDataGroup> ClientData;
    std::shared_ptr<core::ILocalization> Localization;
};

// A widget family's member: drawn while TState is the UI's state, redrawn on the triggers given to it.
template <class TBase, class TState>
class ItemWidgetMember final : public TBase {
public:
    using TBase::TBase;

    template <class... TSignals>
    ItemWidgetMember& Triggers() {
        this->template SubscribeUpdates<TSignals...>();
        return *this;
    }

protected:
    bool UpdateCondition() const override {
        return this->StateHandler && this->StateHandler->template IsCurrentState<TState>();
    }
};

// Makes a member of a widget family and subscribes its triggers, in their order.
template <class TMember, class... TSignals, class... TArgs>
std::unique_ptr<core::SignalListenerController> MakeWidgetMember(TArgs&&... args) {
    auto made = std::make_unique<TMember>(std::forward<TArgs>(args)...);
    made->template Triggers<TSignals...>();
    return made;
}

}  // namespace fox::menu
