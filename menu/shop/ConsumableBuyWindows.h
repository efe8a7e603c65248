#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/di/DependencyTable.h"
#include "core/di/IDependent.h"
#include "core/localization/ILocalization.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "match-network/items/ItemsService.h"
#include "runtime/Object.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/views/WidgetViews.h"

namespace fox::matchnet {
class IMessageSender;
}
namespace fox::battle::consumables {
class ConsumableDataGroup;
}
namespace fox::shared {
class ItemCurrencyDef;
class ItemPackDef;
}  // namespace fox::shared

namespace fox::menu {

enum class ConsumableType : std::int32_t { Default = 0, Grenade = 1, Heal = 2 };

// The consumable purchase window: the packs of one consumable, each on a widget of the list the
// windows share, a confirmation, and on a purchase the grant and the charge through the rules. A
// subclass says which consumable is meant and what a purchase or a lack of currency does. Set up when
// the container injects it; it holds no subscription once closed.
class ConsumableBuyWindowControllerBase : public rt::Object, public core::IDependent {
    FOX_CLASS(ConsumableBuyWindowControllerBase,
              "Common.Features.ConsumableBuy.ConsumableBuyWindowControllerBase", rt::Object, core::IDependent)
    FOX_DEPENDENCIES(ConsumableBuyWindowControllerBase, FOX_PROTECTED_DEPENDENCY(_SignalBus),
                     FOX_PROTECTED_DEPENDENCY(_GlobalUiPanelsService),
                     FOX_PROTECTED_DEPENDENCY(_ItemsService),
                     FOX_PROTECTED_DEPENDENCY(_ResourceLoaderService), FOX_PROTECTED_DEPENDENCY(_ClientData),
                     FOX_PROTECTED_DEPENDENCY(_Localization))
public:
    static constexpr const char* PACK_PREFIX = "Packs/";

    // What every window is handed: the shared widgets (made as needed from the template inside the
    // container), the panel and the items' definitions.
    struct Ctx {
        std::shared_ptr<std::vector<engine::Ref<ui::ConsumableBuyWidgetView>>> BuyWidgets;
        engine::Ref<ui::ConsumableBuyWidgetView> WidgetTemplate;
        engine::Ref<ui::ConsumableBuyWidgetContainerView> WidgetContainer;
        engine::Ref<ui::ConsumableBuyPanel> ConsumableBuyPanel;
        const matchnet::ItemsService::DefinitionMap* ItemsDefs = nullptr;
        std::shared_ptr<ui::GlobalUiPanelsService> UIService;
    };

    ConsumableBuyWindowControllerBase(Ctx ctx, std::string consumableType)
        : _Ctx(std::move(ctx)), _ConsumableType(std::move(consumableType)) {}
    ~ConsumableBuyWindowControllerBase() override;

    void OnInjected() override;
    void Close();

    bool IsOpen() const { return _Open; }
    const std::vector<std::shared_ptr<shared::protocol::ItemDefinitionData>>& AvailablePacks() const {
        return _AvailablePacks;
    }

protected:
    virtual void BuyConsumableHandler(const shared::ItemPackDef& pack,
                                      const shared::ItemCurrencyDef& currency) = 0;
    virtual void NotEnoughCurrencyHandler() = 0;
    virtual std::string GetConsumableName(const std::string& consumableType) = 0;
    virtual std::string GetConsumableType() = 0;

    // The grant of a pack's first content and then the charge of its price, as the rules apply them.
    void GrantAndCharge(const shared::ItemPackDef& pack, const shared::ItemCurrencyDef& currency);
    std::string Localized(const std::string& key) const;

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<ui::GlobalUiPanelsService> _GlobalUiPanelsService;
    std::shared_ptr<matchnet::ItemsService> _ItemsService;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientData;
    std::shared_ptr<core::ILocalization> _Localization;
    Ctx _Ctx;
    std::string _ConsumableType;
    std::vector<std::shared_ptr<shared::protocol::ItemDefinitionData>> _AvailablePacks;
    std::shared_ptr<shared::protocol::ItemDefinitionData> _CurrentPackForSale;

private:
    void CollectPacks();
    void FillWidget(ui::ConsumableBuyWidgetView& widget,
                    const std::shared_ptr<shared::protocol::ItemDefinitionData>& pack);
    void Pick(const std::shared_ptr<shared::protocol::ItemDefinitionData>& pack);
    void Purchase();

    bool _Open = false;
    // Widget buttons may outlive the window: their callbacks check it still lives.
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
};

// The menu arsenal's window: for the consumable the arsenal previews.
class ArsenalConsumableBuyController final : public ConsumableBuyWindowControllerBase {
    FOX_CLASS(ArsenalConsumableBuyController, "Common.Features.ConsumableBuy.ArsenalConsumableBuyController",
              ConsumableBuyWindowControllerBase)
public:
    using ConsumableBuyWindowControllerBase::ConsumableBuyWindowControllerBase;

protected:
    void BuyConsumableHandler(const shared::ItemPackDef& pack,
                              const shared::ItemCurrencyDef& currency) override;
    void NotEnoughCurrencyHandler() override;
    std::string GetConsumableName(const std::string& consumableType) override;
    std::string GetConsumableType() override;
};

// The battle's window, which nothing opens: a purchase is also told to the match as a
// BuyConsumableNetworkSignal of the local unit.
class BattleConsumableBuyController final : public ConsumableBuyWindowControllerBase {
    FOX_CLASS(BattleConsumableBuyController, "Common.Features.ConsumableBuy.BattleConsumableBuyController",
              ConsumableBuyWindowControllerBase)
public:
    // What the purchase's message needs of the match: its clock and a view id of the local player's.
    struct MatchLink {
        std::shared_ptr<matchnet::IMessageSender> Sender;
        std::shared_ptr<battle::consumables::ConsumableDataGroup> Data;
        std::function<std::int32_t()> ServerTime;
        std::function<std::int32_t()> AllocateViewId;
        std::int32_t LocalActor = 0;
    };
    BattleConsumableBuyController(Ctx ctx, std::string consumableType, MatchLink link)
        : ConsumableBuyWindowControllerBase(std::move(ctx), std::move(consumableType)),
          _Link(std::move(link)) {}

protected:
    void BuyConsumableHandler(const shared::ItemPackDef& pack,
                              const shared::ItemCurrencyDef& currency) override;
    void NotEnoughCurrencyHandler() override;
    std::string GetConsumableName(const std::string& consumableType) override;
    std::string GetConsumableType() override { return _ConsumableType; }

private:
    MatchLink _Link;
};

}  // namespace fox::menu
