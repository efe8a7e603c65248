#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "peers/backend/GrantCheck.h"
#include "peers/backend/MatchReportStore.h"
#include "shared-logic/records/MatchResult.h"

namespace fox::peers {

// The match report as evidence: a report allows its player one each of the battle's end, the league
// update with the report's result, the end-of-match statistics within the report's counts and the
// achievement keys of its result, a place within the team and the achievements it lists. A grant
// takes the oldest of the player's reports that still allows it and backs it, across batches; once
// a report allows nothing more it is spent and goes ("match report <id> spent").
class BattleGrants : public GrantEvidence {
public:
    enum Allowance : std::int32_t { EndBattle = 1, League = 2, Statistic = 4, Keys = 8 };
    // What a report allows its player: one who left gets the battle's end only.
    static std::int32_t AllowedFor(shared::MatchResult result);

    BattleGrants(MatchReportStore* store, const rt::Guid& player) : store_(store), player_(player) {}
    // A batch whose transaction did not commit after Commit leaves memory ahead of the database.
    ~BattleGrants() override;
    BattleGrants(const BattleGrants&) = delete;
    BattleGrants& operator=(const BattleGrants&) = delete;

    Backing Back(const GrantCommand& command, shared::SharedLogicCore& engine) override;
    // The reports whose end-of-match statistics this batch sent, with the player's entry in each.
    std::vector<std::pair<const link::MatchReport*, const link::MatchReportParticipant*>> StatisticsBacked()
        const;
    void Ran(const GrantCommand& command, shared::SharedLogicCore& engine) override;
    void Commit() override;
    void Announce() override;

private:
    struct Kept {
        std::shared_ptr<const MatchReportStore::Stored> stored;
        std::size_t participant = 0;  // the player's entry in the report
        std::int32_t storedUsed = 0;  // as the store holds it
        std::int32_t used = 0;        // with what this batch took
        // The league levels (ids, 0 below every league) before and after this batch's league update
        // of the report: a new league for the keys.
        std::optional<std::pair<std::int32_t, std::int32_t>> league;
        const link::MatchReportParticipant& Me() const { return stored->Report.Participants[participant]; }
    };
    std::vector<Kept>& Reports();
    // Why the report does not back the command; empty when it does.
    static std::string Mismatch(const GrantCommand& command, const Kept& report);

    MatchReportStore* store_;
    rt::Guid player_;
    std::optional<std::vector<Kept>> reports_;
    // The report whose league update is running, and the level before it.
    std::optional<std::size_t> leagueUpdate_;
    std::int32_t levelBefore_ = 0;
    std::vector<std::string> spent_;
    // Between Commit and Announce: what Commit spent is not known to have committed.
    bool committing_ = false;
};

}  // namespace fox::peers
