#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/common/containers/EnumTMap.h"
#include "core/resources/IResourceLoaderService.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "match-network/items/ItemStatSettings.h"
#include "menu/arsenal/screen/ArsenalViews.h"
#include "menu/arsenal/screen/ButtonDataParts.h"
#include "menu/arsenal/widgets/DeltaComputeUtil.h"
#include "menu/arsenal/widgets/ItemWidgetController.h"
#include "ui/palette/PalleteColor.h"

namespace fox::menu {

// The bar maxima of the stats.
struct StatConstantData {
    float MaxValue = 0.0f;

    static constexpr float Dps = 400.0f;
    static constexpr float Damage = 500.0f;
    static constexpr float GrenadeDamage = 1000.0f;
    static constexpr float Accuracy = 100.0f;
    static constexpr float Ammo = 200.0f;
    static constexpr float Distance = 50.0f;
    static constexpr float GrenadeExplosionRange = 15.0f;
    static constexpr float FireRate = 1200.0f;
    static constexpr float Hp = 100.0f;
    static constexpr float Armor = 500.0f;
    static constexpr float InstaHeal = 500.0f;
    static constexpr float TickHeal = 100.0f;
    static constexpr float SummaryHeal = 500.0f;
};

// How each stat is read from definitions, its name's key and its bar's maximum.
struct StatsMap {
    using MapType = battle::EnumTMap<matchnet::StatType, std::shared_ptr<StatContainer>>;
    static const MapType& Map();
};

// How a stat line shows its value and its delta.
class IStatDisplayable {
public:
    virtual ~IStatDisplayable() = default;
    virtual std::shared_ptr<shared::protocol::ItemDefinitionData> GetBaseItem(
        const shared::protocol::Item& item, const ItemDefinitionsById& definitions) const = 0;
    virtual std::shared_ptr<DeltaItem> GetDeltaItem(
        const shared::protocol::Item& item, const ItemDefinitionsById& definitions,
        const std::optional<matchnet::protocol::ItemList>& upgrades) const = 0;
    virtual std::int32_t GetTextStatValue(std::int32_t itemStatValue, std::int32_t delta) const = 0;
    virtual engine::Color GetTextColor(engine::Color normal, engine::Color highlighted,
                                       std::int32_t delta) const = 0;
    virtual engine::Color GetLineColor(engine::Color normal, engine::Color highlighted,
                                       std::int32_t delta) const = 0;
    virtual bool ShowDeltaText() const = 0;
};

// The strategies that show a value without a delta, in the normal colours.
class PlainStatStrategy : public IStatDisplayable {
public:
    std::shared_ptr<DeltaItem> GetDeltaItem(
        const shared::protocol::Item&, const ItemDefinitionsById&,
        const std::optional<matchnet::protocol::ItemList>&) const override {
        return nullptr;
    }
    std::int32_t GetTextStatValue(std::int32_t value, std::int32_t) const override { return value; }
    engine::Color GetTextColor(engine::Color normal, engine::Color, std::int32_t) const override {
        return normal;
    }
    engine::Color GetLineColor(engine::Color normal, engine::Color, std::int32_t) const override {
        return normal;
    }
    bool ShowDeltaText() const override { return false; }
};

// The first level's value for a levelled item.
class DefaultStatDisplayStrategy final : public PlainStatStrategy {
public:
    std::shared_ptr<shared::protocol::ItemDefinitionData> GetBaseItem(
        const shared::protocol::Item& item, const ItemDefinitionsById& definitions) const override;
};

// The item's own value.
class UpgradedItemDisplayStrategy final : public PlainStatStrategy {
public:
    std::shared_ptr<shared::protocol::ItemDefinitionData> GetBaseItem(
        const shared::protocol::Item& item, const ItemDefinitionsById& definitions) const override;
};

// The strategies that show a delta and highlight a gain of 1 or more.
class HighlightedDeltaStrategy : public IStatDisplayable {
public:
    std::shared_ptr<shared::protocol::ItemDefinitionData> GetBaseItem(
        const shared::protocol::Item& item, const ItemDefinitionsById& definitions) const override;
    std::int32_t GetTextStatValue(std::int32_t value, std::int32_t) const override { return value; }
    engine::Color GetTextColor(engine::Color normal, engine::Color highlighted,
                               std::int32_t delta) const override {
        return delta >= 1 ? highlighted : normal;
    }
    engine::Color GetLineColor(engine::Color normal, engine::Color highlighted,
                               std::int32_t delta) const override {
        return delta >= 1 ? highlighted : normal;
    }
    bool ShowDeltaText() const override { return true; }
};

// Against the next level with the given upgrades.
class UpgradeProcessDisplayStrategy final : public HighlightedDeltaStrategy {
public:
    std::shared_ptr<DeltaItem> GetDeltaItem(
        const shared::protocol::Item& item, const ItemDefinitionsById& definitions,
        const std::optional<matchnet::protocol::ItemList>& upgrades) const override;
};

// Against the item itself with the given upgrades (a chosen part fitted).
class SetsStatDisplayStrategy final : public HighlightedDeltaStrategy {
public:
    std::shared_ptr<DeltaItem> GetDeltaItem(
        const shared::protocol::Item& item, const ItemDefinitionsById& definitions,
        const std::optional<matchnet::protocol::ItemList>& upgrades) const override;
};

// The item card's grid of stat lines: which stats the item's group shows, each with its value, bar and
// delta. The widgets are made once from their template and reused.
class StatsController : public ItemWidgetController {
public:
    static constexpr int STAT_WIDGET_COUNT = 5;

