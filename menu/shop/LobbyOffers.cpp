/*
 * Fills the lobby's strip of shop offers and keeps it in step with the shop. Loading finds the
 * strip's view and subscribes to shop updates; an update of the Offers tab then stops the running
 * coroutines and rebuilds the strip from the shop's list. For an offer, a widget is cloned from an
 * inactive template, filled from the item definitions, given a countdown and a delayed play
 * trigger, and put on the strip. Widgets and coroutines are tracked in separate places, the view
 * and the service, so a rebuild or an unload has to clear both. A click on a widget leaves as two
 * signals on the bus.
 */
#include "menu/shop/LobbyOffers.h"

#include <utility>

#include "core/helpers/Utils.h"
#include "core/logging/ConsoleLog.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "menu/shop/ShopSignals.h"
#include "menu/shop/ShopViews.h"
#include "runtime/Format.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemPackDef.h"
#include "shared-logic/definitions/records/ItemShopGroupDef.h"
#include "shared-logic/definitions/records/ItemShopOfferDef.h"
#include "shared-logic/definitions/records/ItemVisualNameDef.h"
#include "shared-logic/modules/shop/ShopModule.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::menu {

namespace {

// Without a localization service the key itself is returned, so a label shows its prefixed key
// instead of staying blank.
std::string LobbyLocalized(core::ILocalization* localization, const std::string& key) {
    return localization ? localization->Get(key) : key;
}

}  // namespace

// Hides all the masked pictures and sets texts, click action and style. SetSprite has to come
// after this call, since it is what turns a picture on again; in the reverse order the chosen
// picture would be hidden. Parts the widget lacks are skipped one by one.
void OffersWidgetView::Init(const ui::OfferLobbyWidgetStyleData* style, const std::string& /*itemGroup*/,
                            const std::string& nameKey, const std::string& bonusKey,
                            const std::string& bonusSuffix, std::int32_t itemCount,
                            std::function<void()> clickAction, core::ILocalization* localization) {
    for (const MaskedImage& masked : _MaskedImages)
        if (masked.Image && masked.Image->gameObject()) masked.Image->gameObject()->SetActive(false);
    if (_ItemsCount) _ItemsCount->set_Text(std::to_string(itemCount));
    // The bonus is the localized sale type, a space and the suffix, so a sale percent of 30 ends
    // the label with " 30%".
    if (_RuntimeLocalizedBonusText)
        _RuntimeLocalizedBonusText->set_Text(LobbyLocalized(localization, kBonusPrefix + bonusKey) + " " +
                                             bonusSuffix);
    if (_RuntimeLocalizedNameText)
        _RuntimeLocalizedNameText->set_Text(LobbyLocalized(localization, kNamePrefix + nameKey));
    if (_Button) {
        // Earlier listeners go first, so a second Init replaces the click action instead of adding
        // another to it.
        _Button->onClick.Clear();
        _Button->onClick.Add([clickAction = std::move(clickAction)] {
            if (clickAction) clickAction();
        });
    }
    stylesDataView.SetData(style);
}

// Shows the picture whose groups contain the item's group and gives it the sprite. Without a
// match, the first picture with an empty group list serves as the fallback. With pictures for
// {Weapon}, {Equipment} and {}, "Equipment" takes the second, while an unknown or empty group
// takes the third.
void OffersWidgetView::SetSprite(engine::Sprite* sprite, const std::string& itemGroup) {
    if (!_HasMaskedImages) {
        core::ConsoleLog::LogError("_MaskedImages is null!");
        return;
    }
    MaskedImage* chosen = nullptr;
    for (MaskedImage& masked : _MaskedImages) {
        const bool serves =
            std::find(masked.Groups.begin(), masked.Groups.end(), itemGroup) != masked.Groups.end();
        // The pictures that don't match are switched off in the same pass, so a repeated call
        // leaves no earlier choice visible.
        if (masked.Image && masked.Image->gameObject()) masked.Image->gameObject()->SetActive(serves);
        if (serves) chosen = &masked;
    }
    if (!chosen)
        for (MaskedImage& masked : _MaskedImages)
            if (masked.Groups.empty()) {
                if (masked.Image && masked.Image->gameObject()) masked.Image->gameObject()->SetActive(true);
                chosen = &masked;
                break;
            }
    if (chosen && chosen->Image) chosen->Image->set_sprite(sprite);
}

void OffersWidgetView::SetTimer(const std::string& text) {
    if (_TimerTextView) _TimerTextView->set_Text(text);
}

void OffersWidgetView::OnDestroy() {
    if (_Button) _Button->onClick.Clear();
}

