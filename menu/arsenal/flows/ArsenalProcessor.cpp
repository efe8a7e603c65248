#include "menu/arsenal/flows/ArsenalProcessor.h"

#include <utility>

#include "engine/log/Debug.h"
#include "match-network/protocol/definitions/ItemStateExtension.h"
#include "runtime/Format.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/definitions/records/ItemIapDef.h"
#include "shared-logic/definitions/records/ItemMaxLevelDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"

namespace fox::menu {

namespace {

// CurrencySourceSpent of the spend records.
constexpr std::int32_t SpentOnUnlock = 3;

bool Unlocked(const shared::protocol::Item& item) {
    auto unlock = item.GetData<shared::protocol::UnlockData>();
    return unlock && unlock->IsUnlocked;
}

std::string NameOf(const shared::protocol::Item& item) {
    auto name = shared::inventory::DefinitionOf<shared::ItemNameDef>(item);
    return name ? name->Name.ValueOr(std::string()) : std::string();
}

}  // namespace

std::shared_ptr<shared::protocol::EquipmentData> ArsenalProcessor::SelectedSetOf(
    const matchnet::ClientContextDataGroup& clientData) {
    auto set = clientData.SelectedEquipmentSharedData
                   ? clientData.SelectedEquipmentSharedData->EquipmentItemDataGroup()
                   : nullptr;
    return set ? set->EquipmentData : nullptr;
}

ArsenalProcessor::ArsenalProcessor(IEquipmentStateDataController& equipmentStateDataController,
                                   std::shared_ptr<matchnet::ClientContextDataGroup> clientData,
                                   std::shared_ptr<core::SignalBus> signalBus,
                                   std::shared_ptr<IAPService> iapService)
    : _IAPService(std::move(iapService)),
      ClientData(std::move(clientData)),
      SignalBus(std::move(signalBus)),
      _EquipmentStateDataController(equipmentStateDataController),
      _ArsenalProcessorData(std::make_shared<matchnet::ArsenalProcessorData>()),
      _EquipItemState(MakeState<ui::EquipArsenalItemState>()),
      _LockedItemArsenalItemState(MakeState<ui::LockedArsenalItemState>()),
      _MaxLevelState(MakeState<ui::MaxLevelState>()) {}

void ArsenalProcessor::Init() {
    SetupStates();
    SetupTransactions();
}

void ArsenalProcessor::ClearData() {
    _ArsenalProcessorData->ClearCache();
    _ArsenalProcessorData->ClearData();
}

void ArsenalProcessor::AddState(const StatePtr& state, std::function<void()> process) {
    IEquipmentStateDataController* controller = &_EquipmentStateDataController;
    std::weak_ptr<int> alive = _Alive;
    StatelessMachine().AddState(
        state,
        [alive, process = std::move(process)] {
            if (process && !alive.expired()) process();
        },
        [alive, controller](const StatePtr& entered) {
            if (!alive.expired()) controller->OnEnter(entered);
        });
}

void ArsenalProcessor::AddTransaction(const StatePtr& state, std::function<bool()> condition) {
    std::weak_ptr<int> alive = _Alive;
    StatelessMachine().AddTransaction(
        AnyArsenalItemState(), state,
        [alive, condition = std::move(condition)] { return !alive.expired() && condition(); });
}

ArsenalProcessor::ItemPtr ArsenalProcessor::CurrentItem() const {
    return ClientData->PreviewedItemData ? ClientData->PreviewedItemData->Item : nullptr;
}

ArsenalProcessor::ItemPtr ArsenalProcessor::PreviewedUpgradeProcessItem() const {
    return ClientData->PreviewedUpgradeProcessItemData ? ClientData->PreviewedUpgradeProcessItemData->Item
                                                       : nullptr;
}

std::shared_ptr<shared::protocol::ItemEquip> ArsenalProcessor::ItemEquipOf(const ItemPtr& item) const {
    if (!item) return nullptr;
    auto id = item->GetData<shared::protocol::IdIntData>();
    return id ? ItemEquip(id.get()) : nullptr;
}

bool ArsenalProcessor::IsUnlocked() const {
    const bool upgradeSelected = ClientData->SelectedUpgradeData && ClientData->SelectedUpgradeData->Item;
    const ItemPtr item = CurrentItem();
    return !upgradeSelected && item && Unlocked(*item);
}

bool ArsenalProcessor::ToEquipItemStateCondition() {
    if (!IsUnlocked()) {
        Mark<ui::Blocked>();
        return false;
    }
    if (auto entry = ItemEquipOf(CurrentItem()); entry && entry->IsEquipped) return false;
    Mark<ui::CanEquip>();
    return true;
}

bool ArsenalProcessor::ToLockedStateCondition() {
    const bool upgradeSelected = ClientData->SelectedUpgradeData && ClientData->SelectedUpgradeData->Item;
    const ItemPtr item = CurrentItem();
    if ((!upgradeSelected && item && !Unlocked(*item)) || Has<ui::Blocked>()) {
        Mark<ui::LockedByFact>();
        return true;
    }
    return false;
}

bool ArsenalProcessor::ToMaxLevelStateCondition(const ItemPtr& item) {
    if (!item) return false;
    auto maxLevel = shared::inventory::DefinitionOf<shared::ItemMaxLevelDef>(*item);
    auto level = item->GetData<shared::protocol::LevelData>();
    if (maxLevel && level && level->Level >= maxLevel->MaxLevel && Unlocked(*item)) {
        Mark<ui::LockedByMaxLevel>();
        return true;
    }
    return false;
}

ArsenalProcessor::DefsPtr ArsenalProcessor::NextLevelDefinitions(
    const matchnet::ClientContextDataGroup& clientData, const shared::protocol::Item& item) {
    auto level = item.GetData<shared::protocol::LevelData>();
    if (!level || !clientData.DefinitionsContextData || !clientData.DefinitionsContextData->Definitions)
        return nullptr;
    const std::string key =
        rt::Format("{0}_{1}", shared::inventory::DefIdOf(item), static_cast<std::int64_t>(level->Level) + 1);
    const DefsPtr* found = clientData.DefinitionsContextData->Definitions->TryGetValue(key);
    return found ? *found : nullptr;
}

ArsenalProcessor::DefsPtr ArsenalProcessor::TargetDefinitions(const ItemPtr& item) const {
    if (!item) return nullptr;
    if (Has<ui::LockedByFact>()) return item->GetData<shared::protocol::WrappedDefinitionsData>();
    // A last level has no next one: no lock by level and no price.
    return NextLevelDefinitions(*ClientData, *item);
}

void ArsenalProcessor::IsLockedByLevel(bool& isDirty) {
    const DefsPtr definitions = TargetDefinitions(CurrentItem());
    if (!definitions || !ClientData->ExperienceData) return;
    std::int32_t required = 0;
    if (matchnet::protocol::ItemStateExtension::IsItemLockedByLevel(definitions.get(),
                                                                    *ClientData->ExperienceData, required)) {
        isDirty = true;
        Mark<ui::LockedByLevel>(required);
    }
}

std::string ArsenalProcessor::GetEquippedItemName(const ItemPtr& item) const {
    if (!item) return {};
    const std::string path = [&] {
        auto group = shared::inventory::GroupDefOf(*item);
        return group ? group->GroupPath() : std::string();
    }();
    auto equipment = SelectedSetOf(*ClientData);
    auto inventory = ClientData->InventorySharedData ? ClientData->InventorySharedData->Inventory : nullptr;
    if (!equipment || equipment->ItemEquips.IsNull() || !inventory) return {};
    for (const auto& entry : *equipment->ItemEquips) {
        if (!entry || !entry->IsEquipped || !entry->ItemId) continue;
        // By id, not by place in the list: an id the inventory does not hold is skipped.
        const auto found = inventory->IdItemsMap.find(entry->ItemId->Id);
        if (found == inventory->IdItemsMap.end() || !found->second) continue;
        auto group = shared::inventory::GroupDefOf(*found->second);
        if ((group ? group->GroupPath() : std::string()) == path)
            return shared::inventory::DefIdOf(*found->second);
    }
    return {};
}

bool ArsenalProcessor::AlreadyEquipped(const shared::protocol::EquipmentData& equipment,
                                       const ItemPtr& item) {
    auto id = item->GetData<shared::protocol::IdIntData>();
    auto entry = equipment.GetEquippedItem(id.get());
    if (!entry || !entry->IsEquipped) return false;
    engine::Debug::LogError(rt::Format("Item with id {0} is already equipped!", id ? id->Id : 0));
    return true;
}

// The item by value: the signals it fires re-evaluate the screen, which can free the caller's copy.
void ArsenalProcessor::FireEquip(ItemPtr item,  // NOLINT(performance-unnecessary-value-param)
                                 std::int32_t equipmentId) {
    auto previewed = ClientData->PreviewedItemData ? ClientData->PreviewedItemData->Item : nullptr;
    auto previewedId = previewed ? previewed->GetData<shared::protocol::IdIntData>() : nullptr;
    engine::Debug::Log(rt::Format("Try equip item with id: {0}", previewedId ? previewedId->Id : 0));
    // The item it replaces redraws, then the item itself.
    SignalBus->FireSignal(std::make_shared<ui::ItemStateChangedSignal>(GetEquippedItemName(item)));
    SignalBus->FireSignal(std::make_shared<ui::ItemStateChangedSignal>(shared::inventory::DefIdOf(*item)));
    auto equip = std::make_shared<shared::EquipItemSharedLogicSignal>();
    equip->ItemId = item->GetData<shared::protocol::IdIntData>();
    equip->EquipmentId = equipmentId;
    equip->IsEquipped = true;
    SignalBus->FireSignal(equip);
    SignalBus->FireSignal(std::make_shared<ui::ItemEquipNotificationSignal>());
}

void ArsenalProcessor::EquipItemProcess() {
    auto equipment = SelectedSetOf(*ClientData);
    const ItemPtr item = CurrentItem();
    if (!item || !equipment || AlreadyEquipped(*equipment, item)) return;
    ProcessorResult().SetBottomButtonAction(
        Guarded([this, item, equipment] { FireEquip(item, equipment->EquipmentId); }));
}

void ArsenalProcessor::InstantEquip() {
    auto equipment = SelectedSetOf(*ClientData);
    const ItemPtr item = CurrentItem();
    if (!item || !equipment || AlreadyEquipped(*equipment, item)) return;
    FireEquip(item, equipment->EquipmentId);
}

void ArsenalProcessor::TryBuy(const std::string& currency, std::int32_t cost, const ItemPtr& item,
                              std::function<void()> buy) {
    if (currency == "CURRENCY_REAL") {
        engine::Debug::LogError(
            rt::Format("<b>{0}</b> is priced in CURRENCY_REAL without an ItemIapDef: not bought",
                       item ? shared::inventory::DefIdOf(*item) : std::string()));
        return;
    }
    SignalBus->FireSignal(
        std::make_shared<ui::TryBuyItemSignal>(currency, cost, std::move(buy), 1, item, false));
}

void ArsenalProcessor::UnlockWeaponBodyPartProcess(const ItemPtr& item) {
    if (Has<ui::LockedByCards>() || Has<ui::LockedByLevel>() || Has<ui::LockedByCurrency>()) return;
    ProcessorResult().SetTopButtonAction(Guarded([this, item] {
        if (!item) return;
        auto definitions = item->GetData<shared::protocol::WrappedDefinitionsData>();
        auto iap = definitions ? definitions->Get<shared::ItemIapDef>() : nullptr;
        if (iap && !Unlocked(*item)) {
            auto price = definitions->Get<shared::ItemCurrencyDef>();
            const std::string iapId = iap->IapId.ValueOr(std::string());
            ui::TryBuyIapRequestSignal request;
            request.PackId = NameOf(*item);
            request.IapId = iapId;
            request.SuccessAction = Guarded([this, price, iapId] {
                SignalBus->FireSignal(ui::CurrencySpentLocalSignal(
                    price ? price->Currency.ValueOr(std::string()) : std::string(), SpentOnUnlock, iapId,
                    price ? price->Cost : 0));
                InstantEquip();
            });
            SignalBus->FireSignal(request);
            return;
        }
        const DefsPtr target = TargetDefinitions(item);
        auto price = target ? target->Get<shared::ItemCurrencyDef>() : nullptr;
        if (!price) {
            engine::Debug::LogError("Cant find nextLevelDef!");
            return;
        }
        const std::string currency = price->Currency.ValueOr(std::string());
        const std::int32_t cost = price->Cost;
        TryBuy(currency, cost, item, Guarded([this, item, currency, cost] {
                   const std::string name = NameOf(*item);
                   SignalBus->FireSignal(ui::CurrencySpentLocalSignal(currency, SpentOnUnlock, name, cost));
                   SignalBus->FireSignal(std::make_shared<ui::UnlockWeaponBodyPartSignal>());
                   const ItemPtr current = CurrentItem();
                   SignalBus->FireSignal(std::make_shared<ui::ItemStateChangedSignal>(
                       current ? shared::inventory::DefIdOf(*current) : std::string()));
                   auto unlock = std::make_shared<shared::UnlockItemSharedLogicSignal>();
                   unlock->ItemId = name;
                   SignalBus->FireSignal(unlock);
                   InstantEquip();
               }));
    }));
}

void ArsenalProcessor::GetFromCasesIntention(const std::string& itemId) {
    if (ClientData->ItemToCaseMapProviderData) {
        for (const auto& map : ClientData->ItemToCaseMapProviderData->CaseItemMapDefs) {
            if (!map || map->ItemId.ValueOr(std::string()) != itemId) continue;
            SignalBus->FireSignal(ui::BuyShopCaseSignal{map->CaseId.ValueOr(std::string())});
            return;
        }
    }
    engine::Debug::LogError("<b>" + itemId +
                            "</b> is not found. CANT OPEN CASE! PLEASE FIX <b>CaseItemMapDefs</b>");
    SignalBus->FireSignal(ui::ToShopClickSignal{"Chests"});
}

}  // namespace fox::menu
