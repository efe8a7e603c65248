/*
 * Opens one offer's panel, builds it and sells the offer, remembering for the run which offers
 * have already been shown. An open request is stored as an action, which runs once the main menu
 * is the current state or a force-release signal arrives. The action sets the current offer and
 * then switches to the offer state, whose enter callback has Init build and run the processors;
 * the exit callback disposes them. The price button leads to Buy, and a completed purchase to
 * Bought, which announces the rewards and leaves the panel. Callbacks that may outlive the service
 * test a shared alive flag first.
 */
#include "menu/shop/OfferService.h"

#include <algorithm>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"
#include "menu/arsenal/models/PreviewPoints.h"
#include "menu/rewards/RewardSignals.h"
#include "menu/rewards/ShopReward.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/modules/shop/ShopModule.h"
#include "shared-logic/signals/BuyShopItemSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "ui/signals/ArsenalSignals.h"

namespace fox::menu {

namespace {

// The offer's definitions read one by one: a game-currency offer has no store definition.
std::shared_ptr<OfferPanelDefDataGroup> OfferGroupOf(const shared::protocol::ItemDefinitionData& defs) {
    auto group = std::make_shared<OfferPanelDefDataGroup>();
    group->ItemDef = defs.Get<shared::protocol::ItemDef>();
    group->ItemShopGroupDef = defs.Get<shared::ItemShopGroupDef>();
    group->ItemPackDef = defs.Get<shared::ItemPackDef>();
    group->ItemCurrencyDef = defs.Get<shared::ItemCurrencyDef>();
    group->ItemIapDef = defs.Get<shared::ItemIapDef>();
    group->ItemShopOfferDef = defs.Get<shared::ItemShopOfferDef>();
    group->ItemVisualNameDef = defs.Get<shared::ItemVisualNameDef>();
    return group;
}

}  // namespace

// Adding an id again changes nothing: "a", "b", "a" leaves "a", "b".
void OfferGlobalService::AddViewedOffer(const std::string& offerId) {
    if (!OfferIsViewed(offerId)) _ViewedOffers.push_back(offerId);
}

bool OfferGlobalService::OfferIsViewed(const std::string& offerId) const {
    return std::find(_ViewedOffers.begin(), _ViewedOffers.end(), offerId) != _ViewedOffers.end();
}

// Kept apart from the viewed offers, so a splash that was shown does not stop the same offer from
// opening by itself.
void OfferGlobalService::AddViewedSplash(const std::string& offerId) {
    if (!SplashIsViewed(offerId)) _ViewedSplashScreens.push_back(offerId);
}

bool OfferGlobalService::SplashIsViewed(const std::string& offerId) const {
    return std::find(_ViewedSplashScreens.begin(), _ViewedSplashScreens.end(), offerId) !=
           _ViewedSplashScreens.end();
}

OfferService::OfferService() = default;
// The body runs before the members are destroyed, so a callback arriving during teardown reads
// false; after that its weak pointer no longer locks.
OfferService::~OfferService() {
    *_Alive = false;
}

void OfferService::Load() {
    if (_UiService) {
        // The panels service keeps its callbacks: those of a service gone do nothing.
        const std::weak_ptr<bool> alive = _Alive;
        // Leaving the panel disposes the processors but keeps them in the list; the next Init
        // clears it.
        _UiService->AddCallbackToState<ui::OfferState>(ui::CallbackType::OnExit, [this, alive] {
            if (const auto live = alive.lock(); live && *live)
                for (auto& processor : _AllProcessors) processor->Dispose();
        });
        // Init reads the id stored by the open action. With no offer chosen yet, entering the
        // state builds nothing.
        _UiService->AddCallbackToState<ui::OfferState>(ui::CallbackType::OnEnter, [this, alive] {
            if (const auto live = alive.lock(); live && *live && !_CurrentOffer.empty()) Init(_CurrentOffer);
        });
        _UiService->AddCallbackToState<ui::MainMenuState>(ui::CallbackType::OnEnter, [this, alive] {
            if (const auto live = alive.lock(); live && *live) ReleaseWaiting();
        });
        _OfferPanel = engine::Ref<ui::OfferPanel>(_UiService->GetPanel<ui::OfferPanel>());
    }
    // Runs a waiting open request even when the main menu is not the current state.
    _SignalBus->Subscribe<ForceReleaseCurrentOfferSignal>(
        [this](const ForceReleaseCurrentOfferSignal&) { ReleaseWaiting(); }, this);
    if (_SharedLogic) {
        _ShopModule = _SharedLogic->GetModule<shared::ShopModule>();
        _InventoryModule = _SharedLogic->GetModule<shared::InventoryModule>();
    }
    _SignalBus->Subscribe<OpenOfferSignal>([this](const OpenOfferSignal& s) { OnOpenOfferSignal(s); }, this);
    auto* content = _OfferPanel ? _OfferPanel->GetView<OfferContentView>() : nullptr;
    // Both card makers take the inventory module, so they must be made after the modules are
    // fetched above.
    _SmallItemViewInitProcess = std::make_unique<OfferSmallItemViewInitProcess>(
        _ResourceLoaderService, content, _InventoryModule, _ClientData, _SignalBus);
    _OfferMediumItemViewInitProcess = std::make_unique<OfferMediumItemViewInitProcess>(
        _ResourceLoaderService, content, _InventoryModule, _ClientData, _SignalBus);
    if (_DefinitionsProvider)
        if (const auto data = _DefinitionsProvider->Data(); data && data->AbilityDefs)
            _AbilityDefs.assign(data->AbilityDefs->begin(), data->AbilityDefs->end());
    if (_ShopModule && _ShopModule->ShopUpdated)
        _shopUpdated = _ShopModule->ShopUpdated->SubscribeScoped(
            [this](const shared::ShopTabType& tab) { OnShopUpdated(tab); });
}

// Ends only the shop subscription. The panel callbacks stay registered and stop acting when the
// service is destroyed.
void OfferService::Unload() {
    _shopUpdated = {};
}

// The action is taken out of the member before it is called, because it changes the panel state
// and a state callback can come back here; it then finds nothing waiting. The explicit null is
// needed since a moved-from std::function may still hold something.
void OfferService::ReleaseWaiting() {
    if (!_OpenOfferAction) return;
    std::function<void()> action = std::move(_OpenOfferAction);
    _OpenOfferAction = nullptr;
    action();
}

// Only one request can wait: if offers A and then B are requested outside the main menu, B
// replaces A and only B opens. In the main menu the request runs at once.
void OfferService::OnOpenOfferSignal(const OpenOfferSignal& signal) {
    _OpenOfferAction = [this, offerId = signal.OfferId] {
        // Set before the state change, as the enter callback passes this id to Init.
        _CurrentOffer = offerId;
        if (_UiService) _UiService->SetStateGeneric<ui::OfferState>();
    };
    if (_UiService && _UiService->IsCurrentState<ui::MainMenuState>()) ReleaseWaiting();
}

// Only the head of the offers list can open by itself, once per run. With the list A, B the first
// update opens A and later ones do nothing; when B becomes the head, it opens in turn. The head
// counts as viewed as soon as it is requested, even if the request is still waiting.
void OfferService::OnShopUpdated(shared::ShopTabType tab) {
    if (tab != shared::ShopTabType::Offers || !_ShopModule) return;
    const auto* list = _ShopModule->Shop().Tabs().TryGetValue(shared::ShopTabType::Offers);
    if (!list || list->IsNull() || (*list)->empty() || !(*list)->front()) return;
    const std::string head = (*list)->front()->ItemId.ValueOr(std::string());
    if (!_OfferGlobalService || _OfferGlobalService->OfferIsViewed(head)) return;
    _SignalBus->FireSignal(OpenOfferSignal{head});
    _OfferGlobalService->AddViewedOffer(head);
}

void OfferService::Init(const std::string& offerId) {
    // Cleared before any check, so a failed build leaves no processors of the previous offer
    // behind.
    _AllProcessors.clear();
    const auto* defs = _ItemsService ? _ItemsService->Definitions().TryGetValue(offerId) : nullptr;
    const auto group = defs && *defs ? OfferGroupOf(**defs) : nullptr;
    // An unknown offer id and an incomplete set of definitions end the same way. The code below
    // and Buy read the pack definition without a null check and rely on this test.
    if (!group || !group->Complete()) {
        core::ConsoleLog::LogError("OfferService: the definitions of offer " + offerId +
                                   " lack its pack, store or offer definition; its panel is not built");
        return;
    }
    // Null entries and entries without a key are skipped, so the header's count can be lower than
    // the pack's: three entries, one of them without a key, give 2.
    std::vector<OfferReward> items;
    if (group->ItemPackDef->Content)
        for (const auto& entry : *group->ItemPackDef->Content)
            if (entry && entry->Key)
                items.push_back(std::make_shared<OfferRewardItem>(*entry->Key, entry->Value));
    _AllProcessors.push_back(
        std::make_unique<OfferItemIconPreviewInitProcessor>(_OfferPanel.get(), _SignalBus));
    _AllProcessors.push_back(std::make_unique<OfferTimerInitProcessor>(
        _ShopModule, group, _OfferPanel.get(), _FrameEventProvider.get(), _SharedTimeContextService));
    _AllProcessors.push_back(std::make_unique<OfferHeaderInitProcessor>(
        _OfferPanel.get(), static_cast<std::int32_t>(items.size()), _LocalizationService, group));
    _AllProcessors.push_back(
        std::make_unique<OfferPriceInitProcessor>(group, _OfferPanel.get(), _LocalizationService, _SignalBus,
                                                  [this, alive = std::weak_ptr<bool>(_Alive), group] {
                                                      if (const auto live = alive.lock(); live && *live)
                                                          Buy(group);
                                                  }));
    // Filled by position, so the values must follow the member order of OfferWidgetInputs.
    const OfferWidgetInputs widgets{
        _CoreContext,
        _SignalBus,
        _UiService,
        _ResourceLoaderService,
        _LocalizationService,
        _SettingsGameService ? _SettingsGameService->GetSettings<matchnet::ItemStatSettings>() : nullptr,
        _AbilityDefs};
    _AllProcessors.push_back(std::make_unique<OfferItemStatsInitProcessor>(_OfferPanel.get(), widgets));
    _AllProcessors.push_back(std::make_unique<OfferItemAbilityInitProcessor>(_OfferPanel.get(), widgets));
    // The two card makers are passed as raw pointers. The service owns them and declares them
    // before the processor list, so they are destroyed after it.
    _AllProcessors.push_back(std::make_unique<OfferContentInitProcessor>(
        _ClientData, _SmallItemViewInitProcess.get(), _OfferMediumItemViewInitProcess.get(), items,
        _SignalBus, _InventoryModule, group, _OfferPanel.get(), _ResourceLoaderService));
    // The menu scene's offer stage, when the scene has one.
    auto* blackBox = engine::Object::FindObjectOfType<OfferBlackBoxContainer>(true);
    auto* stylePoint = engine::Object::FindObjectOfType<OfferStylePrefabPoint>(true);
    // The theme cache belongs to the service and is not cleared by Init, so it carries over from
    // one panel build to the next. Either stage object may be null.
    _AllProcessors.push_back(std::make_unique<OfferThemeInitProcessor>(
        blackBox ? blackBox->gameObject() : nullptr, group, _CachedThemeObjects,
        stylePoint ? stylePoint->transform() : nullptr));
    // Runs in the order of the list. The content processor selects its first card at once, so the
    // icon, stats and ability processors that react to selections have to come before it.
    for (auto& processor : _AllProcessors) processor->Process();
}

// Builds the goods with the same filter as Init. The callbacks hold their own copies of the group
// and items, since the answer may come after this call has returned.
void OfferService::Buy(const std::shared_ptr<OfferPanelDefDataGroup>& group) {
    std::vector<OfferReward> items;
    if (group->ItemPackDef->Content)
        for (const auto& entry : *group->ItemPackDef->Content)
            if (entry && entry->Key)
                items.push_back(std::make_shared<OfferRewardItem>(*entry->Key, entry->Value));
    auto bought = [this, alive = std::weak_ptr<bool>(_Alive), group, items] {
        if (const auto live = alive.lock(); live && *live) Bought(group, items);
    };
    const std::string packId = group->ItemPackDef->Id.ValueOr(std::string());
    // A store offer hands over only the purchase callback; the count and unlock signals below
    // belong to the game-currency path.
    if (group->SoldInStore()) {
        _SignalBus->FireSignal(ui::TryBuyIapRequestSignal{
            packId, group->ItemIapDef->IapId.ValueOr(std::string()), std::move(bought)});
        return;
    }
    // In game currency the wallet charges after the action: the buy, then the pack's goods.
    auto granted = [this, alive = std::weak_ptr<bool>(_Alive), bought, items] {
        // Tested here as well as inside the purchase callback, because the loop below uses the
        // service's signal bus itself.
        if (const auto live = alive.lock(); !live || !*live) return;
        bought();
        for (const auto& item : items) {
            _SignalBus->FireSignal(std::make_shared<shared::ChangeItemCountSharedLogicSignal>(
                rt::Nullable<std::string>(item->Id()), item->Count()));
            _SignalBus->FireSignal(
                std::make_shared<shared::UnlockItemSharedLogicSignal>(rt::Nullable<std::string>(item->Id())));
        }
    };
    const auto& currency = *group->ItemCurrencyDef;
    // The amount sent is the first item's count alone: a pack of 500 of one item and 1 of another
    // sends 500, an empty pack 0.
    _SignalBus->FireSignal(std::make_shared<ui::TryBuyItemSignal>(
        currency.Currency.ValueOr(std::string()), currency.Cost, std::move(granted),
        items.empty() ? 0 : items.front()->Count(), nullptr, false));
}

// Shared end of both payment paths: it reports the buy, announces the rewards, leaves the panel
// state and then signals what is new. The group and items live in the calling callback, not in the
// processors that leaving the panel disposes.
void OfferService::Bought(const std::shared_ptr<OfferPanelDefDataGroup>& group,
                          const std::vector<OfferReward>& items) {
    _SignalBus->FireSignal(std::make_shared<shared::BuyShopItemSharedLogicSignal>(
        shared::ShopTabType::Offers, rt::Nullable<std::string>(group->OfferId())));
    std::vector<std::shared_ptr<shared::IRewardItem>> rewards(items.begin(), items.end());
    _SignalBus->FireSignal(
        RewardReadySignal{std::make_shared<ShopReward>(shared::RewardType::ShopReward, std::move(rewards))});
    if (_UiService) _UiService->RemoveLastState();
    const auto inventory = _ClientData && _ClientData->InventorySharedData
                               ? _ClientData->InventorySharedData->Inventory
                               : nullptr;
    for (const auto& item : items) {
        // Without an inventory the iterator is only a placeholder; the test below checks the
        // inventory first, so it is never compared.
        const auto found =
            inventory ? inventory->ItemsMap.find(item->Id()) : decltype(inventory->ItemsMap.end()){};
        if (inventory && found != inventory->ItemsMap.end() && found->second) {
            const auto groupDef = shared::inventory::GroupDefOf(*found->second);
            // An item without a group definition gets an empty list and so counts as not
            // consumable.
            const auto& parts = groupDef ? groupDef->GroupArray() : std::vector<std::string>{};
            if (std::find(parts.begin(), parts.end(), "Consumable") == parts.end())
                _SignalBus->FireSignal(NewItemForUnlockSignal{item->Id()});
        }
        // Sent for each item, while the signal above needs an inventory entry outside the
        // "Consumable" group. With both items in the inventory, a consumable sends this one alone
        // and a weapon sends both.
        _SignalBus->FireSignal(std::make_shared<NewUpgradeForUnlockSignal>(item->Id()));
    }
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::OfferGlobalService)
FOX_TYPE(fox::menu::OfferService)
