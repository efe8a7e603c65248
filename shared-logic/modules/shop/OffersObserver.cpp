/*
 * Links offer triggers to the signals they wait for and turns an arriving signal into a choice of
 * offers. While the triggers are evaluated, each subscription signal adds a controller to a map
 * keyed by signal class; one handler per class is subscribed afterwards. A signal then passes
 * through Update, which keeps the controllers it triggers, and ChooseOffers, which filters them
 * against the shop's tab, history and cooldowns and the player's inventory. What remains leaves as
 * one signal fired while the working lists are still borrowed, so handlers may cause further
 * signals.
 */
#include "shared-logic/modules/shop/OffersObserver.h"

#include <algorithm>
#include <stdexcept>

#include "shared-logic/base/DateTimeUtils.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemConsumeDef.h"
#include "shared-logic/modules/shop/ConstructOfferSignal.h"
#include "shared-logic/modules/shop/OfferSubscriptionSignal.h"
#include "shared-logic/modules/shop/triggers/ChangeItemCountSubs.h"
#include "shared-logic/modules/shop/triggers/GetGainedValueFunc.h"
#include "shared-logic/modules/shop/triggers/GetItemCountFunc.h"
#include "shared-logic/modules/shop/triggers/LevelUpSubs.h"
#include "shared-logic/modules/shop/triggers/NotEnoughCurrencySubs.h"

