#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/List.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/records/CompleteCellData.h"
#include "shared-logic/rewards/IReward.h"

namespace fox::shared {

// An opened case: its id and its cells in cell order. As a reward it is a case whose items are the
// cells.
class CompleteCaseData : public rt::Object, public IReward {
    FOX_CLASS(CompleteCaseData, "CompleteCaseData", rt::Object, IReward)
public:
    using Cells = rt::List<std::shared_ptr<shared::CompleteCellData>>;

    CompleteCaseData() = default;
    CompleteCaseData(rt::Nullable<std::string> caseId, rt::Nullable<Cells> cells)
        : CaseId(std::move(caseId)), CompleteCellData(std::move(cells)) {}

    rt::Nullable<std::string> CaseId;
    rt::Nullable<Cells> CompleteCellData;

    shared::RewardType RewardType() const override { return shared::RewardType::Case; }
    // The cells; none when the list is null.
    std::vector<std::shared_ptr<IRewardItem>> RewardItems() const override;

    FOX_RECORD(CompleteCaseData, FOX_KEY(0, CaseId), FOX_KEY(1, CompleteCellData))
};

}  // namespace fox::shared
