#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/services/SharedTimeContextService.h"
#include "core/contexts/Context.h"
#include "core/contexts/SignalListenerController.h"
#include "core/frame/UnityEventProvider.h"
#include "core/localization/ILocalization.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "match-network/items/ItemStatSettings.h"
#include "menu/rewards/RewardItemViewProcessors.h"
#include "menu/shop/OfferItemSelectedSignal.h"
#include "menu/shop/OfferPanelParts.h"
#include "menu/shop/ShopTimer.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/definitions/records/AbilityDef.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/records/ShopItem.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::battle {
class TimerView;
}
namespace fox::shared {
class ShopModule;
}

namespace fox::menu {

// The offer's item cards, always made: an ordinary item's small card, a premium item's medium one.
class OfferSmallItemViewInitProcess final : public BaseItemViewInitProcessor {
public:
    using BaseItemViewInitProcessor::BaseItemViewInitProcessor;
    bool CheckCondition(const shared::IRewardItem&, const shared::IReward&) const override { return true; }
    std::string Path() const override { return "Prefabs/UI/Menu/ItemWidgetSmallOffer"; }
};
class OfferMediumItemViewInitProcess final : public BaseItemViewInitProcessor {
public:
    using BaseItemViewInitProcessor::BaseItemViewInitProcessor;
    bool CheckCondition(const shared::IRewardItem&, const shared::IReward&) const override { return true; }
    std::string Path() const override { return "Prefabs/UI/Menu/ItemWidgetMediumOffer"; }
};

// The selected item's flat icon, hidden while the item is shown as a model.
class OfferItemIconPreviewInitProcessor final : public IOfferPanelInitProcessor {
public:
    OfferItemIconPreviewInitProcessor(ui::OfferPanel* panel, std::shared_ptr<core::SignalBus> signalBus);
    void Process() override;
    void Dispose() override { _selected = {}; }

private:
    void OnSelected(const OfferItemSelectedSignal& signal);

    engine::Ref<ui::OfferPanel> _OfferPanel;
    std::shared_ptr<core::SignalBus> _SignalBus;
    rt::ScopedSubscription _selected;
};

// The time the offer has left, each second, in hours, minutes and seconds.
class OfferTimerInitProcessor final : public IOfferPanelInitProcessor {
public:
    OfferTimerInitProcessor(const std::shared_ptr<shared::ShopModule>& shopModule,
                            const std::shared_ptr<OfferPanelDefDataGroup>& group, ui::OfferPanel* panel,
                            core::UnityEventProvider* frames,
                            std::shared_ptr<backend::SharedTimeContextService> sharedTime);
    void Process() override;
    void Dispose() override;

    const std::shared_ptr<shared::ShopItem>& OfferShopItem() const { return _OfferShopItem; }

private:
    engine::Ref<ui::OfferPanel> _OfferPanel;
    engine::Ref<core::UnityEventProvider> _FrameEventProvider;
    std::shared_ptr<backend::SharedTimeContextService> _SharedTimeContextService;
    std::shared_ptr<shared::ShopItem> _OfferShopItem;
    std::shared_ptr<ShopTimer> _CurrentTimer;
    engine::Ref<battle::TimerView> _TimerView;
};

// What the stats and ability processors make their arsenal widgets from.
struct OfferWidgetInputs {
    std::shared_ptr<core::Context> CoreContext;
    std::shared_ptr<core::SignalBus> SignalBus;
    std::shared_ptr<ui::MainMenuUiPanelsService> UiService;
    std::shared_ptr<core::IResourceLoaderService> ResourceLoader;
    std::shared_ptr<core::ILocalization> Localization;
    std::shared_ptr<matchnet::ItemStatSettings> ItemStatSettings;
    std::vector<std::shared_ptr<shared::AbilityDef>> AbilityDefs;
};

// Redraws the arsenal's item or body part widget of a host on each item selection: the body part's
// for equipment, the item's otherwise. Without the client data in the context nothing is made.
class OfferItemWidgetsInitProcessor : public IOfferPanelInitProcessor {
public:
    void Process() override;
    void Dispose() override { _selected = {}; }

    core::ViewsContainer* Host() const { return _Host.get(); }

protected:
    OfferItemWidgetsInitProcessor(core::CanvasGroupView* host,
                                  const std::shared_ptr<core::SignalBus>& signalBus);
    // The item member, then the body part member.
    void Keep(std::vector<std::unique_ptr<core::SignalListenerController>> controllers);

private:
    void OnSelected(const OfferItemSelectedSignal& signal);

    engine::Ref<core::CanvasGroupView> _Host;
    std::unique_ptr<core::SignalListenerController> _ItemController;
    std::unique_ptr<core::SignalListenerController> _BodyPartController;
    rt::ScopedSubscription _selected;  // last: it ends before the controllers it drives
};

class OfferItemStatsInitProcessor final : public OfferItemWidgetsInitProcessor {
public:
    OfferItemStatsInitProcessor(ui::OfferPanel* panel, const OfferWidgetInputs& in);
};

class OfferItemAbilityInitProcessor final : public OfferItemWidgetsInitProcessor {
public:
    OfferItemAbilityInitProcessor(ui::OfferPanel* panel, const OfferWidgetInputs& in);
};

// The offer's item cards in the content rows, the rest of the rows filled with empty slots; a card's
// click selects its item for the preview, the stats and the abilities, the first card at once.
class OfferContentInitProcessor final : public IOfferPanelInitProcessor {
public:
    static constexpr const char* kEmptyItemPath = "Prefabs/UI/Menu/OfferEmptyItemView";

    OfferContentInitProcessor(std::shared_ptr<matchnet::ClientContextDataGroup> clientData,
                              BaseItemViewInitProcessor* small, BaseItemViewInitProcessor* premium,
                              std::vector<OfferReward> items, std::shared_ptr<core::SignalBus> signalBus,
                              std::shared_ptr<shared::InventoryModule> inventory,
                              std::shared_ptr<OfferPanelDefDataGroup> group, ui::OfferPanel* panel,
                              std::shared_ptr<core::IResourceLoaderService> resources);
    void Process() override;
    void Dispose() override;

    const std::vector<engine::Ref<core::ViewsContainer>>& Widgets() const { return _Widgets; }

private:
    bool IsPremium(const std::string& id) const;
    void Select(core::ViewsContainer* widget, const std::shared_ptr<shared::protocol::Item>& item);

    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientData;
    BaseItemViewInitProcessor* _InitProcessor;
    BaseItemViewInitProcessor* _PremiumInitProcessor;
    std::vector<OfferReward> _Items;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<shared::InventoryModule> _InventoryModule;
    std::shared_ptr<OfferPanelDefDataGroup> _Group;
    engine::Ref<OfferContentView> _OfferContentView;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::vector<engine::Ref<core::ViewsContainer>> _Widgets;
    // Card clicks that come after the panel was left select nothing.
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
};

}  // namespace fox::menu
