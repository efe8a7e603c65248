/*
 * Turns a case's cell definitions into drawn rewards. Pool definitions are grouped into an index
 * by pool id; each cell looks its pool up there, takes one weighted random draw and copies the
 * reward id and count found at the drawn index. CheckPools applies the same conditions beforehand,
 * so a caller that must not fail halfway runs it before Construct, which uses up random numbers
 * cell by cell.
 */
#include "shared-logic/modules/case/CaseConstructor.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/Nullable.h"

namespace fox::shared {

namespace {

// The rules add weights in wrapping 32-bit arithmetic, as the original did.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    // Signed overflow is undefined in C++, so the sum is formed unsigned: 2147483647 + 1 gives
    // -2147483648, which CheckPools then rejects as not positive.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t SumOf(const std::vector<std::int32_t>& weights) {
    std::int32_t sum = 0;
    for (const std::int32_t weight : weights) sum = WrappingAdd(sum, weight);
    return sum;
}

[[noreturn]] void ThrowUndrawable(const rt::Nullable<std::string>& poolId, const ItemCaseCellGroupDef& cell) {
    throw std::invalid_argument("Case cell " + cell.Id.ValueOr("null") + " cannot draw from pool " +
                                poolId.ValueOr("null") + ": it has no entry of positive weight");
}

}  // namespace

CaseConstructor::CaseConstructor(std::shared_ptr<InventoryModule> inventoryModule,
                                 std::shared_ptr<RandomModule> randomModule,
                                 std::shared_ptr<DefsList<ItemCasePoolDef>> itemCasePoolDefs)
    : _InventoryModule(std::move(inventoryModule)),
      _RandomModule(std::move(randomModule)),
      _ItemCasePoolDefs(std::move(itemCasePoolDefs)) {}

// The list is dereferenced without a test, so the caller must know there is one, as GetPoolData
// does.
const CaseConstructor::PoolIndex& CaseConstructor::Pools() const {
    const DefsList<ItemCasePoolDef>* list = _ItemCasePoolDefs.get();
    if (_pools.built && _pools.stamp == ListStamp::Of(*list)) return _pools;
    _pools = PoolIndex{};
    _pools.stamp = ListStamp::Of(*list);
    for (const std::shared_ptr<ItemCasePoolDef>& entry : *list) {
        if (!entry) {
            _pools.hasNullEntry = true;
            continue;
        }
        PoolData* pool = &_pools.nullId;
        if (!entry->PooId.IsNull()) {
            auto [it, added] = _pools.byId.try_emplace(*entry->PooId);
            if (added) it->second.Id = entry->PooId;
            pool = &it->second;
        }
        // The three lists grow together, so one index names the same entry's reward, weight and
        // count.
        pool->Ids.push_back(entry->ItemId);
        pool->WeightList.push_back(entry->Weight);
        pool->Counts.push_back(entry->Count);
    }
    _pools.built = true;
    return _pools;
}

const CaseConstructor::PoolData& CaseConstructor::GetPoolData(const rt::Nullable<std::string>& poolId) const {
    if (!_ItemCasePoolDefs) {
        noPools_ = PoolData{};
        noPools_.Id = poolId;
        return noPools_;
    }
    const PoolIndex& pools = Pools();
    if (pools.hasNullEntry) throw rt::NullReferenceException();
    if (poolId.IsNull()) return pools.nullId;
    // An unknown id gets an empty pool of its own. Adding it leaves references handed out earlier
    // valid, because unordered_map does not move its elements when it grows.
    auto [it, added] = _pools.byId.try_emplace(*poolId);
    if (added) it->second.Id = poolId;
    return it->second;
}

void CaseConstructor::CheckPools(const CaseModule::CaseConstructData& data) const {
    for (const std::shared_ptr<ItemCaseCellGroupDef>& cell : data.Cells) {
        if (!cell) throw rt::NullReferenceException();
        const PoolData& pool = GetPoolData(cell->PoolId);
        if (pool.Ids.empty() || SumOf(pool.WeightList) <= 0) ThrowUndrawable(cell->PoolId, *cell);
    }
}

std::shared_ptr<CompleteCaseData> CaseConstructor::Construct(const CaseModule::CaseConstructData& data) {
    CompleteCaseData::Cells cells;
    for (const std::shared_ptr<ItemCaseCellGroupDef>& cellDef : data.Cells) {
        if (!cellDef) throw rt::NullReferenceException();
        const PoolData& pool = GetPoolData(cellDef->PoolId);
        auto cell = std::make_shared<CompleteCellData>();
        cells.push_back(cell);
        const std::int32_t index = GetRandomIndexBy(pool);
        if (index < 0) ThrowUndrawable(cellDef->PoolId, *cellDef);
        cell->RewardId = pool.Ids[static_cast<size_t>(index)];
        cell->RewardCount = pool.Counts[static_cast<size_t>(index)];
    }
    return std::make_shared<CompleteCaseData>(data.Id, std::move(cells));
}

std::int32_t CaseConstructor::GetRandomIndexBy(const IWeightsData& weightData) {
    if (!_RandomModule) throw rt::NullReferenceException();
    const std::vector<std::int32_t>& weights = weightData.Weights();
    const std::int32_t sum = SumOf(weights);
    // The upper bound is exclusive, hence the sum plus 1.
    const std::int32_t r = _RandomModule->RandomInt(1, WrappingAdd(sum, 1));
    const size_t count = std::min(weightData.ItemIds().size(), weights.size());
    std::int32_t prev = 0;
    // Weights 2, 0, 3 sum to 5: r of 1 or 2 picks index 0, and 3 to 5 pick index 2. The middle
    // entry covers no r, since prev and next are both 2 there.
    for (size_t i = 0; i < count; ++i) {
        const std::int32_t next = WrappingAdd(prev, weights[i]);
        if (prev < r && r <= next) return static_cast<std::int32_t>(i);
        prev = next;
    }
    return -1;
}

}  // namespace fox::shared
