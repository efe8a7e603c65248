/*
 * Computes the whole-number differences shown for an item's stats and finds the level definitions
 * to compare with. Two strategies read the same input record: one adds a character value to the
 * compared item's value, the other evaluates the character's definitions twice, once for each body
 * part. Both stay in floats until one final rounding. Level lookups depend on ids that end in an
 * underscore and a number.
 */
#include "menu/arsenal/widgets/DeltaComputeUtil.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <utility>

#include "runtime/Format.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"

namespace fox::menu {

namespace {

// An item made only to carry definitions into a value function.
std::shared_ptr<shared::protocol::Item> CarrierOf(
    std::shared_ptr<shared::protocol::ItemDefinitionData> definitions) {
    return std::make_shared<shared::protocol::Item>(shared::protocol::Item::DataList{
        std::make_shared<shared::protocol::WrappedDefinitionsData>(std::move(definitions))});
}

}  // namespace

// nearbyint follows the current rounding mode; under the default one, 2.5 gives 2 and 3.5 gives 4.
std::int32_t DeltaComputeUtil::RoundStat(float value) {
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(value)));
}

std::int32_t StandardItemDeltaComputation::ComputeDelta(const DeltaComputationData& data) const {
    // Missing input counts as no change, and GetSignedDelta turns that 0 into empty text.
    if (!data.DeltaItem || !data.StatContainer) return 0;
    // With a shown stat of 40, a character value of 10 and a callback result of 35, the delta is
    // 35 + 10 - 40 = 5.
    return DeltaComputeUtil::RoundStat(DeltaComputeUtil::ComputeDelta(
        static_cast<float>(data.ItemStatValue), static_cast<float>(data.CharStatValue),
        data.StatContainer->ValueCallback, *data.DeltaItem));
}

std::int32_t BodyPartItemDeltaComputation::ComputeDelta(const DeltaComputationData& data) const {
    if (!data.DeltaItem || !data.StatContainer || !data.CharStatDefinitionData) return 0;
    const auto& value = data.StatContainer->ValueCallback;
    // The value function takes body parts as installed upgrades, so each one is wrapped as a list
    // of one item.
    const matchnet::protocol::ItemList compared{CarrierOf(data.DeltaItem->Item)};
    const matchnet::protocol::ItemList shown{CarrierOf(data.BaseItem)};
    // Subtracting before rounding keeps small changes: 10.4 against 9.6 gives 1, while rounding
    // each first would give 0.
    return DeltaComputeUtil::RoundStat(value(*data.CharStatDefinitionData, &compared) -
                                       value(*data.CharStatDefinitionData, &shown));
}

float DeltaComputeUtil::ComputeDelta(float currentValue, float charValue, const StatValueFunction& value,
                                     const DeltaItem& deltaItem) {
    // Without a function or definitions the compared item's own value counts as zero.
    if (!value || !deltaItem.Item) return charValue - currentValue;
    return value(*deltaItem.Item, deltaItem.Upgrades ? &*deltaItem.Upgrades : nullptr) + charValue -
           currentValue;
}

std::shared_ptr<shared::protocol::ItemDefinitionData> DeltaComputeUtil::GetNextLevelItem(
    const shared::protocol::Item& item, const ItemDefinitionsById& definitions) {
    auto wrapped = item.GetData<shared::protocol::WrappedDefinitionsData>();
    auto own = wrapped ? wrapped->Definitions : nullptr;
    auto def = own ? own->Get<shared::protocol::ItemDef>() : nullptr;
    // The result can be null here, when the item carries no wrapped definitions.
    if (!def || !def->Id) return own;
    const auto* next = definitions.TryGetValue(ComputeNextLevelItemId(*def->Id));
    // The lookup yields a pointer to the stored entry, so both a missing key and an entry holding
    // null fall back to the item's own definitions.
    return next && *next ? *next : own;
}

std::string DeltaComputeUtil::ComputeNextLevelItemId(const std::string& id) {
    const auto cut = id.rfind('_');
    // A view into id, valid while id lives. Without an underscore the whole id is the number
    // piece, so "7" becomes "8".
    const std::string_view last =
        cut == std::string::npos ? std::string_view(id) : std::string_view(id).substr(cut + 1);
    const std::string head = cut == std::string::npos ? std::string() : id.substr(0, cut + 1);
    std::int32_t level = 0;
    // Parsing stops at the first character that is no digit, so the end is checked too: "AR_3b"
    // reads 3 but is returned unchanged.
    const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), level);
    // An id without a level number has no next level: it names itself.
    if (error != std::errc() || end != last.data() + last.size()) return id;
    return head + std::to_string(level + 1);
}

std::vector<std::shared_ptr<shared::protocol::ItemDefinitionData>> DeltaComputeUtil::GetAllLevelItemsDefs(
    const shared::protocol::Item& item, const ItemDefinitionsById& definitions) {
    std::vector<std::shared_ptr<shared::protocol::ItemDefinitionData>> levels;
    auto wrapped = item.GetData<shared::protocol::WrappedDefinitionsData>();
    auto name = wrapped ? wrapped->Get<shared::ItemNameDef>() : nullptr;
    if (!name || !name->Name) return levels;
    // Levels start at 1 and the first gap ends the list: with levels 1, 2 and 4 defined, two
    // entries come back, and index 0 is level 1.
    for (std::int32_t level = 1;; ++level) {
        const auto* found = definitions.TryGetValue(rt::Format("{0}_{1}", *name->Name, level));
        if (!found || !*found) break;
        levels.push_back(*found);
    }
    return levels;
}

std::string DeltaComputeUtil::GetSignedDelta(std::int32_t delta) {
    if (delta == 0) return {};
    return delta > 0 ? "+" + std::to_string(delta) : std::to_string(delta);
}

}  // namespace fox::menu
