#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/contexts/SignalListenerController.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/arsenal/screen/ArsenalViews.h"
#include "menu/arsenal/widgets/ItemUiNodeController.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/widgets/ItemViews.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::menu {

// The arsenal panel's fixed nodes, one per kind of item, showing the selected set's equipped items. An
// item goes to the first node, in panel order, whose kind occurs in its group; each item gets its own
// card node on first show, redrawn later only when dirty.
class EquippedItemsPanelController final : public core::SignalListenerController {
public:
    using ItemPtr = std::shared_ptr<shared::protocol::Item>;
    using Node = ItemUiNodeController<ItemPtr>;
    struct WeaponNode {
        std::string ItemType;
        engine::Ref<ui::NodeSetupView> Setup;
        engine::Ref<ui::ItemWidgetView> View;
    };

    EquippedItemsPanelController(std::shared_ptr<core::Context> context,
                                 std::shared_ptr<core::SignalBus> signalBus,
                                 std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                                 core::ViewsContainer* arsenalPanel,
                                 std::shared_ptr<ui::MainMenuUiPanelsService> stateCallbackSource);
    ~EquippedItemsPanelController() override;

    void Dispose() override;
    const std::vector<WeaponNode>& WeaponNodes() const { return _WeaponNodes; }
    const std::vector<ItemPtr>& EquippedItems() const { return _EquippedItems; }
    const std::map<std::string, std::shared_ptr<Node>>& NodeControllers() const { return _NodeControllers; }

protected:
    bool UpdateCondition() const override;
    void UpdateController() override;

private:
    std::shared_ptr<ui::MainMenuUiPanelsService> _StateHandler;
    std::map<std::string, std::shared_ptr<Node>> _NodeControllers;
    std::vector<WeaponNode> _WeaponNodes;
    engine::Ref<core::ViewsContainer> _ViewsContainer;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoader;
    std::vector<ItemPtr> _EquippedItems;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientData;
    std::shared_ptr<int> _Alive = std::make_shared<int>(0);
};

// A compact item card of the previewed item: header, level and four fixed stat rows.
class ItemPanelController final : public core::SignalListenerController {
public:
    ItemPanelController(std::shared_ptr<core::Context> context, std::shared_ptr<core::SignalBus> signalBus,
                        core::ViewsContainer* panel);
    ~ItemPanelController() override { InnerSignalBus->UnSubscribeFromAll(this); }

protected:
    void UpdateController() override;

private:
    engine::Ref<core::ViewsContainer> _Panel;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientData;
    std::vector<engine::Ref<StatView>> _StatViews;
};

// A button that opens the arsenal.
class ArsenalButtonController final : public core::SignalListenerController {
public:
    ArsenalButtonController(std::shared_ptr<core::Context> context,
                            std::shared_ptr<core::SignalBus> signalBus, core::ViewsContainer* panel);
    ~ArsenalButtonController() override;

private:
    engine::Ref<ArsenalButtonView> _ArsenalButtonView;
    std::shared_ptr<int> _Alive = std::make_shared<int>(0);
};

}  // namespace fox::menu
