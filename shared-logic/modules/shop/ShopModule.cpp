/*
 * Runs the player's shop by reacting to signals on the rules' bus. Purchases, triggered offers and
 * forced changes alter the shop's queue, history, cooldowns or goods first, and UpdateShopTab then
 * rebuilds the affected tab through a cached constructor and schedules the notice to the screens.
 * Access to the shop goes through EnsureState, so a missing state is replaced by an empty one on
 * first use. The offers observer is created on demand and feeds its choices back through
 * OnOfferTriggered. Times come from the running command, not from a clock read here.
 */
#include "shared-logic/modules/shop/ShopModule.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Format.h"
#include "shared-logic/base/DateTimeUtils.h"
#include "shared-logic/modules/shop/ConstructOfferSignal.h"
#include "shared-logic/modules/shop/OffersObserver.h"
#include "shared-logic/rules/calls/ModuleClassOf.h"
#include "shared-logic/signals/BuyShopItemSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/ForceHideAllOfferSignals.h"
#include "shared-logic/signals/ForceShowOfferSignals.h"
#include "shared-logic/signals/InitShopSharedLogicSignal.h"
#include "shared-logic/signals/UpdateShopTabSharedLogicSignal.h"

namespace fox::shared {

namespace {

template <class E>
std::string NameOf(E value) {
    // A value without a name is written as its number, so logging copes with tab or slot values
    // outside the enum.
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<std::int32_t>(value)) : std::string(name);
}

// An offer's group: the slot type's name with exact case, or its number.
SlotType ParseSlotType(const rt::Nullable<std::string>& group) {
    static const std::string none;
    const std::string& text = group.HasValue() ? *group : none;
    for (const auto& [name, value] : EnumNames<SlotType>::Values)
        if (name == text) return value;
    // The number has to fill the whole text: "12" is accepted, while "12a" stops before the end
    // and throws, as does a null or empty group. The number itself is not checked against the
    // named slots.
    std::int32_t number = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, number);
    if (!text.empty() && ec == std::errc() && ptr == last) return static_cast<SlotType>(number);
    throw std::invalid_argument("Requested value '" + text + "' was not found.");
}

bool ContainsItem(const ItemPackDef& pack, const std::string& itemId) {
    if (pack.Content.IsNull()) return false;
    return std::any_of(pack.Content->begin(), pack.Content->end(),
                       [&itemId](const auto& entry) { return entry && entry->Key == itemId; });
}

