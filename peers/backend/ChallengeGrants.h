#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "peers/backend/GrantCheck.h"

namespace fox::peers {

class BattleGrants;

// Challenge progress as a grant: a battle's kinds only within the match reports whose statistics the
// same batch sent (kills, assists, one play and one win of a won match per report, the achievements
// and heals it lists), earnings only within the same batch's currency gains, and adverts not at all
// (no signed outcome reaches the back-end). What a batch claims beyond that is refused.
class ChallengeGrants : public GrantEvidence {
public:
    // `battles` gives the batch's battle evidence; `gained` what the batch has added to a currency.
    ChallengeGrants(std::function<BattleGrants&()> battles,
                    std::function<std::int64_t(const std::string&)> gained)
        : battles_(std::move(battles)), gained_(std::move(gained)) {}

    Backing Back(const GrantCommand& command, shared::SharedLogicCore& engine) override;

private:
    std::function<BattleGrants&()> battles_;
    std::function<std::int64_t(const std::string&)> gained_;
    // What the batch's progress took so far, by challenge type and parameter.
    std::map<std::string, std::int64_t> taken_;
};

}  // namespace fox::peers
