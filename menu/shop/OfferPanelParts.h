#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/localization/ILocalization.h"
#include "core/signals/SignalBus.h"
#include "core/ui/CanvasGroupView.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"
#include "runtime/Object.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/IDefGroup.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/definitions/records/ItemDef.h"
#include "shared-logic/definitions/records/ItemIapDef.h"
#include "shared-logic/definitions/records/ItemPackDef.h"
#include "shared-logic/definitions/records/ItemShopGroupDef.h"
#include "shared-logic/definitions/records/ItemShopOfferDef.h"
#include "shared-logic/definitions/records/ItemVisualNameDef.h"
#include "shared-logic/rewards/IRewardItem.h"
#include "ui/signals/ButtonView.h"
#include "ui/views/StandardTextView.h"

namespace fox::ui {
class OfferPanel;
}

namespace fox::menu {

// The definitions of one offer, read as one group.
class OfferPanelDefDataGroup final : public rt::Object, public shared::protocol::IDefGroup {
    FOX_CLASS(OfferPanelDefDataGroup, "Menu.Features.Shop.OfferPanelDefDataGroup", rt::Object,
              shared::protocol::IDefGroup)
public:
    std::shared_ptr<shared::protocol::ItemDef> ItemDef;
    std::shared_ptr<shared::ItemShopGroupDef> ItemShopGroupDef;
    std::shared_ptr<shared::ItemPackDef> ItemPackDef;
    std::shared_ptr<shared::ItemCurrencyDef> ItemCurrencyDef;
    std::shared_ptr<shared::ItemIapDef> ItemIapDef;
    std::shared_ptr<shared::ItemShopOfferDef> ItemShopOfferDef;
    std::shared_ptr<shared::ItemVisualNameDef> ItemVisualNameDef;
    FOX_DATA_GROUP(OfferPanelDefDataGroup, FOX_GROUP_FIELD(ItemDef), FOX_GROUP_FIELD(ItemShopGroupDef),
                   FOX_GROUP_FIELD(ItemPackDef), FOX_GROUP_FIELD(ItemCurrencyDef),
                   FOX_GROUP_FIELD(ItemIapDef), FOX_GROUP_FIELD(ItemShopOfferDef),
                   FOX_GROUP_FIELD(ItemVisualNameDef))

    std::string OfferId() const { return ItemDef ? ItemDef->Id.ValueOr(std::string()) : std::string(); }
    // Whether the offer is sold for real money, through the store.
    bool SoldInStore() const;
    // Whether the panel can be shown: the pack, price and offer definitions are there, and the store
    // definition for an offer sold in the store.
    bool Complete() const {
        return ItemDef && ItemPackDef && ItemCurrencyDef && ItemShopOfferDef &&
               (ItemIapDef || !SoldInStore());
    }
};

// One item of an offer's pack, in content order.
class OfferRewardItem final : public rt::Object, public shared::IRewardItem {
    FOX_CLASS(OfferRewardItem, "Menu.Features.Shop.OfferRewardItem", rt::Object, shared::IRewardItem)
public:
    OfferRewardItem(std::string id, std::int32_t count) : _Id(std::move(id)), _Count(count) {}
    std::string Id() const override { return _Id; }
    std::int32_t Count() const override { return _Count; }

private:
    std::string _Id;
    std::int32_t _Count = 0;
};

using OfferReward = std::shared_ptr<OfferRewardItem>;

// One aspect of the offer panel, filled on entry and undone on leaving.
class IOfferPanelInitProcessor {
public:
    virtual ~IOfferPanelInitProcessor() = default;
    virtual void Process() = 0;
    virtual void Dispose() = 0;
};

// The offer panel's parts.
class OfferCountView final : public core::CanvasGroupView {
    FOX_CLASS(OfferCountView, "OfferCountView", core::CanvasGroupView)
};
class DiscountView final : public core::CanvasGroupView {
    FOX_CLASS(DiscountView, "DiscountView", core::CanvasGroupView)
};
class CostView final : public ui::StandardTextView {
    FOX_CLASS(CostView, "CostView", ui::StandardTextView)
};
class DiscountTextView final : public ui::StandardTextView {
    FOX_CLASS(DiscountTextView, "DiscountTextView", ui::StandardTextView)
};
class OldPriceView final : public ui::StandardTextView {
    FOX_CLASS(OldPriceView, "OldPriceView", ui::StandardTextView)
};
class OfferBuyButtonView final : public ui::ButtonView {
    FOX_CLASS(OfferBuyButtonView, "OfferBuyButtonView", ui::ButtonView)
};

// The offer's items in rows of three slot units: an ordinary item takes one, a premium item two;
// what no row can hold is left out.
class OfferContentView final : public core::View {
    FOX_CLASS(OfferContentView, "OfferContentView", core::View)
public:
    static constexpr std::int32_t kUnitsPerContainer = 3;

