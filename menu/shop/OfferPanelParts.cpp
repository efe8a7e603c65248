/*
 * Builds the offer panel's views and fills the header, price, theme and item rows from one offer's
 * definitions. AddOfferPanelParts makes the views and registers them with the panel; the header
 * and price processors later look them up by type and skip a part they don't find. Process fills
 * and Dispose undoes: the theme hides its object but leaves it cached, and the price stops
 * listening for a late store answer. The content view places cards in rows by counting slot units,
 * and its count must stay in step with the widgets it remembers.
 */
#include "menu/shop/OfferPanelParts.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "battle/match-flow/timers/TimerViews.h"
#include "core/logging/ConsoleLog.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match-network/items/ClientDataUtils.h"
#include "menu/purchases/PurchaseSignals.h"
#include "menu/shop/ShopViews.h"
#include "runtime/Format.h"
#include "shared-logic/modules/CurrencyType.h"
#include "ui/panels/PanelClasses.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"

namespace fox::menu {

namespace {

constexpr float kOfferFade = 0.21f;

std::string OfferPanelUpper(std::string text) {
    // The lambda takes an unsigned char because toupper is undefined for negative values, which a
    // plain char can give for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Gives null both when the panel is gone and when it has no such part, so callers need only one
// test.
template <class V>
V* OfferPanelPart(ui::OfferPanel* panel) {
    return panel ? panel->GetView<V>() : nullptr;
}

// The new view becomes a scene child of the parent and an entry in its view list. The two are
// separate: moving the view under another transform later does not take it off the list.
template <class V>
V* OfferPanelChild(core::ViewsContainer& parent, const std::string& name) {
    auto* view = engine::GameObject::Create(name, parent.transform())->AddComponent<V>();
    parent.AddView(view);
    return view;
}

template <class V>
V* OfferPanelText(core::ViewsContainer& parent, const std::string& name) {
    auto* view = OfferPanelChild<V>(parent, name);
    view->_Text = engine::Ref<engine::Text>(view->gameObject()->template AddComponent<engine::Text>());
    return view;
}

// The CanvasGroup is added first, so that it is already on the object when OnValidate is called by
// hand.
template <class V>
V* OfferPanelFade(core::ViewsContainer& parent, const std::string& name) {
    auto* view = OfferPanelChild<V>(parent, name);
    view->gameObject()->template AddComponent<engine::CanvasGroup>();
    view->OnValidate();
    return view;
}

}  // namespace

// Picks the first style whose ObjectId equals this view's _Id. With no such style, no material in
// it or no renderer here, the object keeps its present look.
void RendererThemeView::SetTheme(const OfferConfig& config) {
    const auto style =
        std::find_if(config.SceneStyleData.begin(), config.SceneStyleData.end(),
                     [this](const OfferSceneStyleData& entry) { return entry.ObjectId == _Id; });
    if (style == config.SceneStyleData.end() || !style->Material || !_renderer) return;
    // The theme's material belongs to a loaded resource that other objects can share, so the
    // colours are written to a copy. That copy then replaces the renderer's whole material list.
    auto material = std::make_shared<engine::Material>(*style->Material);
    for (const char* property : kColorProperties) material->SetColor(property, style->Color);
    _renderer->set_sharedMaterials({material});
}

// The cache is held by reference and written by Process, so its owner must outlive this processor.
OfferThemeInitProcessor::OfferThemeInitProcessor(engine::GameObject* blackBox,
                                                 std::shared_ptr<OfferPanelDefDataGroup> group,
                                                 ThemeObjects& cache, engine::Transform* stylePoint)
    : _offerBlackBoxContainer(blackBox),
      _Data(std::move(group)),
      _CachedThemeObjects(cache),
      _StylePoint(stylePoint) {}

// Recolours the black box, then shows the theme's object, reusing the one cached for this offer's
// id or making it. Without a config neither step is done, and the missing theme is logged.
void OfferThemeInitProcessor::Process() {
    const std::string theme = _Data && _Data->ItemShopOfferDef
                                  ? _Data->ItemShopOfferDef->Theme.ValueOr(std::string())
                                  : std::string();
    const auto* config = engine::Resources::Load<OfferConfig>(OfferConfig::ResourceFolder + theme);
    if (!config) {
        core::ConsoleLog::LogError("No offer config for theme " + theme);
        return;
    }
    // The true argument includes inactive children, so parts that are hidden now already have the
    // theme when they are shown.
    if (_offerBlackBoxContainer)
        for (auto* view : _offerBlackBoxContainer->GetComponentsInChildren<RendererThemeView>(true))
            view->SetTheme(*config);
    const std::string id = _Data ? _Data->OfferId() : std::string();
    // An entry whose reference no longer holds an object counts as missing: the code goes on to
    // make a new object and overwrites the entry.
    if (auto cached = _CachedThemeObjects.find(id); cached != _CachedThemeObjects.end() && cached->second) {
        _Current = cached->second;
        _Current->SetActive(true);
        return;
    }
    // A theme may do no more than recolour: without a template there is no current object, and
    // Dispose has nothing to hide.
    if (!config->ThemeObjectTemplate) return;
    auto* made = engine::Object::Instantiate(config->ThemeObjectTemplate.get(), _StylePoint.get(), false);
    made->transform()->set_localPosition(engine::Vector3(0, 0, 0));
    made->SetActive(true);
    _CachedThemeObjects[id] = engine::Ref<engine::GameObject>(made);
    _Current = engine::Ref<engine::GameObject>(made);
}

void OfferThemeInitProcessor::Dispose() {
    // Kept in the cache for the next opening in this scene.
    if (_Current) _Current->SetActive(false);
    // Only this processor's reference is dropped, so a second Dispose does nothing.
    _Current = {};
}

// Compares the currency's text with the enum value's name. A missing definition or currency reads
// as not sold in the store, and Complete then asks for no store definition.
bool OfferPanelDefDataGroup::SoldInStore() const {
    return ItemCurrencyDef && ItemCurrencyDef->Currency.ValueOr(std::string()) ==
                                  shared::EnumName(shared::CurrencyType::CURRENCY_REAL);
}

void AddOfferPanelParts(ui::OfferPanel& panel) {
    auto* icon = OfferPanelChild<ui::OfferItemIconView>(panel, "ItemIcon");
    icon->gameObject()->AddComponent<engine::RectTransform>();
    icon->_image = engine::Ref<engine::Image>(icon->gameObject()->AddComponent<engine::Image>());
    auto* timer = OfferPanelChild<battle::TimerView>(panel, "Timer");
    timer->_Text = engine::Ref<engine::Text>(timer->gameObject()->AddComponent<engine::Text>());
    OfferPanelFade<ui::StatsHost>(panel, "Stats");
    OfferPanelFade<ui::SkillsHost>(panel, "Skills");
    auto* count = OfferPanelFade<OfferCountView>(panel, "ItemCount");
    // The text stays registered with the panel, where the header processor looks for it, but hangs
    // under the count view so that it fades with that view's canvas group. The discount and old
    // price texts are arranged the same way.
    OfferPanelText<ui::ItemCountStandardTextView>(panel, "ItemCountText")
        ->transform()
        ->SetParent(count->transform(), false);
    OfferPanelText<ui::FrameHeaderTextView>(panel, "Header");
    OfferPanelText<CostView>(panel, "Cost");
    auto* discount = OfferPanelFade<DiscountView>(panel, "Discount");
    OfferPanelText<DiscountTextView>(panel, "DiscountText")
        ->transform()
        ->SetParent(discount->transform(), false);
    OfferPanelText<OldPriceView>(panel, "OldPrice")->transform()->SetParent(discount->transform(), false);
    auto* buy = OfferPanelChild<OfferBuyButtonView>(panel, "Buy");
    buy->Button = engine::Ref<engine::Button>(buy->gameObject()->AddComponent<engine::Button>());
    auto* content = OfferPanelChild<OfferContentView>(panel, "Content");
    for (const char* row : {"Row0", "Row1"})
        content->_Containers.emplace_back(engine::GameObject::Create(row, content->transform())->transform());
    // Called by hand once both rows exist, because Awake makes one counter for each container it
    // finds.
    content->Awake();
}

void OfferContentView::Awake() {
    _Counts.clear();
    for (std::size_t i = 0; i < _Containers.size(); ++i) _Counts[i] = 0;
}

std::int32_t OfferContentView::UsedUnits(std::size_t container) const {
    const auto it = _Counts.find(container);
    return it == _Counts.end() ? 0 : it->second;
}

// Takes the first row with enough room, so cards can fill gaps left in earlier rows. Sizes 2, 2,
// 1, 1 go to rows 0, 1, 0, 1 and fill both to 3. After two premium cards a third fits nowhere,
// since 2 + 2 exceeds 3 in either row. On false the caller still has the view and must dispose of
// it.
bool OfferContentView::Add(core::View* view, bool isPremium) {
    if (!view) return false;
    const std::int32_t size = isPremium ? 2 : 1;
    for (std::size_t i = 0; i < _Containers.size(); ++i) {
        if (!_Containers[i] || UsedUnits(i) + size > kUnitsPerContainer) continue;
        view->transform()->SetParent(_Containers[i].get(), false);
        _Counts[i] = UsedUnits(i) + size;
        _Widgets.emplace_back(view);
        return true;
    }
    return false;
}

// Counts units, not cards: one premium and two ordinary cards use 4 units, so with _MaxCount at 6
// two copies are added. If _MaxCount asks for more than the rows can hold, the copies that Add
// refuses are destroyed here, as nothing else refers to them.
void OfferContentView::FillWithEmpty(const core::View& emptyTemplate) {
    std::int32_t used = 0;
    for (const auto& [container, units] : _Counts) used += units;
    for (std::int32_t i = used; i < _MaxCount; ++i) {
        auto* copy = engine::Object::Instantiate(&emptyTemplate);
        if (!Add(copy, false) && copy) engine::Object::Destroy(copy->gameObject());
    }
}

// Destroys the empty fillers along with the cards, since Add remembers both. The counters go back
// to zero but keep their keys, so the rows can be filled again.
void OfferContentView::Clear() {
    for (auto& widget : _Widgets)
        if (widget && widget->gameObject()) engine::Object::Destroy(widget->gameObject());
    _Widgets.clear();
    for (auto& [container, units] : _Counts) units = 0;
}

OfferHeaderInitProcessor::OfferHeaderInitProcessor(ui::OfferPanel* panel, std::int32_t count,
                                                   std::shared_ptr<core::ILocalization> localization,
                                                   std::shared_ptr<OfferPanelDefDataGroup> group)
    : _OfferPanel(panel),
      _Count(count),
      _LocalizationService(std::move(localization)),
      _OfferPanelDefDataGroup(std::move(group)) {}

void OfferHeaderInitProcessor::Process() {
    if (auto* count = OfferPanelPart<OfferCountView>(_OfferPanel.get()))
        count->SetActive(_Count > 1, kOfferFade);
    // For a single item only the count view's visibility is set; the header and count texts are
    // left as they are.
    if (_Count < 2) return;
    const auto localized = [this](const std::string& key) {
        return _LocalizationService ? _LocalizationService->Get(key) : key;
    };
    const std::string name = _OfferPanelDefDataGroup && _OfferPanelDefDataGroup->ItemVisualNameDef
                                 ? _OfferPanelDefDataGroup->ItemVisualNameDef->Name.ValueOr(std::string())
                                 : std::string();
    if (auto* header = OfferPanelPart<ui::FrameHeaderTextView>(_OfferPanel.get()))
        header->set_Text(OfferPanelUpper(localized("MainMenu/Lobby/Offer/ItemVisualName/" + name)));
    if (auto* items = OfferPanelPart<ui::ItemCountStandardTextView>(_OfferPanel.get()))
        items->set_Text(std::to_string(_Count) + " " + localized("Common/Items"));
}

OfferPriceInitProcessor::OfferPriceInitProcessor(std::shared_ptr<OfferPanelDefDataGroup> group,
                                                 ui::OfferPanel* panel,
                                                 std::shared_ptr<core::ILocalization> localization,
                                                 std::shared_ptr<core::SignalBus> signalBus,
                                                 std::function<void()> buy)
    : _Group(std::move(group)),
      _OfferPanel(panel),
      _LocalizationService(std::move(localization)),
      _SignalBus(std::move(signalBus)),
      _Buy(std::move(buy)) {}

std::string OfferPriceInitProcessor::Localized(const std::string& key) const {
    return _LocalizationService ? _LocalizationService->Get(key) : key;
}

// Shows the price up to twice: at once from the definition, then again when the store answers.
// Both go through the same closure, so the cost, button and discount are refreshed together.
void OfferPriceInitProcessor::Process() {
    if (!_Group || !_Group->ItemCurrencyDef) return;
    const auto currency = _Group->ItemCurrencyDef;
    // The closure handed to the signal can outlive this processor, so it works on copies of these
    // members and never touches this.
    const engine::Ref<ui::OfferPanel> panel = _OfferPanel;
    const std::function<void()> buy = _Buy;
    // The sale type is part of the localization key and the percent is added after it. Without a
    // localization service, type "Sale" with 30 percent reads "Common/Sale 30%".
    const std::string discount = Localized("Common/" + currency->SaleType.ValueOr(std::string())) + " " +
                                 rt::Format("{0}", currency->SalePercent) + "%";
    const auto show = [panel, buy, currency, discount](const purchases::IAPPriceContainer& price) {
        if (!panel) return;
        if (auto* cost = panel->GetView<CostView>()) cost->set_Text(price.ToString());
        if (auto* button = panel->GetView<OfferBuyButtonView>(); button && button->Button) {
            // The closure can run twice, and without clearing the handlers one tap would then run
            // the purchase twice.
            button->Button->onClick.Clear();
            button->Button->onClick.Add([buy] {
                if (buy) buy();
            });
        }
        auto* shown = panel->GetView<DiscountView>();
        // An empty sale type means no discount. Hiding the discount view is enough, as
        // AddOfferPanelParts hangs both the discount text and the old price under it.
        if (currency->SaleType.ValueOr(std::string()).empty()) {
            if (shown) shown->SetActive(false, kOfferFade);
            return;
        }
        if (shown) shown->SetActive(true, kOfferFade);
        if (auto* text = panel->GetView<DiscountTextView>()) text->set_Text(discount);
        // Worked out from the price being shown and given its currency code, so the old price
        // changes along with the cost when the store answers.
        if (auto* old = panel->GetView<OldPriceView>())
            old->set_Text(purchases::IAPPriceContainer{
                matchnet::ClientDataUtils::GetFakePrice(*currency, price.Price), price.CurrencyCode}
                              .ToString());
    };
    show(purchases::IAPPriceContainer{rt::Decimal(currency->Cost), "USD"});
    // Without a signal bus or a store definition nobody is asked, and the definition's dollar cost
    // stays on the panel.
    if (!_SignalBus || !_Group->ItemIapDef) return;
    _SignalBus->FireSignal(std::make_shared<purchases::PriceRequestSignal>(
        _Group->ItemIapDef->IapId.ValueOr(std::string()),
        [alive = std::weak_ptr<bool>(_Alive), show](const purchases::IAPPriceContainer& price) {
            // The lock fails once the processor is destroyed, and the flag is false once it is
            // disposed. Either way a late answer is dropped instead of overwriting a panel that
            // may show another offer by then. Dispose never renews this flag, so an instance
            // serves one opening.
            if (const auto live = alive.lock(); live && *live) show(price);
        }));
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::OfferPanelDefDataGroup)
FOX_TYPE(fox::menu::OfferRewardItem)
FOX_TYPE(fox::menu::OfferCountView)
FOX_TYPE(fox::menu::DiscountView)
FOX_TYPE(fox::menu::CostView)
FOX_TYPE(fox::menu::DiscountTextView)
FOX_TYPE(fox::menu::OldPriceView)
FOX_TYPE(fox::menu::OfferBuyButtonView)
FOX_TYPE(fox::menu::OfferContentView)
FOX_TYPE(fox::menu::OfferEmptyItemView)
FOX_TYPE(fox::menu::RendererThemeView)
FOX_TYPE(fox::menu::OfferBlackBoxContainer)