std::string ToUpper(std::string text) {
    // Changes ASCII letters only and does not depend on the locale; the bytes of other characters
    // pass through unchanged.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

ShopModule::~ShopModule() = default;

void ShopModule::OnInjected() {
    // Made here and not in the constructor, which is why UpdateShopTab tests the pointer before it
    // schedules.
    ShopUpdated = std::make_unique<ScheduledAction<ShopTabType>>(ScheduledActionCaller());
    if (!_SignalBus) throw std::logic_error("The shop module has no signal bus");
    core::SignalBus& bus = *_SignalBus;
    _links += bus.Subscribe<&ShopModule::BuyItem>(this);
    _links += bus.Subscribe<InitShopSharedLogicSignal, &ShopModule::InitShop>(this);
    _links += bus.SubscribeScoped<UpdateShopTabSharedLogicSignal>(
        [this](const std::shared_ptr<UpdateShopTabSharedLogicSignal>& s) { UpdateShopTab(s->ShopTabType); },
        this);
    _links += bus.Subscribe<&ShopModule::OnOfferTriggered>(this);
    _links += bus.SubscribeScoped<ForceShowOfferSignals>(
        [this](const std::shared_ptr<ForceShowOfferSignals>& s) {
            ForceShowOffer(s->OfferName.ValueOr(std::string()));
        },
        this);
    _links += bus.Subscribe<ForceHideAllOfferSignals, &ShopModule::ForceHideAllOffers>(this);
    // The content of the signal is not looked at: a change of an item count merely makes sure that
    // the observer exists.
    _links += bus.Subscribe<ChangeItemCountSharedLogicSignal, &ShopModule::EnsureObserver>(this);

    if (_ExpressionEvaluator) {
        // The getter lives in the evaluator: it must not keep the experience module alive.
        std::weak_ptr<ExperienceModule> experience = _ExperienceModule;
        _ExpressionEvaluator->AddValueGetters({{"Level", [experience] {
                                                    auto module = experience.lock();
                                                    // Level reads as 0 when the experience module is
                                                    // absent or already gone.
                                                    return ExpressionValue(
                                                        std::int64_t{module ? module->Level() : 0});
                                                }}});
    }
}

// State

std::shared_ptr<ShopModuleState>& ShopModule::EnsureState() {
    // A state without a shop counts as no state and is replaced as a whole, so callers can
    // dereference the shop.
    if (!State || !State->Shop) MakeDefaultState();
    return State;
}

void ShopModule::MakeDefaultState() {
    // An existing shop is kept, so calling this again does not wipe the player's data.
    if (State && State->Shop) return;
    State = std::make_shared<ShopModuleState>();
    State->Shop = std::make_shared<shared::Shop>();
}

rt::Bytes ShopModule::SerializedState() {
    // Writes the state as it stands, without EnsureState, so saving does not create a shop.
    return platform::LZ4MessagePackSerializer::Serialize(State);
}

void ShopModule::SerializedState(const rt::Bytes& value) {
    try {
        // When decoding throws, the assignment does not happen and the previous state stays in
        // use. A decoded state that lacks a shop is accepted here and replaced by the default on
        // the next EnsureState.
        State = platform::LZ4MessagePackSerializer::Deserialize<std::shared_ptr<ShopModuleState>>(value);
    } catch (const std::exception& e) {
        Log("Something wrong with shop because of: {0}", std::string(e.what()));
        // With no shop to keep (the engine is being built), going on would replace the stored shop,
        // its cooldowns and bought offers, by an empty one: the engine refuses the profile instead.
        if (!State) throw;
    }
}

shared::Shop& ShopModule::Shop() {
    return *EnsureState()->Shop;
}

ShopOfferingFactory ShopModule::OfferingFactory() {
    return ShopOfferingFactory(_ShopDefs, _ShopOfferDefs, EnsureState()->Shop);
}

ShopOfferingFactory& ShopModule::TabFactory() {
    const std::shared_ptr<shared::Shop>& shop = EnsureState()->Shop;
    // Loading a state brings in another shop object. Constructors made over the old one would go
    // on reading and changing goods that no longer belong to the state, so the factory is made
    // anew when one of the three pointers differs.
    if (!tabFactory_ || !tabFactory_->Serves(_ShopDefs.get(), _ShopOfferDefs.get(), shop.get()))
        tabFactory_.emplace(_ShopDefs, _ShopOfferDefs, shop);
    return *tabFactory_;
}

std::int64_t ShopModule::CurrentTimestamp() {
    return DateTimeUtils::TotalSeconds(CommandTimestamp());
}

const ItemShopOfferDef& ShopModule::FindOffer(const DefsList<ItemShopOfferDef>* offers,
                                              const std::string& id) {
    // A linear search in which the first match wins. The result refers to the definition held by
    // the list, so it must not outlive that definition.
    if (offers)
        for (const auto& def : *offers)
            if (def && def->Id == id) return *def;
    throw std::invalid_argument("No offer definition " + id);
}

const ItemPackDef& ShopModule::FindPack(const std::string& id) const {
    if (_PackDefs)
        for (const auto& def : *_PackDefs)
            if (def && def->Id == id) return *def;
    throw std::invalid_argument("No pack definition " + id);
}

// Tabs

rt::Nullable<shared::Shop::ItemList> ShopModule::GetShopItems(ShopTabType tabType) {
    // The entry can itself be null, since UpdateShopTab stores null for a tab without constructor.
    // The caller gets null in both cases, but only the missing entry is logged.
    if (const auto* list = Shop().Tabs().TryGetValue(tabType)) return *list;
    Log("Don't have shop items for tab -={0}=-", NameOf(tabType));
    return nullptr;
}

void ShopModule::UpdateShopTab(ShopTabType tabType) {
    // Stays null when the tab has no constructor, and that null then replaces whatever the tab
    // held.
    rt::Nullable<shared::Shop::ItemList> list;
    if (TabOfferingConstructorBase* constructor = TabFactory().GetConstructor(tabType))
        list = constructor->ConstructTabOffer(CommandTimestamp());
    else
        Log("There is no offering ctor for tab type {0}", NameOf(tabType));
    // Set only after the constructor has run, because the constructor may still need the goods
    // currently on the tab. References into the old entry must not be used after this.
    Shop().Tabs().Set(tabType, std::move(list));
    if (ShopUpdated) ShopUpdated->Schedule(tabType);
}

void ShopModule::BuyItem(const BuyShopItemSharedLogicSignal& signal) {
    const std::string itemId = signal.ItemId.ValueOr(std::string());
    const ShopTabType tab = signal.ShopTabType;
    Log("Handle buy item {0} tab {1}", itemId, NameOf(tab));
    const std::int64_t now = CurrentTimestamp();
    shared::Shop& shop = Shop();
    rt::Nullable<shared::Shop::ItemList>& entry = shop.Tabs().at(tab);
    shared::Shop::ItemList& list = entry.Value();
    auto found = std::find_if(list.begin(), list.end(),
                              [&itemId](const auto& item) { return item && item->ItemId == itemId; });
    // A shared reference of its own, so the item outlives its removal from the list below. An item
    // that is not on the tab gets no purchase time, yet the steps for its tab still run.
    std::shared_ptr<ShopItem> item = found == list.end() ? nullptr : *found;
    if (item) item->BuyTimestamp = now;

    if (tab == ShopTabType::Offers) {
        // FindOffer throws for an unknown id, which happens before the list is changed. The offer
        // is marked used even if it was no longer on the tab.
        shop.SetOfferUsed(itemId, now, FindOffer(_ShopOfferDefs.get(), itemId).Cooldown, true);
        // Searched again instead of reusing the earlier iterator, which would be invalid if
        // SetOfferUsed had changed the list.
        if (item) list.erase(std::find(list.begin(), list.end(), item));
        // With the bought offer gone, the rebuild can fill its slot group from the queue.
        UpdateShopTab(ShopTabType::Offers);
    }
    if (tab == ShopTabType::VerticalChests) {
        // Fired before the rebuilds, so changes made by its handlers are in place when both chest
        // tabs are constructed.
        _SignalBus->FireSignal(std::make_shared<ChangeItemCountSharedLogicSignal>(itemId, 1));
        UpdateShopTab(ShopTabType::VerticalChests);
        UpdateShopTab(ShopTabType::Chests);
    }
}

void ShopModule::InitShop() {
    Log("INITIALIZE SHOP MODULE");
    // The next line dereferences the observer, so it has to exist by then.
    EnsureObserver();
    // Runs before the tabs are built: the chosen offers come back through OnOfferTriggered and are
    // queued by the time the loop reaches the Offers tab.
    _OfferObserver->CheckOffers();
    Shop().ClearOfferCooldown(CurrentTimestamp());
    // Daily is not built here; it needs an UpdateShopTab of its own.
    for (ShopTabType tab :
         {ShopTabType::Resources, ShopTabType::Offers, ShopTabType::Chests, ShopTabType::VerticalChests})
        UpdateShopTab(tab);
}

void ShopModule::EnsureObserver() {
    if (_OfferObserver) return;
    // The member is assigned before BuildUp, so a signal that reaches EnsureObserver during the
    // build-up finds the observer and does not create a second one.
    _OfferObserver = std::make_shared<OffersObserver>([this](const std::string& line) { Log(line); });
    if (!Container()) throw std::logic_error("The shop module has no container");
    Container()->BuildUp(_OfferObserver);
}

// Offers

void ShopModule::OnOfferTriggered(const ConstructOfferSignal& signal) {
    // The Logging test here and below spares formatting the message and its names when nothing
    // would be written.
    if (Logging()) Log("On Offer triggered");
    shared::Shop::QueueList& queue = Shop().Queue();
    for (const auto& def : signal.OfferDefs) {
        if (!def) continue;
        const SlotType group = ParseSlotType(def->Group);
        if (Logging())
            Log("Offer {0} triggered! SlotType is: {1}", def->Id.ValueOr(std::string()), NameOf(group));
        const auto sameGroup = [group](const auto& queued) { return queued && queued->Group == group; };
        // With the limit of 3, a group with 2 queued offers passes (2 > 2 is false) and grows to
        // 3. With 3 queued, the oldest leaves first and the group stays at 3. New offers go to the
        // back, so the first match is the oldest.
        if (std::count_if(queue.begin(), queue.end(), sameGroup) > MAX_OFFER_IN_GROUP_QUEUE - 1) {
            auto oldest = std::find_if(queue.begin(), queue.end(), sameGroup);
            if (Logging())
                Log("Got more than max offers. Remove " + (*oldest)->OfferId.ValueOr(std::string()) +
                    " from queue");
            queue.erase(oldest);
        }
        queue.push_back(std::make_shared<OfferQueueItem>(def->Id, def->Lifetime, group));
    }
    // Once after the loop, so the constructor sees all new offers of the signal together and the
    // screens get a single notice.
    UpdateShopTab(ShopTabType::Offers);
}

void ShopModule::ForceShowOffer(const std::string& offerName) {
    shared::Shop::QueueList& queue = Shop().Queue();
    // "all" is recognised in any case, while an offer id must match exactly. Forced offers skip
    // the observer's checks and the limit per group, so a group's queue can grow beyond 3 here.
    if (ToUpper(offerName) == "ALL") {
        if (_ShopOfferDefs)
            for (const auto& def : *_ShopOfferDefs)
                if (def)
                    queue.push_back(
                        std::make_shared<OfferQueueItem>(def->Id, def->Lifetime, ParseSlotType(def->Group)));
    } else {
        const ItemShopOfferDef* def = nullptr;
        if (_ShopOfferDefs)
            for (const auto& candidate : *_ShopOfferDefs)
                if (candidate && candidate->Id == offerName) {
                    def = candidate.get();
                    break;
                }
        // An unknown name changes nothing and does not rebuild the tab.
        if (!def) return;
        queue.push_back(std::make_shared<OfferQueueItem>(def->Id, def->Lifetime, ParseSlotType(def->Group)));
    }
    UpdateShopTab(ShopTabType::Offers);
}

void ShopModule::ForceHideAllOffers() {
    shared::Shop& shop = Shop();
    // The tab must already hold a list. It is emptied before the rebuild, so that no shown offer
    // is left whose expiry could start a new cooldown.
    shop.Tabs().at(ShopTabType::Offers).Value().clear();
    shop.Cooldowns().clear();
    // Has to be empty before the rebuild, which would otherwise put queued offers straight back on
    // the tab.
    shop.Queue().clear();
    // Forgetting the purchases lets offers that are not repeatable be chosen again.
    shop.History().clear();
    UpdateShopTab(ShopTabType::Offers);
}

void ShopModule::ClearOffers(const std::string& signalItemId) {
    Log("Cleaer offers " + signalItemId);
    shared::Shop& shop = Shop();
    const std::int64_t now = CurrentTimestamp();
    // An offer whose pack holds the item counts as bought. The lists are filtered into copies, so a
    // missing definition, which ends the command, leaves them whole.
    const auto withdraw = [&](const std::string& id) {
        if (!ContainsItem(FindPack(id), signalItemId)) return false;
        Log("Set offer used for " + id);
        shop.SetOfferUsed(id, now, FindOffer(_ShopOfferDefs.get(), id).Cooldown, true);
        return true;
    };
    // Before the Offers tab was ever built there is nothing shown to withdraw.
    if (auto* entry = shop.Tabs().TryGetValue(ShopTabType::Offers); entry && !entry->IsNull()) {
        shared::Shop::ItemList kept;
        for (const auto& item : **entry) {
            if (item) {
                Log("Check ShopTabs that we need to remove (needRemove): " + signalItemId +
                    " because packDef content contains it");
                if (withdraw(item->ItemId.ValueOr(std::string()))) continue;
            }
            // Offers whose pack lacks the item are kept in their order, and so are null entries.
            kept.push_back(item);
        }
        **entry = std::move(kept);
    }
    shared::Shop::QueueList keptQueue;
    for (const auto& queued : shop.Queue()) {
        if (queued) {
            Log("Check OffersQueue that we need to remove (needRemove): " + signalItemId +
                " because packDef content contains it");
            // A queued offer counts as bought too, although it was not on show, so the observer
            // does not pick it again while its cooldown or history entry bars it.
            if (withdraw(queued->OfferId.ValueOr(std::string()))) continue;
        }
        keptQueue.push_back(queued);
    }
    shop.Queue() = std::move(keptQueue);
    // Runs even when nothing was withdrawn, so the screens are notified in that case too.
    UpdateShopTab(ShopTabType::Offers);
}

// Explicit instantiation: the function is emitted in this translation unit, so others can link to
// it.
template const rt::Type& calls::ModuleClass<ShopModule>();

}  // namespace fox::shared

FOX_TYPE(fox::shared::ShopModule)
