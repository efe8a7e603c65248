#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "menu/shop/OfferSettings.h"
#include "menu/shop/ShopTimer.h"
#include "menu/shop/ShopViews.h"
#include "menu/shop/TabControllerBase.h"
#include "ui/views/LabelViews.h"

namespace fox::menu {

// The resources tab: its hard cards take the tab's items whose group holds "Hard", its soft cards
// those that hold "Soft", each pair in order while both last; always for sale.
class ResourcesTabController final : public TabControllerBase {
public:
    using TabControllerBase::TabControllerBase;

    shared::ShopTabType TabType() const override { return shared::ShopTabType::Resources; }
    void UpdateTab(const rt::Nullable<ItemList>& items) override;
    void OnInjected() override;

    const std::vector<engine::Ref<ui::ShopItemView>>& HardItems() const { return _HardItems; }
    const std::vector<engine::Ref<ui::ShopItemView>>& SoftItems() const { return _SoftItems; }

private:
    std::vector<engine::Ref<ui::ShopItemView>> _HardItems;
    std::vector<engine::Ref<ui::ShopItemView>> _SoftItems;
};

// The daily tab: card i shows item i, sold once until the tab is rebuilt, which the refresh countdown
// to the first item's expiry asks for. The shop service registers none.
class DailyTabController final : public TabControllerBase {
public:
    using TabControllerBase::TabControllerBase;
    ~DailyTabController() override;

    shared::ShopTabType TabType() const override { return shared::ShopTabType::Daily; }
    void UpdateTab(const rt::Nullable<ItemList>& items) override;
    void BuyConsumableHandler(const shared::ItemPackDef& pack, const shared::ItemIapDef* store,
                              ui::ShopItemView* card, BuyStrategy strategy, const std::string& currencyId,
                              std::int32_t cost) override;
    void OnInjected() override;
    void Dispose() override;

    const std::shared_ptr<ShopTimer>& Timer() const { return _Timer; }

private:
    engine::Ref<ui::ShopTimeRefreshTextView> _RefreshTextView;
    std::shared_ptr<ShopTimer> _Timer;
    std::vector<engine::Ref<ui::ShopItemView>> _DailyItems;
};

// The offers tab: its sections show the tab's offers in the order of their slot types' priorities
// (those without one first), each with a countdown to its expiry after which the tab is rebuilt.
class OffersTabController final : public TabControllerBase {
public:
    static constexpr const char* kOfferTemplate = "Prefabs/UI/Shop/ItemOffer";

    OffersTabController(ShopTabContext context, std::shared_ptr<OfferPrioritySettings> priorities)
        : TabControllerBase(std::move(context)), _OfferPrioritySettings(std::move(priorities)) {}
    ~OffersTabController() override;

    shared::ShopTabType TabType() const override { return shared::ShopTabType::Offers; }
    void UpdateTab(const rt::Nullable<ItemList>& items) override;
    void OnInjected() override;
    void Dispose() override;
    void Fill();

    const ItemList& ShopItems() const { return _ShopItems; }
    std::size_t Timers() const { return _Timers.size(); }

private:
    void DisposeTimers();

    std::map<std::shared_ptr<ShopTimer>, engine::Ref<ui::ShopTimeRefreshTextView>> _Timers;
    bool _FillOnOpen = true;
    engine::Ref<ui::ShopTabView> _ItemOfferTemplate;
    std::vector<engine::Ref<ui::OffersTabView>> _OffersTabViews;
    ItemList _ShopItems;
    std::shared_ptr<OfferPrioritySettings> _OfferPrioritySettings;
};

// What the chest tabs ask of the cases: the price multiplier of a case, and when a case group's
// advert cooldown ends (seconds since 1970, 0 without one).
struct ShopCasePrices {
    std::function<float(const std::string& caseId)> PriceMultiplier;
    std::function<std::int64_t(const std::string& group)> CooldownEnd;
};

// A chest tab (the chests and the vertical chests section): card i shows item i, a case bought in
// game currency or an advert case with its cooldown, progress and state; cards beyond the items are
// hidden. Both report the Chests tab.
class ChestsTabController final : public TabControllerBase {
public:
    using SectionOf = std::function<core::ViewsContainer*(ui::ShopPanel&)>;

    ChestsTabController(ShopTabContext context, SectionOf section, ShopCasePrices prices)
        : TabControllerBase(std::move(context)), _Section(std::move(section)), _Prices(std::move(prices)) {}
    ~ChestsTabController() override;

    shared::ShopTabType TabType() const override { return shared::ShopTabType::Chests; }
    void UpdateTab(const rt::Nullable<ItemList>& items) override;
    void OnInjected() override;
    void Dispose() override;

    const std::vector<engine::Ref<ui::ShopItemView>>& ChestViews() const { return _ChestViews; }
    static void SetAdCaseState(ui::ShopItemView& card, AdCaseState state);

private:
    void FillChest(ui::ShopItemView& card, const shared::ShopItem& item);

    SectionOf _Section;
    ShopCasePrices _Prices;
    std::map<std::string, std::shared_ptr<ShopTimer>> _ShopTimers;
    std::vector<engine::Ref<ui::ShopItemView>> _ChestViews;
};

}  // namespace fox::menu