// Passes the references held here through the remap, after the base class has done its own. A new
// reference field needs a line here as well, including one inside the masked pictures or the style
// view.
void OffersWidgetView::RemapReferences(const engine::ObjectRemap& remap) {
    core::ViewsContainer::RemapReferences(remap);
    remap(_Animator);
    remap(_RuntimeLocalizedNameText);
    remap(_RuntimeLocalizedBonusText);
    remap(_ItemsCount);
    for (MaskedImage& masked : _MaskedImages) remap(masked.Image);
    remap(_Button);
    remap(_TimerTextView);
    remap(stylesDataView.CircleImage);
    remap(stylesDataView.CircleGradient);
    remap(stylesDataView.BackgroundHorizontalLineGradient);
    remap(stylesDataView.StyleBackground);
    remap(stylesDataView.ItemsCountAreaImage);
    remap(stylesDataView.LabelText);
}

void LobbyOffersWidgetView::Clear() {
    for (auto& widget : _ActualWidgetViews)
        if (widget && widget->gameObject()) {
            // Off the strip at once: the destruction itself waits for the frame's end.
            widget->transform()->SetParent(nullptr, false);
            engine::Object::Destroy(widget->gameObject());
        }
    // The list is emptied together with the objects, so a later Clear does not destroy the same
    // widgets again.
    _ActualWidgetViews.clear();
}

// Takes the widget into the list that Clear destroys from and places it before its siblings.
// Adding A, B and C therefore gives the child order C, B, A, while the list keeps A, B, C.
void LobbyOffersWidgetView::Add(OffersWidgetView* widget) {
    if (!widget) return;
    _ActualWidgetViews.emplace_back(widget);
    widget->transform()->SetParent(_ContentTransform.get(), false);
    widget->transform()->SetAsFirstSibling();
    // The parent is set without keeping the world position, and the scale is then forced to 1
    // whatever the widget brought with it.
    widget->transform()->set_localScale(engine::Vector3(1, 1, 1));
}

void LobbyOffersWidgetView::RemapReferences(const engine::ObjectRemap& remap) {
    core::View::RemapReferences(remap);
    remap(_ContentTransform);
    remap(_WidgetTemplate);
    for (auto& widget : _ActualWidgetViews) remap(widget);
}

// OfferTimer reads this service's clock after each wait, so its coroutines must be stopped before
// the service is gone.
LobbyOffersUiService::~LobbyOffersUiService() {
    StopTimers();
}

void LobbyOffersUiService::Load() {
    // Priority settings that are already set are kept; the label settings below are fetched again
    // on each Load.
    if (!_OfferPrioritySettings)
        _OfferPrioritySettings = SettingsGameService
                                     ? SettingsGameService->GetSettings<OfferPrioritySettings>()
                                     : std::make_shared<OfferPrioritySettings>();
    _Settings = SettingsGameService ? SettingsGameService->GetSettings<LobbyOffersLabelsKeysSettings>()
                                    : std::make_shared<LobbyOffersLabelsKeysSettings>();
    // The settings service may hand back null, in which case the defaults apply.
    if (!_Settings) _Settings = std::make_shared<LobbyOffersLabelsKeysSettings>();
    if (auto* lobby = _UiService ? _UiService->GetPanel<ui::LobbyPanel>() : nullptr)
        _View = engine::Ref<LobbyOffersWidgetView>(lobby->GetView<LobbyOffersWidgetView>());
    if (_SharedLogic) _ShopModule = _SharedLogic->GetModule<shared::ShopModule>();
    // Load itself draws nothing: the strip is filled on the next update of the Offers tab. The
    // callback captures this object, so Unload drops the subscription.
    if (_ShopModule && _ShopModule->ShopUpdated)
        _shopUpdated = _ShopModule->ShopUpdated->SubscribeScoped(
            [this](const shared::ShopTabType& tab) { OnShopUpdated(tab); });
}

void LobbyOffersUiService::Unload() {
    StopTimers();
    _shopUpdated = {};
    if (_View) _View->Clear();
}

// Stops the coroutines still running and forgets all the handles. The lists are emptied even
// without an executor, so a second call finds nothing to do.
void LobbyOffersUiService::StopTimers() {
    if (_RoutineExecutor) {
        for (const auto& timer : _OfferTimers)
            if (timer.running()) _RoutineExecutor->StopCoroutine(timer);
        for (const auto& play : _Plays)
            if (play.running()) _RoutineExecutor->StopCoroutine(play);
    }
    _OfferTimers.clear();
    _Plays.clear();
}

void LobbyOffersUiService::OnShopUpdated(shared::ShopTabType tab) {
    if (tab != shared::ShopTabType::Offers) return;
    // Process appends to the coroutine lists and does not stop old entries, so they have to be
    // stopped before it replaces the widgets.
    StopTimers();
    Process();
}

