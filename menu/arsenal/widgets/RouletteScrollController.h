#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/contexts/SignalListenerController.h"
#include "core/pools/Pool.h"
#include "core/resources/IResourceLoaderService.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/math/Vector2.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/arsenal/screen/ItemDefGroup.h"
#include "menu/arsenal/widgets/ItemUiNodeController.h"
#include "menu/arsenal/widgets/ItemWidgetDefProcessors.h"
#include "menu/arsenal/widgets/ItemWidgetProcessor.h"
#include "runtime/ScopedSubscription.h"
#include "ui/background/InvokeBuffer.h"
#include "ui/notifications/ItemWidgetPoolService.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/views/UnitInfoViews.h"
#include "ui/widgets/ItemViews.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::menu {

// What every list is made from: the context, the arsenal's bus, the resources, the panels service (its
// state queries and callbacks), the item panel that holds the scroll view, and the card pools.
struct ScrollListInputs {
    std::shared_ptr<core::Context> Context;
    std::shared_ptr<core::SignalBus> SignalBus;
    std::shared_ptr<core::IResourceLoaderService> ResourceLoader;
    std::shared_ptr<ui::MainMenuUiPanelsService> UiService;
    core::ViewsContainer* ItemPanel = nullptr;
    std::shared_ptr<ui::GlobalNotification::ItemWidgetPoolService> WidgetPoolService;
};

// One card of a list: its widget, its node and the definitions it shows.
struct ScrollItemContainer {
    using DefGroupPtr = std::shared_ptr<ItemDefGroup>;

    engine::Ref<ui::ItemWidgetView> View;
    std::shared_ptr<ItemUiNodeController<DefGroupPtr>> Controller;
    DefGroupPtr DefGroup;

    void Process() const {
        if (Controller && Controller->Processor) Controller->Processor->Process(DefGroup);
    }
};

// A vertical list of item cards beside the previewed item, drawn into the item panel's one scroll view
// from the shared medium card pool. Cards are set up once per item and reused; a card is filled the
// first time it shows on screen and again only when its node is dirty. Redraws go through a one-frame
// buffer, so a burst of signals redraws once.
class RouletteScrollController : public core::SignalListenerController {
public:
    using DefGroupPtr = std::shared_ptr<ItemDefGroup>;
    using ItemPtr = std::shared_ptr<shared::protocol::Item>;
    using Node = ItemUiNodeController<DefGroupPtr>;
    using UiService = ui::MainMenuUiPanelsService;

    ~RouletteScrollController() override;
    void Dispose() override;

    const std::string& Name() const { return _Name; }
    const std::map<std::string, ScrollItemContainer>& ItemsInScroll() const { return _ItemsInScroll; }
    const std::vector<std::string>& ActiveItems() const { return _ActiveItems; }
    bool IsNeedToShow() const { return _IsNeedToShow; }

    void UpdateCards();
    // The scroll view's position listener: fills the cards that came into view.
    void kek(engine::Vector2 position = {});
    void FillIfVisible(const std::string& name);
    void ShowPreviewedItem();
    void UpdatePool(const ItemPtr& item, bool isActive);
    void UpdatePool(bool isActive);

protected:
    RouletteScrollController(std::string name, const ScrollListInputs& in);

    virtual std::string GetItemGroup() const = 0;
    virtual std::vector<DefGroupPtr> GetItems();
    virtual ItemPtr PreviewedItem() const { return nullptr; }
    virtual void SubAction(const std::vector<DefGroupPtr>&) {}
    virtual void SetupController(const DefGroupPtr& defGroup);
    virtual std::string GetBadgePath(const DefGroupPtr& defGroup) const;
    virtual std::shared_ptr<ItemWidgetProcessor<DefGroupPtr>> GetProcessor(
        std::shared_ptr<matchnet::ClientContextDataGroup> clientData,
        std::shared_ptr<core::SignalBus> signalBus,
        std::shared_ptr<core::IResourceLoaderService> resourceLoader, ui::ItemWidgetView* view) = 0;
    // The redraw the buffer runs.
    virtual void Redraw() { UpdateCards(); }

    // Pushes one redraw into the buffer.
    void UpdateController() override;
    template <class... TSignals>
    void SubscribeUpdates() {
        (SubscribeUpdate<TSignals>(), ...);
    }
    // The panels service keeps its callbacks for its life: each checks that this list still lives.
    template <class TState, class F>
    void OnState(ui::CallbackType type, F action) {
        if (!StateHandler) return;
        const std::weak_ptr<int> alive = _Alive;
        StateHandler->AddCallbackToState<TState>(type, [alive, action] {
            if (!alive.expired()) action();
        });
    }
    void AddScrollListener();
    void RemoveScrollListeners();
    void ShowPreviewedPool() { UpdatePool(PreviewedItem(), true); }
    void HidePreviewedPool() { UpdatePool(PreviewedItem(), false); }
    void HideEveryPool() { UpdatePool(false); }
    static std::string NameOf(const DefGroupPtr& defGroup);
    // The def group's name, then the name its reference definition points at.
    static std::vector<std::string> GetDirtyNames(const DefGroupPtr& defGroup);
    // The entry before the last of a group path ("Primary" of "Weapon/Ranged/Primary/Rifle").
    static std::string GroupSlotOf(const shared::ItemGroupDef* group);

