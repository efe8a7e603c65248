#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "peers/backend/GrantCheck.h"

namespace fox::peers {

// A level reward's claim as evidence: the batch's NextRewardLevelSharedLogicSignal, run while the
// rules hold the next level's reward pending (its reward level below the level reached), opens that
// level's reward as the definitions list it; the count changes and unlocks that follow draw from it,
// each item at most its count. A later level signal closes the previous level's reward.
class LevelRewardEvidence : public GrantEvidence {
public:
    // Before a NextRewardLevelSharedLogicSignal of the batch runs.
    void Claimed(shared::SharedLogicCore& engine);

    Backing Back(const GrantCommand& command, shared::SharedLogicCore& engine) override;

private:
    std::optional<std::int32_t> level_;
    std::unordered_map<std::string, std::int64_t> counts_;
    std::unordered_map<std::string, bool> unlocks_;
};

}  // namespace fox::peers