namespace fox::shared {

namespace {

// A scratch list, or a list of its own while the scratch list is in use further up.
class Borrowed {
public:
    template <class Scratch>
    explicit Borrowed(Scratch& scratch) : busy_(scratch.busy ? nullptr : &scratch.busy) {
        if (busy_) {
            *busy_ = true;
            list_ = &scratch.list;
        } else {
            list_ = &own_;
        }
    }
    // A copy would clear the list and release the busy flag a second time, while the first
    // borrower still works on it.
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;
    ~Borrowed() {
        // Clearing drops the references to the controllers but keeps the vector's capacity for the
        // next borrower. It must come before the flag is released.
        list_->clear();
        if (busy_) *busy_ = false;
    }
    OffersObserver::Controllers& operator*() { return *list_; }
    OffersObserver::Controllers* operator->() { return list_; }

private:
    bool* busy_;
    OffersObserver::Controllers own_;
    OffersObserver::Controllers* list_;
};

}  // namespace

OffersObserver::~OffersObserver() = default;

void OffersObserver::OnInjected() {
    if (!_SignalBus) throw std::logic_error("The offers observer has no signal bus");
    // Subscribed before any trigger is evaluated, because FillOfferMap has to hear the
    // subscription signals raised by that evaluation.
    _links += _SignalBus->Subscribe<&OffersObserver::FillOfferMap>(this);

    subscribables = {std::make_shared<ChangeItemCountSubs>(_SignalBus),
                     std::make_shared<LevelUpSubs>(_SignalBus),
                     std::make_shared<NotEnoughCurrencySubs>(_SignalBus)};
    IExecutableFunction::InventorySource inventory;
    // The function objects hold the module weakly, so they do not keep it alive; once it is gone
    // the source yields null.
    if (_InventoryModule)
        inventory = [module = std::weak_ptr<InventoryModule>(
                         _InventoryModule)]() -> std::shared_ptr<shared::protocol::Inventory> {
            auto m = module.lock();
            return m ? m->Inventory() : nullptr;
        };
    executabales = {std::make_shared<GetItemCountFunc>(inventory),
                    std::make_shared<GetGainedValueFunc>(inventory)};

    if (_ItemShopOfferDef && _ExpressionEvaluator) {
        for (const auto& def : *_ItemShopOfferDef) {
            if (!def) continue;
            // FillOfferMap reads the offer from here, since the subscription signal carries no
            // offer. It has to be set before the trigger is evaluated.
            _TempOffer = def;
            (void)_ExpressionEvaluator->UseFunc(def->Trigger.ValueOr(std::string()), subscribables);
        }
    }
    // From here on FillOfferMap ignores subscription signals. The map is complete, and
    // SubscribeUpdates walks it once, so a class added later would get no handler.
    _TempOffer = nullptr;
    SubscribeUpdates(_SignalBus);
}

void OffersObserver::FillOfferMap(const OfferSubscriptionSignal& signal) {
    // Only the triggers being registered subscribe offers.
    if (!_TempOffer || !signal.SubsType) return;
    // The pack shares the offer's id. Without a match it stays null, which is accepted here but
    // makes HasUnlockedItemOf throw once the offer gets that far.
    std::shared_ptr<ItemPackDef> pack;
    if (_ItemPackDef) {
        auto it = std::find_if(_ItemPackDef->begin(), _ItemPackDef->end(),
                               [this](const auto& p) { return p && p->Id == _TempOffer->Id; });
        if (it != _ItemPackDef->end()) pack = *it;
    }
    // Each subscription signal adds its own controller, so a trigger that raises two of them puts
    // its offer into the map twice, with separate check methods and arguments.
    _OfferMap[signal.SubsType].push_back(std::make_shared<OfferModelController>(
        _TempOffer, std::move(pack), _ExpressionEvaluator, executabales, signal.CheckMethod, signal.Args));
}

void OffersObserver::SubscribeUpdates(const std::shared_ptr<core::SignalBus>& bus) {
    for (const auto& entry : _OfferMap)
        _links += bus->SubscribeDynamicScoped([this](const core::ObjectPtr& signal) { Update(signal); },
                                              *entry.first, this);
}

void OffersObserver::CheckOffers() {
    // The choice is made per signal class: two offers of one group waiting for different classes
    // do not compete here, and both can be handed on.
    for (const auto& entry : _OfferMap) ChooseOffers(entry.second);
}

void OffersObserver::Update(const core::ObjectPtr& signal) {
    if (!signal) return;
    auto registered = _OfferMap.find(&signal->GetType());
    if (registered == _OfferMap.end()) return;
    Borrowed triggered(triggered_);
    for (const std::shared_ptr<OfferModelController>& controller : registered->second)
        if (controller->IsTriggered(signal)) triggered->push_back(controller);
    ChooseOffers(*triggered);
}

bool OffersObserver::HasUnlockedItemOf(const OfferModelController& offer) const {
    const auto& pack = offer.PackDef();
    if (!pack) throw std::runtime_error("The offer " + offer.OfferId() + " has no pack definition");
    if (pack->Content.IsNull() || !_InventoryModule) return false;
    const auto& items = _InventoryModule->Inventory()->ItemsMap;
    for (const auto& entry : *pack->Content) {
        if (!entry) continue;
        static const std::string noKey;
        auto it = items.find(entry->Key.IsNull() ? noKey : *entry->Key);
        if (it == items.end() || !it->second) continue;
        const shared::protocol::Item& item = *it->second;
        auto wrapped = item.GetData<shared::protocol::WrappedDefinitionsData>();
        // A consumable does not count as owned even when it is unlocked, so a pack holding it
        // stays worth buying.
        if (wrapped && wrapped->Get<ItemConsumeDef>()) continue;
        auto unlock = item.GetData<shared::protocol::UnlockData>();
        if (unlock && unlock->IsUnlocked) return true;
    }
    return false;
}

void OffersObserver::ChooseOffers(const Controllers& offers) {
    std::shared_ptr<ShopModule> shopModule = _ShopModule.lock();
    if (!shopModule) return;
    Borrowed borrowed(candidates_);
    Controllers& candidates = *borrowed;
    for (const auto& offer : offers)
        if (offer && offer->IsOfferAvailable()) candidates.push_back(offer);

    shared::Shop& shop = shopModule->Shop();
    // Done before the cooldowns are read below, so the filter works on the list as this call
    // leaves it.
    shop.ClearOfferCooldown(shopModule->CurrentTimestamp());

    // Stays null while the Offers tab has no entry or a null list; then no offer counts as shown.
    const Shop::ItemList* shown = nullptr;
    if (const auto* list = shop.Tabs().TryGetValue(ShopTabType::Offers); list && !list->IsNull())
        shown = &**list;
    std::erase_if(candidates, [&](const std::shared_ptr<OfferModelController>& offer) {
        const std::string& id = offer->OfferId();
        if (shown && std::any_of(shown->begin(), shown->end(),
                                 [&id](const auto& item) { return item && item->ItemId == id; }))
            return true;
        const auto& history = shop.History();
        // The history bars only offers that are not repeatable. A repeatable one that was bought
        // is still held back by its cooldown below.
        if (!offer->OfferDef()->Repeatable && std::find(history.begin(), history.end(), id) != history.end())
            return true;
        const auto& cooldowns = shop.Cooldowns();
        if (std::any_of(cooldowns.begin(), cooldowns.end(),
                        [&id](const auto& cooldown) { return cooldown && cooldown->OfferId == id; }))
            return true;
        // Checked last, so the pack definition is needed only for offers that passed every other
        // test.
        return HasUnlockedItemOf(*offer);
    });
    // Without candidates no signal is fired, so the shop's queue and Offers tab stay untouched.
    if (candidates.empty()) return;

    // Per group, in order of first appearance: the lowest priority, the first of equals.
    Borrowed borrowedBest(best_);
    Controllers& best = *borrowedBest;
    for (const auto& offer : candidates) {
        // With priorities 5, 2 and 2 in one group, the first offer enters, the second replaces it
        // in place because 2 < 5, and the third is dropped because 2 < 2 is false.
        auto same = std::find_if(best.begin(), best.end(),
                                 [&offer](const auto& chosen) { return chosen->Group() == offer->Group(); });
        if (same == best.end())
            best.push_back(offer);
        else if (offer->Priority() < (*same)->Priority())
            *same = offer;
    }
    std::vector<std::shared_ptr<ItemShopOfferDef>> chosen;
    chosen.reserve(best.size());
    for (const auto& offer : best) chosen.push_back(offer->OfferDef());
    _SignalBus->FireSignal(std::make_shared<ConstructOfferSignal>(std::move(chosen)));
}

}  // namespace fox::shared

FOX_TYPE(fox::shared::OffersObserver)
