#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/ListStamp.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/ItemCasePoolDef.h"
#include "shared-logic/modules/case/CaseModule.h"
#include "shared-logic/modules/case/IWeightsData.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/modules/random/RandomModule.h"
#include "shared-logic/records/CompleteCaseData.h"

namespace fox::shared {

// Fills the cells of a case: each cell, in cell order, draws exactly one entry of its pool by weight.
// The number and order of draws are what client and back-end agree on.
class CaseConstructor {
public:
    // One pool's rewards and weights, in definition order.
    class PoolData : public IWeightsData {
    public:
        rt::Nullable<std::string> Id;
        std::vector<rt::Nullable<std::string>> Ids;
        std::vector<std::int32_t> WeightList;
        std::vector<std::int32_t> Counts;

        const std::vector<rt::Nullable<std::string>>& ItemIds() const override { return Ids; }
        const std::vector<std::int32_t>& Weights() const override { return WeightList; }
    };

    CaseConstructor(std::shared_ptr<InventoryModule> inventoryModule,
                    std::shared_ptr<RandomModule> randomModule,
                    std::shared_ptr<DefsList<ItemCasePoolDef>> itemCasePoolDefs);

    // A cell whose pool has no entry that can be drawn (none, or weights summing to 0 or less) is
    // std::invalid_argument naming the pool.
    std::shared_ptr<CompleteCaseData> Construct(const CaseModule::CaseConstructData& data);

    // Every entry of the pool, in definition order. The pools are indexed by id on first use and
    // again when the list of pool definitions moves or changes length; an answer stays valid until
    // then (an id without entries is remembered, empty).
    const PoolData& GetPoolData(const rt::Nullable<std::string>& poolId) const;
    // Throws as Construct would for a cell that cannot be drawn, without drawing anything.
    void CheckPools(const CaseModule::CaseConstructData& data) const;

    // One draw r in 1..sum of the weights; the first index whose running total reaches r, or -1 when
    // none does (no weights, or a sum of 0 or less). Weight-0 entries are never chosen.
    std::int32_t GetRandomIndexBy(const IWeightsData& weightData);

private:
    std::shared_ptr<InventoryModule> _InventoryModule;
    std::shared_ptr<RandomModule> _RandomModule;
    std::shared_ptr<DefsList<ItemCasePoolDef>> _ItemCasePoolDefs;

    // The pools by id, built from the list as it was when they were read: a list that moved or
    // changed length is read again.
    struct PoolIndex {
        ListStamp stamp;
        bool built = false;
        // A null entry ended every lookup of the walk this replaces, whatever pool was asked for.
        bool hasNullEntry = false;
        std::unordered_map<std::string, PoolData> byId;
        PoolData nullId;
    };
    const PoolIndex& Pools() const;
    mutable PoolIndex _pools;
    // What a constructor without pool definitions answers.
    mutable PoolData noPools_;
};

}  // namespace fox::shared
