#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/contexts/Context.h"
#include "core/contexts/SignalListenerController.h"
#include "core/localization/ILocalization.h"
#include "core/logging/ConsoleLog.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/resources/ResourceAsset.h"
#include "core/signals/SignalBus.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/arsenal/widgets/DeltaComputeUtil.h"
#include "runtime/Format.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/ItemEquip.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::menu {

// Which of the client's items a widget draws.
enum class ShownItem { PreviewedItem, PreviewedBodyPart, SelectedUpgrade };
std::shared_ptr<shared::protocol::Item> ShownItemOf(const matchnet::ClientContextDataGroup& clientData,
                                                    ShownItem shown);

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
// Every definitions record of the client by its id.
ItemDefinitionsById ClientDefinitionsById(const matchnet::ClientContextDataGroup& clientData);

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
    // The upgrades installed on the drawn item in the selected set (with `selected` in its slot when
    // given); none when the item is not in the set.
    std::optional<matchnet::protocol::ItemList> InstalledUpgrades(
        const std::shared_ptr<shared::protocol::Item>& selected = nullptr) const;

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

// A widget family's member: drawn while one of TStates is the UI's state, redrawn on the triggers
// given to it.
template <class TBase, class... TStates>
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
        return this->StateHandler && (this->StateHandler->template IsCurrentState<TStates>() || ...);
    }
};

// Makes a member of a widget family and subscribes its triggers, in their order.
template <class TMember, class... TSignals, class... TArgs>
std::unique_ptr<core::SignalListenerController> MakeWidgetMember(TArgs&&... args) {
    auto made = std::make_unique<TMember>(std::forward<TArgs>(args)...);
    made->template Triggers<TSignals...>();
    return made;
}

// The widgets of TWidget the host holds, topped up to `count` with copies of the template made under it
// and hidden; a copy that fails is logged ("Something wrong: ...") and left out.
template <class TWidget>
std::vector<engine::Ref<TWidget>> MakeHostWidgets(core::ViewsContainer* host,
                                                  core::IResourceLoaderService* resources,
                                                  const core::ResourceAsset& asset, int count) {
    std::vector<engine::Ref<TWidget>> widgets;
    if (!host) return widgets;
    for (auto* widget : host->GetViews<TWidget>()) widgets.emplace_back(widget);
    auto* prefab = resources ? resources->LoadResource<TWidget>(asset) : nullptr;
    while (static_cast<int>(widgets.size()) < count) {
        try {
            if (!prefab) throw std::runtime_error("no widget template at " + asset.FullPath());
            TWidget* widget = engine::Object::Instantiate(prefab, host->transform());
            widget->gameObject()->SetActive(false);
            host->AddView(widget);
            widgets.emplace_back(widget);
        } catch (const std::exception& error) {
            core::ConsoleLog::LogError(rt::Format("Something wrong: {0}", error.what()));
            // Without a template every attempt fails alike.
            if (!prefab) break;
        }
    }
    return widgets;
}

}  // namespace fox::menu
