/*
 * Narrows the candidate rewards of one case cell, in place. BaseItemFilter::Process runs
 * PreProcess, asks Check about each item in turn and then swaps in the list of accepted ones; the
 * group, name, level and card filters build on that loop. RarityItemFilter has a Process of its
 * own, because it must see which rarities the whole list holds before it can draw one. Limits and
 * owned items are looked up by the candidate's name.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Format.h"
#include "runtime/Nullable.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/modules/case/filters/BaseItemFilter.h"
#include "shared-logic/modules/case/filters/CardItemFilter.h"
#include "shared-logic/modules/case/filters/GroupItemFilter.h"
#include "shared-logic/modules/case/filters/LevelFilter.h"
#include "shared-logic/modules/case/filters/LevelItemFilter.h"
#include "shared-logic/modules/case/filters/RarityItemFilter.h"
#include "shared-logic/modules/case/filters/UsedNameItemFilter.h"
#include "shared-logic/modules/inventory/InventoryItems.h"

namespace fox::shared {

namespace {

// The first record with the name wins; a missing list and a missing record both give null, which
// callers take as no limit.
std::shared_ptr<ItemLevelLimitDef> LimitOf(const DefsList<ItemLevelLimitDef>* limits,
                                           const std::string& name) {
    if (!limits) return nullptr;
    for (const std::shared_ptr<ItemLevelLimitDef>& limit : *limits)
        if (limit && limit->Name == name) return limit;
    return nullptr;
}

std::int32_t LevelOf(const ExperienceModule* experience) {
    if (!experience) throw rt::NullReferenceException();
    return experience->Level();
}

}  // namespace

void BaseItemFilter::Process(Items& items, const CompleteCellData& cell) {
    // Must come before the loop: CardItemFilter's Check reads the groups its PreProcess collects.
    PreProcess();
    // Check runs once per item, in list order: a filter may remember what it has seen.
    Items kept;
    kept.reserve(items.size());
    for (const std::shared_ptr<CaseItemsDataGroup>& item : items) {
        if (!item) throw rt::NullReferenceException();
        if (Check(*item, cell)) kept.push_back(item);
    }
    // The caller's list is replaced only after the last Check, so an exception midway leaves it as
    // it was.
    items = std::move(kept);
}

bool GroupItemFilter::Check(const CaseItemsDataGroup& item, const CompleteCellData& cell) {
    // A prefix test: cell group "weapon" also accepts item group "weapon_rare", and a cell without
    // a group accepts every item.
    return inventory::GroupOf(item.ItemGroupDef.get()).starts_with(cell.GroupId.ValueOr(std::string()));
}

bool UsedNameItemFilter::Check(const CaseItemsDataGroup& item, const CompleteCellData&) {
    const std::string name = item.Name();
    if (std::find(_UsedNames.begin(), _UsedNames.end(), name) != _UsedNames.end()) return false;
    // Recorded on acceptance, so the first item of a name passes and later ones fail. Items
    // without a name share the empty one and count as duplicates of each other.
    _UsedNames.push_back(name);
    return true;
}

bool LevelFilter::Check(const CaseItemsDataGroup& item, const CompleteCellData&) {
    const std::int32_t level = LevelOf(_ExperienceModule.get());
    const std::shared_ptr<ItemLevelLimitDef> limit = LimitOf(_LevelLimitDefs.get(), item.Name());
    const std::int64_t unlock = item.ItemLevelLockDef ? item.ItemLevelLockDef->UnlockLevel : 0;
    const std::int64_t step = limit ? limit->LevelStep : 0;
    const std::int64_t maxLevel = item.ItemLevelMaxDef ? item.ItemLevelMaxDef->MaxLevel : 0;
    // Unlock 5, step 3 and 4 levels give top 17, so player levels 5 to 16 pass. With no lock and
    // no limit record the sum is 0 and 999 takes over.
    std::int64_t top = unlock + step * maxLevel;
    if (top == 0) top = 999;
    return unlock <= level && level < top;
}

bool LevelItemFilter::Check(const CaseItemsDataGroup& item, const CompleteCellData&) {
    if (!_InventoryModule) throw rt::NullReferenceException();
    const std::string name = item.Name();
    const std::shared_ptr<shared::protocol::Item> owned =
        inventory::FindByName(*_InventoryModule->Inventory(), name);
    if (!owned) return true;
    const std::shared_ptr<shared::protocol::LevelData> level = owned->GetData<shared::protocol::LevelData>();
    if (!level) return true;
    // Definitions are keyed by name and level: an owned "shield" at level 3 looks for "shield_4".
    // Widening to 64 bits keeps the added 1 from overflowing.
    const std::string next = rt::Format("{0}_{1}", name, std::int64_t{level->Level} + 1);
    return _InventoryModule->GetDefinitionsWrapper().WrappedDatas.ContainsKey(next);
}

void CardItemFilter::PreProcess() {
    if (!_InventoryModule) throw rt::NullReferenceException();
    // Rebuilt on each pass, so items that joined or left the inventory since the last one are seen
    // correctly.
    _Groups.clear();
    for (const std::shared_ptr<shared::protocol::Item>& item : _InventoryModule->Inventory()->Items())
        if (item)
            if (auto group = CardItemDataGroup::Of(*item)) _Groups.push_back(*group);
}

bool CardItemFilter::Check(const CaseItemsDataGroup& item, const CompleteCellData&) {
    const std::string name = item.Name();
    const std::shared_ptr<ItemLevelLimitDef> limit = LimitOf(_LevelLimitDefs.get(), name);
    if (!limit || limit->LevelLimit.IsNull() || limit->LevelLimit->empty()) return true;
    // The limit of level n is entry n - 1; a level beyond the list (or below 1) fails.
    const std::int64_t position = std::int64_t{LevelOf(_ExperienceModule.get())} - 1;
    // With limits 10, 20, 30, level 2 reads 20, while level 4 gives position 3, past the end, and
    // fails.
    if (position < 0 || position >= static_cast<std::int64_t>(limit->LevelLimit->size())) return false;
    const std::int32_t cardLimit = (*limit->LevelLimit)[static_cast<size_t>(position)];
    const auto group = std::find_if(_Groups.begin(), _Groups.end(),
                                    [&name](const CardItemDataGroup& g) { return g.DefIdData->Id == name; });
    if (group == _Groups.end() || !group->ReceivedCardsData->CardItemId) return true;
    // The count is not on the item itself: its card id leads to a second inventory item, whose
    // CurrencyData holds it.
    const std::shared_ptr<shared::protocol::Item> cards =
        _InventoryModule->Inventory()->FindById(group->ReceivedCardsData->CardItemId->Id);
    const std::shared_ptr<shared::protocol::CurrencyData> currency =
        cards ? cards->GetData<shared::protocol::CurrencyData>() : nullptr;
    // A card id that leads to no item, or to one without CurrencyData, throws instead of counting
    // as zero cards.
    if (!currency) throw rt::NullReferenceException();
    // Equality still passes: at limit 20, a gained value of 20 keeps the item and 21 drops it.
    return cardLimit >= currency->GainedValue;
}

void RarityItemFilter::Process(Items& items, const CompleteCellData&) {
    if (!_RarityChanceDefs) return;
    const auto hasRarity = [](const CaseItemsDataGroup* item, std::int32_t rarity) {
        return item && item->ItemRarityDef && item->ItemRarityDef->Rarity == rarity;
    };
    std::vector<std::shared_ptr<RarityChanceDef>> candidates;
    // Candidates keep the order of the definitions, which decides the span each one gets in the
    // walk below.
    for (const std::shared_ptr<RarityChanceDef>& chance : *_RarityChanceDefs) {
        if (!chance) throw rt::NullReferenceException();
        if (std::any_of(items.begin(), items.end(), [&](const std::shared_ptr<CaseItemsDataGroup>& item) {
                return hasRarity(item.get(), chance->Rarity);
            }))
            candidates.push_back(chance);
    }
    // Leaves before the generator is used, so a list without a matching rarity costs no draw.
    if (candidates.empty()) return;
    if (!_RandomModule) throw rt::NullReferenceException();
    // The same walk as the case constructor's draw, in the same wrapping 32-bit sums.
    std::uint32_t sum = 0;
    for (const auto& chance : candidates) sum += static_cast<std::uint32_t>(chance->Chance);
    const std::int32_t r = _RandomModule->RandomInt(1, static_cast<std::int32_t>(sum + 1));
    std::int32_t prev = 0;
    for (const auto& chance : candidates) {
        const auto next = static_cast<std::int32_t>(static_cast<std::uint32_t>(prev) +
                                                    static_cast<std::uint32_t>(chance->Chance));
        // Each candidate owns the span above prev up to next. Chances 70, 25 and 5 give 1–70,
        // 71–95 and 96–100, so r = 71 picks the second; a chance of 0 has an empty span and is
        // never picked.
        if (prev < r && r <= next) {
            const std::int32_t rarity = chance->Rarity;
            // Null items go too, since hasRarity is false for them.
            std::erase_if(items, [&](const std::shared_ptr<CaseItemsDataGroup>& item) {
                return !hasRarity(item.get(), rarity);
            });
            return;
        }
        prev = next;
    }
}

}  // namespace fox::shared