// Falls back to the engine's UTC clock when there is no shared time service, so a label can still
// get its first text.
std::string LobbyOffersUiService::TimeLeft(const rt::DateTime& expiry) {
    const rt::DateTime now = _SharedTimeContextService
                                 ? _SharedTimeContextService->UtcNow()
                                 : rt::DateTime(engine::Time::UtcNowTicks(), rt::DateTimeKind::Utc);
    return core::Utils::GetColouredFormattedTimeHHMMSS(expiry - now, kTimerZero);
}

// Rewrites the label about once a second until the expiry. The widget is tested again after each
// wait because a rebuild may have destroyed it meanwhile. Without the shared time service the loop
// ends at once and the label keeps the text Process gave it.
engine::Coroutine LobbyOffersUiService::OfferTimer(engine::Ref<OffersWidgetView> widget,
                                                   rt::DateTime expiry) {
    while (widget && _SharedTimeContextService && _SharedTimeContextService->UtcNow() < expiry) {
        widget->SetTimer(TimeLeft(expiry));
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
}

engine::Coroutine LobbyOffersUiService::PlayLater(engine::Ref<OffersWidgetView> widget, float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    if (widget && widget->Animator()) widget->Animator()->SetTrigger(OffersWidgetView::kPlayTrigger);
}

void LobbyOffersUiService::Process() {
    if (!_View) return;
    _View->Clear();
    const auto* list =
        _ShopModule ? _ShopModule->Shop().Tabs().TryGetValue(shared::ShopTabType::Offers) : nullptr;
    if (!list || list->IsNull()) return;
    // A copy of the list, so ordering it leaves the shop's own list as it was.
    auto offers = **list;
    if (_OfferPrioritySettings) _OfferPrioritySettings->Order(offers);
    const float delay = _Settings ? _Settings->AnimationDelay : 1.5f;
    std::int32_t index = 0;
    for (const auto& offer : offers) {
        if (!offer) continue;
        const std::string id = offer->ItemId.ValueOr(std::string());
        engine::Sprite* icon = ui::ViewExtensions::LoadIcon(id);
        OffersWidgetView* widget = nullptr;
        if (auto* templ = _View->WidgetTemplate(); templ && templ->gameObject())
            widget = engine::Object::Instantiate(templ->gameObject())->GetComponent<OffersWidgetView>();
        if (!widget) {
            core::ConsoleLog::LogError("LobbyOffersUiService: no widget template for offer " + id);
            // The same template serves the whole strip, so a failure here ends the build instead
            // of going on to the next offer.
            return;
        }
        // The template is kept inactive, so its clone has to be switched on.
        if (widget->gameObject()) widget->gameObject()->SetActive(true);
        // An offer without a definition is still shown: the lookups below then give null, and the
        // widget gets empty keys, a count of 0 and its timer.
        const auto* defs = _ItemsService ? _ItemsService->Definitions().TryGetValue(id) : nullptr;
        const auto data = defs ? *defs : nullptr;
        const auto pack = data ? data->Get<shared::ItemPackDef>() : nullptr;
        const auto offerDef = data ? data->Get<shared::ItemShopOfferDef>() : nullptr;
        const auto currency = data ? data->Get<shared::ItemCurrencyDef>() : nullptr;
        const auto shopGroup = data ? data->Get<shared::ItemShopGroupDef>() : nullptr;
        const auto visualName = data ? data->Get<shared::ItemVisualNameDef>() : nullptr;
        std::string itemGroup;
        const std::string firstItem =
            pack && pack->Content && !pack->Content->empty() && pack->Content->front()
                ? pack->Content->front()->Key.ValueOr(std::string())
                : std::string();
        // The picture group comes from the first item of the pack, not from the offer: that item's
        // definition is looked up and its first group taken. If a link in this chain is missing,
        // the group stays empty and SetSprite uses its fallback picture.
        if (const auto* itemDefs = _ItemsService && !firstItem.empty()
                                       ? _ItemsService->Definitions().TryGetValue(firstItem)
                                       : nullptr;
            itemDefs && *itemDefs)
            if (const auto group = (*itemDefs)->Get<shared::ItemGroupDef>();
                group && !group->GroupArray().empty())
                itemGroup = group->GroupArray().front();
        // Counts the entries of the pack, not their quantities: three entries show as 3 however
        // many units they grant.
        const std::int32_t count =
            pack && pack->Content ? static_cast<std::int32_t>(pack->Content->size()) : 0;
        const std::string theme = offerDef ? offerDef->Theme.ValueOr(std::string()) : std::string();
        const auto* config = engine::Resources::Load<OfferConfig>(OfferConfig::ResourceFolder + theme);
        // The click callback lives as long as the button, so it holds the bus weakly; once the bus
        // is gone, a click does nothing.
        std::weak_ptr<core::SignalBus> bus = _SignalBus;
        widget->Init(
            config ? &config->OfferLobbyWidgetStyleData : nullptr, itemGroup,
            visualName ? visualName->Name.ValueOr(std::string()) : std::string(),
            currency ? currency->SaleType.ValueOr(std::string()) : std::string(),
            currency ? rt::Format("{0}%", currency->SalePercent) : std::string(), count,
            [bus, id, offer] {
                if (const auto signals = bus.lock()) {
                    signals->FireSignal(OpenOfferSignal{id});
                    signals->FireSignal(OfferWidgetClickSignal{offer});
                }
            },
            _LocalizationService.get());
        (void)icon;
        // No 3D icon renderer stands in the menu yet: the shop group's preview picture at once.
        widget->SetSprite(
            ui::ViewExtensions::LoadIcon(shopGroup ? shopGroup->PreviewPicturePath.ValueOr(std::string())
                                                   : std::string()),
            itemGroup);
        // Set here so that the label has a text before the coroutine first writes to it.
        widget->SetTimer(TimeLeft(offer->ExpiredTime()));
        engine::Ref<OffersWidgetView> ref(widget);
        if (_RoutineExecutor) {
            _OfferTimers.push_back(_RoutineExecutor->StartCoroutine(OfferTimer(ref, offer->ExpiredTime())));
            _Plays.push_back(
                _RoutineExecutor->StartCoroutine(PlayLater(ref, delay * static_cast<float>(index))));
        }
        _View->Add(widget);
        // Counts widgets, not list entries, so a null offer leaves no gap in the play delays. With
        // a delay of 1.5 the widgets are triggered after 0, 1.5 and 3 seconds.
        ++index;
    }
}

// Builds the strip in code under the given parent: a content node for the live widgets and, beside
// it, the template they are cloned from. Since the template is outside the view's widget list,
// Clear leaves it alone. The returned pointer is to a component of the new scene object.
LobbyOffersWidgetView* AddLobbyOffersStrip(engine::GameObject& parent) {
    auto* strip =
        engine::GameObject::Create("LobbyOffers", parent.transform())->AddComponent<LobbyOffersWidgetView>();
    strip->_ContentTransform = engine::Ref<engine::Transform>(
        engine::GameObject::Create("Content", strip->transform())->transform());
    auto* templ =
        engine::GameObject::Create("OfferWidget", strip->transform())->AddComponent<OffersWidgetView>();
    const auto text = [templ](const char* name) {
        auto* view =
            engine::GameObject::Create(name, templ->transform())->AddComponent<ui::StandardTextView>();
        view->_Text = engine::Ref<engine::Text>(view->gameObject()->AddComponent<engine::Text>());
        return engine::Ref<ui::StandardTextView>(view);
    };
    templ->_RuntimeLocalizedNameText = text("Name");
    templ->_RuntimeLocalizedBonusText = text("Bonus");
    templ->_ItemsCount = text("ItemsCount");
    templ->_TimerTextView = text("Timer");
    auto* animator = templ->gameObject()->AddComponent<engine::Animator>();
    animator->AddParameter(OffersWidgetView::kPlayTrigger, engine::AnimatorControllerParameterType::Trigger);
    templ->_Animator = engine::Ref<engine::Animator>(animator);
    templ->_Button = engine::Ref<engine::Button>(templ->gameObject()->AddComponent<engine::Button>());
    // The empty name yields a picture with no groups, which is the fallback SetSprite looks for.
    // Without it, an item of another group would show no picture.
    for (const char* group : {"Weapon", "Equipment", ""}) {
        auto* image = engine::GameObject::Create(std::string("Picture") + group, templ->transform())
                          ->AddComponent<engine::Image>();
        templ->_MaskedImages.push_back(
            MaskedImage{*group ? std::vector<std::string>{group} : std::vector<std::string>{},
                        engine::Ref<engine::Image>(image)});
    }
    // Keeps the template itself out of sight; Process activates the clones.
    templ->gameObject()->SetActive(false);
    strip->_WidgetTemplate = engine::Ref<OffersWidgetView>(templ);
    return strip;
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::LobbyOffersLabelsKeysSettings)
FOX_TYPE(fox::menu::OffersWidgetView)
FOX_TYPE(fox::menu::LobbyOffersWidgetView)
FOX_TYPE(fox::menu::LobbyOffersUiService)
