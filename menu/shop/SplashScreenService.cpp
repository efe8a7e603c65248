/*
 * Shows the shop's offers one at a time as splash screens, skipping those already viewed. Load
 * wires the click signals and the shop's update event; an update of the Offers tab refills a
 * queue, and ShowNext takes from its front until it finds an offer to show or hides the panel.
 * Closing a splash moves on to the next one, while accepting it drops the rest of the queue and
 * asks for the offer to be opened. The handlers share the queue and the current item, which
 * ShowNext overwrites.
 */
#include "menu/shop/SplashScreenService.h"

#include "core/logging/ConsoleLog.h"
#include "core/scenes/LoadingScreenHideSignal.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "menu/shop/ShopSignals.h"
#include "shared-logic/modules/shop/ShopModule.h"
#include "ui/signals/ClickSignalSources.h"
#include "ui/signals/ClickSignals.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::menu {

// Builds the panel's picture and its two buttons in code. The Image and Button components are
// added first, so they are already on the object when OnValidate runs on the component beside
// them. The picture is also registered with the panel, where ShowNext looks it up by type.
void AddSplashScreenParts(ui::OfferSplashScreenPanel& panel) {
    auto* picture = engine::GameObject::Create("Picture", panel.transform());
    picture->AddComponent<engine::Image>();
    auto* image = picture->AddComponent<OfferSplashImageView>();
    image->OnValidate();
    panel.AddView(image);
    for (const char* name : {"Accept", "Close"}) {
        auto* button = engine::GameObject::Create(name, panel.transform());
        button->AddComponent<engine::Button>();
        if (std::string(name) == "Accept")
            button->AddComponent<ui::SplashScreenAcceptButton>()->OnValidate();
        else
            button->AddComponent<ui::SplashScreenCloseButton>()->OnValidate();
    }
}

void SplashScreenService::Load() {
    _SignalBus->Subscribe<ui::SplashScreenAcceptClickSignal>(
        [this](const ui::SplashScreenAcceptClickSignal&) { OnAccept(); }, this);
    _SignalBus->Subscribe<ui::SplashScreenCloseClickSignal>(
        [this](const ui::SplashScreenCloseClickSignal&) { OnClose(); }, this);
    // The panel's canvas stays at sorting order 0, set below, until the loading screen hides; a
    // splash may therefore be displayed earlier but is raised only here.
    _SignalBus->Subscribe<core::LoadingScreenHideSignal>(
        [this](const core::LoadingScreenHideSignal&) {
            if (_SplashScreenPanel && _SplashScreenPanel->Canvas)
                _SplashScreenPanel->Canvas->set_sortingOrder(kShownSortingOrder);
        },
        this);
    if (_SharedLogic) _ShopModule = _SharedLogic->GetModule<shared::ShopModule>();
    if (_UIService)
        _SplashScreenPanel =
            engine::Ref<ui::OfferSplashScreenPanel>(_UIService->GetPanel<ui::OfferSplashScreenPanel>());
    if (_SplashScreenPanel && _SplashScreenPanel->Canvas) _SplashScreenPanel->Canvas->set_sortingOrder(0);
    // Needs the panel fetched above. It starts hidden, and nothing is queued until the first
    // update of the Offers tab.
    ShowPanel(false);
    if (_ShopModule && _ShopModule->ShopUpdated)
        _shopUpdated = _ShopModule->ShopUpdated->SubscribeScoped(
            [this](const shared::ShopTabType& tab) { OnShopUpdated(tab); });
}

void SplashScreenService::Unload() {
    _shopUpdated = {};
}

void SplashScreenService::ShowPanel(bool shown) {
    if (_UIService && _SplashScreenPanel) _UIService->DisplayAdditive(_SplashScreenPanel.get(), shown);
}

void SplashScreenService::OnShopUpdated(shared::ShopTabType tab) {
    if (tab != shared::ShopTabType::Offers || !_ShopModule) return;
    // Each update replaces the queue instead of adding to it, so offers that have left the tab are
    // not shown later. A missing or null list leaves it empty, and ShowNext then hides the panel.
    _SplashScreenItems.clear();
    if (const auto* list = _ShopModule->Shop().Tabs().TryGetValue(shared::ShopTabType::Offers);
        list && !list->IsNull())
        for (const auto& item : **list) {
            if (!item) continue;
            const std::string id = item->ItemId.ValueOr(std::string());
            core::ConsoleLog::Log("Got offer: " + id);
            _SplashScreenItems.push_back(SplashScreenItem{item, ui::ViewExtensions::LoadIcon(id)});
        }
    ShowNext();
}

void SplashScreenService::ShowNext() {
    while (!_SplashScreenItems.empty()) {
        _CurrentItem = std::move(_SplashScreenItems.front());
        _SplashScreenItems.pop_front();
        const std::string id = _CurrentItem.OfferId();
        core::ConsoleLog::Log("Try Show splash screen for: <b>" + id + "</b>");
        if (_OfferGlobalService && _OfferGlobalService->SplashIsViewed(id)) {
            core::ConsoleLog::Log("Ooops! Already viewed.");
            continue;
        }
        if (auto* image = _SplashScreenPanel ? _SplashScreenPanel->GetView<OfferSplashImageView>() : nullptr;
            image && image->Image())
            image->Image()->set_sprite(_CurrentItem.Sprite);
        // Recorded when shown, not when closed or accepted, so an offer counts as viewed whatever
        // the player does next. Without the service nothing is skipped or recorded.
        if (_OfferGlobalService) _OfferGlobalService->AddViewedSplash(id);
        ShowPanel(true);
        return;
    }
    ShowPanel(false);
}

void SplashScreenService::OnClose() {
    core::ConsoleLog::Log("On SplashScreenCloseClickSignal");
    // Fired before ShowNext, which replaces the current item and with it the id reported here.
    _SignalBus->FireSignal(SplashOfferShownSignal{_CurrentItem.OfferId(), SplashOfferAction::Close});
    ShowNext();
}

void SplashScreenService::OnAccept() {
    core::ConsoleLog::Log("On SplashScreenAcceptClickSignal");
    // A second accept of the same splash (a double tap) opens nothing more.
    const std::string id = _CurrentItem.OfferId();
    if (id.empty()) return;
    _SignalBus->FireSignal(SplashOfferShownSignal{id, SplashOfferAction::Buy});
    // The queue and current item are cleared and the panel hidden before the offer is asked for,
    // so handlers of that signal find no splash pending. The local id outlives the reset.
    _SplashScreenItems.clear();
    _CurrentItem = {};
    ShowPanel(false);
    _SignalBus->FireSignal(OpenOfferSignal{id});
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::OfferSplashImageView)
FOX_TYPE(fox::menu::SplashScreenService)