    std::vector<engine::Ref<engine::Transform>> _Containers;
    std::int32_t _MaxCount = 6;

    void Awake() override;
    // False when no container has room: the view is then neither placed nor remembered.
    bool Add(core::View* view, bool isPremium);
    // Fills the units left up to `_MaxCount` with copies of the template.
    void FillWithEmpty(const core::View& emptyTemplate);
    void Clear();
    std::int32_t UsedUnits(std::size_t container) const;
    const std::vector<engine::Ref<core::View>>& Widgets() const { return _Widgets; }

    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::View::RemapReferences(remap);
        for (auto& container : _Containers) remap(container);
        for (auto& widget : _Widgets) remap(widget);
    }

private:
    std::map<std::size_t, std::int32_t> _Counts;
    std::vector<engine::Ref<core::View>> _Widgets;
};

// An empty slot unit of the offer's content.
class OfferEmptyItemView final : public core::View {
    FOX_CLASS(OfferEmptyItemView, "OfferEmptyItemView", core::View)
};

class OfferConfig;

// Recolours its renderer for an offer's theme: a copy of the theme's material for this object, its
// colour properties set to the theme's colour.
class RendererThemeView final : public core::View {
    FOX_CLASS(RendererThemeView, "RendererThemeView", core::View)
public:
    static constexpr const char* kColorProperties[] = {"_Color", "_Tint", "_MainColor"};

    std::string _Id;
    engine::Ref<engine::Renderer> _renderer;

    void SetTheme(const OfferConfig& config);
    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::View::RemapReferences(remap);
        remap(_renderer);
    }
};

// The menu scene's object that holds the offer's 3D scene.
class OfferBlackBoxContainer final : public core::View {
    FOX_CLASS(OfferBlackBoxContainer, "OfferBlackBoxContainer", core::View)
};

// The offer's theme: the black box's renderers recoloured, and the theme's object under the style
// point, made once per offer and menu scene (the cache is the offer service's).
class OfferThemeInitProcessor final : public IOfferPanelInitProcessor {
public:
    using ThemeObjects = std::map<std::string, engine::Ref<engine::GameObject>>;
    OfferThemeInitProcessor(engine::GameObject* blackBox, std::shared_ptr<OfferPanelDefDataGroup> group,
                            ThemeObjects& cache, engine::Transform* stylePoint);
    void Process() override;
    void Dispose() override;

private:
    engine::Ref<engine::GameObject> _offerBlackBoxContainer;
    std::shared_ptr<OfferPanelDefDataGroup> _Data;
    ThemeObjects& _CachedThemeObjects;
    engine::Ref<engine::Transform> _StylePoint;
    engine::Ref<engine::GameObject> _Current;
};

// The panel's header: the item count above one item and the offer's name.
class OfferHeaderInitProcessor final : public IOfferPanelInitProcessor {
public:
    OfferHeaderInitProcessor(ui::OfferPanel* panel, std::int32_t count,
                             std::shared_ptr<core::ILocalization> localization,
                             std::shared_ptr<OfferPanelDefDataGroup> group);
    void Process() override;
    void Dispose() override {}

private:
    engine::Ref<ui::OfferPanel> _OfferPanel;
    std::int32_t _Count = 0;
    std::shared_ptr<core::ILocalization> _LocalizationService;
    std::shared_ptr<OfferPanelDefDataGroup> _OfferPanelDefDataGroup;
};

// The price (the definition's cost in dollars until the store answers), the discount and the buy
// button, which runs `buy`.
class OfferPriceInitProcessor final : public IOfferPanelInitProcessor {
public:
    OfferPriceInitProcessor(std::shared_ptr<OfferPanelDefDataGroup> group, ui::OfferPanel* panel,
                            std::shared_ptr<core::ILocalization> localization,
                            std::shared_ptr<core::SignalBus> signalBus, std::function<void()> buy);
    void Process() override;
    void Dispose() override { *_Alive = false; }

private:
    std::string Localized(const std::string& key) const;

    std::shared_ptr<OfferPanelDefDataGroup> _Group;
    engine::Ref<ui::OfferPanel> _OfferPanel;
    std::shared_ptr<core::ILocalization> _LocalizationService;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::function<void()> _Buy;
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
};

// The offer panel's parts under the panel: the item's icon, the time left, the stats and skills
// hosts, the item count and header, the price, discount and old price, the buy button, and the
// content's two rows.
void AddOfferPanelParts(ui::OfferPanel& panel);

}  // namespace fox::menu