    std::shared_ptr<matchnet::ClientContextDataGroup> ClientData;
    std::shared_ptr<UiService> StateHandler;
    std::shared_ptr<core::IResourceLoaderService> ResourceLoader;
    std::shared_ptr<ui::GlobalNotification::ItemWidgetPoolService> WidgetPoolService;
    engine::Ref<ui::LayoutUIView> LayoutUiView;
    engine::Ref<ui::StandartScrollRect> ScrollRect;
    std::unique_ptr<ui::InvokeBuffer> Buffer;

private:
    engine::Coroutine lol(std::weak_ptr<int> alive);
    ui::ItemWidgetView* CardTemplate();

    std::string _Name;
    std::map<std::string, std::unique_ptr<core::Pool<ui::ItemWidgetView>>> _Pool;
    std::map<const ui::ItemWidgetView*, std::shared_ptr<Node>> _Controllers;
    std::map<std::string, ScrollItemContainer> _ItemsInScroll;
    std::vector<std::string> _ActiveItems;
    bool _IsNeedToShow = true;
    engine::Ref<ui::ItemWidgetView> _CardTemplate;
    rt::ScopedSubscription _ScrollSubscription;
    std::shared_ptr<int> _Alive = std::make_shared<int>(0);
};

// A list member's card processor and the UI state it draws in.
template <class TProcessor, class TState>
class ItemScrollList : public RouletteScrollController {
protected:
    using RouletteScrollController::RouletteScrollController;

    bool UpdateCondition() const override {
        return StateHandler && StateHandler->template IsCurrentState<TState>();
    }
    std::shared_ptr<ItemWidgetProcessor<DefGroupPtr>> GetProcessor(
        std::shared_ptr<matchnet::ClientContextDataGroup> clientData,
        std::shared_ptr<core::SignalBus> signalBus,
        std::shared_ptr<core::IResourceLoaderService> resourceLoader, ui::ItemWidgetView* view) override {
        return std::make_shared<TProcessor>(std::move(clientData), std::move(signalBus),
                                            std::move(resourceLoader), view);
    }
};

class WeaponItemScrollController final
    : public ItemScrollList<WeaponItemWidgetDefProcessor, ui::WeaponSelectionUIState> {
public:
    explicit WeaponItemScrollController(const ScrollListInputs& in);

protected:
    std::string GetItemGroup() const override;
    ItemPtr PreviewedItem() const override;

private:
    void OnWeaponSelectionEnter();
    void OnWeaponSelectionExit();
};

class ConsumableItemScrollController final
    : public ItemScrollList<ConsumableItemWidgetDefProcessor, ui::ConsumableSelectionUIState> {
public:
    explicit ConsumableItemScrollController(const ScrollListInputs& in);

protected:
    std::string GetItemGroup() const override;
    ItemPtr PreviewedItem() const override;

private:
    void OnConsumableSelectionEnter();
    void OnConsumableSelectionExit();
};

// The upgrades of the previewed weapon's compatibility list that fit the selected slot.
class UpgradeItemScrollController final
    : public ItemScrollList<UpgradeWidgetDefProcessor, ui::UpgradeSelectionUIState> {
public:
    explicit UpgradeItemScrollController(const ScrollListInputs& in);

    // Thrown (and logged by the redraw) for a weapon without compatibility list.
    std::vector<DefGroupPtr> GetItems() override;

protected:
    std::string GetItemGroup() const override { return "Upgrades"; }
    ItemPtr PreviewedItem() const override;
    std::string GetBadgePath(const DefGroupPtr& defGroup) const override;
    void Redraw() override { RefreshCards(); }

private:
    void RefreshCards();
    void OnUpgradeSelectionEnter();
    void OnUpgradeSelectionExit();
};

class BodyPartsItemScrollController final
    : public ItemScrollList<BodyPartWidgetDefProcessor, ui::UnitConstructionUIState> {
public:
    explicit BodyPartsItemScrollController(const ScrollListInputs& in);

protected:
    std::string GetItemGroup() const override;
    ItemPtr PreviewedItem() const override;

private:
    void OnUnitConstructionEnter();
    void OnUnitConstructionExit();
};

}  // namespace fox::menu