    // What a member shows and compares: the previewed item or body part; the upgrade screen's member
    // always compares with the selected upgrade fitted.
    enum class Shown { PreviewedItem, PreviewedBodyPart, FittedUpgrade };

    const std::string& Name() const { return _Name; }
    const std::vector<engine::Ref<StatView>>& StatWidgets() const { return _StatWidgets; }
    // The stats of a group, in settings order (every matching container contributes).
    std::vector<std::shared_ptr<StatContainer>> GetStatsForGroup(const std::string& group) const;

protected:
    StatsController(std::string name, Shown shown, std::shared_ptr<core::Context> context,
                    std::shared_ptr<core::SignalBus> signalBus,
                    std::shared_ptr<StateHandlerType> stateHandler, core::IResourceLoaderService* resources,
                    core::ViewsContainer* statsHost, std::shared_ptr<core::ILocalization> localization,
                    std::shared_ptr<matchnet::ItemStatSettings> itemStatSettings);

    std::shared_ptr<shared::protocol::Item> Item() const override;
    std::shared_ptr<shared::protocol::Item> CharacterStatItem() const;
    std::optional<matchnet::protocol::ItemList> ItemUpgrades() const;
    std::shared_ptr<DeltaComputation> DeltaCompute() const;
    menu::StatDeltaData StatDeltaData() const;
    void UpdateController() override;
    // A hook before the widgets are filled; no member lays its grid out.
    virtual void ConfigurateGridLayout(const std::vector<std::shared_ptr<StatContainer>>&) {}
    // The state of the machine whose item the member shows; null without one.
    virtual std::shared_ptr<matchnet::ArsenalItemState> ItemState() const = 0;

private:
    void UpdateStatView(StatView& widget, const std::shared_ptr<StatContainer>& stat,
                        const IStatDisplayable& strategy,
                        const std::shared_ptr<shared::protocol::ItemDefinitionData>& characterDefinitions,
                        const std::optional<matchnet::protocol::ItemList>& itemUpgrades,
                        const std::optional<matchnet::protocol::ItemList>& installed,
                        const ItemDefinitionsById& definitions);
    void ProcessStatsDeltaViews(StatView& widget, const StatContainer& stat, std::int32_t delta,
                                bool showDeltaText);
    std::string Text(const std::string& key) const;

    std::string _Name;
    Shown _Shown;
    std::vector<engine::Ref<StatView>> _StatWidgets;
    std::shared_ptr<matchnet::ItemStatSettings> _ItemStatSettings;
    DefaultStatDisplayStrategy _Default;
    UpgradedItemDisplayStrategy _Upgraded;
    UpgradeProcessDisplayStrategy _UpgradeProcess;
    SetsStatDisplayStrategy _Sets;
};

// The stats over TProcessor's machine, whose state decides the delta's strategy.
template <class TProcessor>
class StatsOver : public StatsController {
public:
    template <class... TArgs>
    explicit StatsOver(TArgs&&... args) : StatsController(std::forward<TArgs>(args)...) {}

protected:
    std::shared_ptr<matchnet::ArsenalItemState> ItemState() const override {
        const auto current =
            ClientData->ArsenalItemStateData->template GetMachine<TProcessor>().CurrentState();
        return current ? current->StateDescriptor : nullptr;
    }
};

// The offer panel's stand-in for an arsenal processor: no machine of its own ever holds a state.
class OfferStatsProcess {};

struct StatsInputs {
    const std::shared_ptr<core::Context>& Context;
    const std::shared_ptr<core::SignalBus>& SignalBus;
    const std::shared_ptr<ui::MainMenuUiPanelsService>& StateHandler;
    core::IResourceLoaderService* Resources;
    core::ViewsContainer* StatsHost;
    const std::shared_ptr<core::ILocalization>& Localization;
    const std::shared_ptr<matchnet::ItemStatSettings>& ItemStatSettings;
};

// Roster order: weapon, body part, upgrade, consumable; then the upgrade process's weapon and body part.
std::vector<std::unique_ptr<core::SignalListenerController>> MakeStatsControllers(const StatsInputs& in);
// The offer panel's members, which the panel drives (no triggers): the previewed item's, then the
// previewed body part's.
std::vector<std::unique_ptr<core::SignalListenerController>> MakeOfferStatsControllers(const StatsInputs& in);
std::vector<std::unique_ptr<core::SignalListenerController>> MakeUpgradeProcessStatsControllers(
    const StatsInputs& in);

}  // namespace fox::menu
