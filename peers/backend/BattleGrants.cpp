/*
 * Decides whether a reward command is backed by a stored match report of the player. Back looks
 * for a report that agrees with the command and has not yet been used for that kind of reward, and
 * marks it in memory; Ran then records how a league update changed the league level, which a later
 * achievement command may rely on. Commit writes the marks to the store and Announce logs the
 * reports fully spent. The order is Back, the command itself and Ran for each command, then Commit
 * and Announce.
 */
#include "peers/backend/BattleGrants.h"

#include <algorithm>

#include "core/logging/ConsoleLog.h"
#include "shared-logic/modules/league/LeagueModule.h"
#include "shared-logic/records/BattleEndData.h"
#include "shared-logic/records/MatchStatistic.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/signals/AddAchievementKeysSharedLogicSignal.h"
#include "shared-logic/signals/EndBattleSharedLogicSignal.h"
#include "shared-logic/signals/EndGamePlayerStatisticSharedLogicSignal.h"
#include "shared-logic/signals/UpdateLeagueScoresSharedLogicSignal.h"

namespace fox::peers {

namespace {

using shared::MatchResult;

// A value outside the enum falls through the switch to "no result".
const char* ResultName(MatchResult result) {
    switch (result) {
        case MatchResult::Draw: return "Draw";
        case MatchResult::Win: return "Win";
        case MatchResult::Lose: return "Lose";
        case MatchResult::Leave: return "Leave";
    }
    return "no result";
}

// The number is checked before the cast, so an unknown one is still shown as sent: 7 gives "result
// 7".
std::string ResultName(std::int32_t result) {
    return result >= 0 && result <= 3 ? ResultName(static_cast<MatchResult>(result))
                                      : "result " + std::to_string(result);
}

// Gives the allowance bit a command would use up, or 0 when a match report cannot back it.
std::int32_t AllowanceOf(const GrantCommand& command) {
    if (command.Signal<shared::EndBattleSharedLogicSignal>()) return BattleGrants::EndBattle;
    if (command.Signal<shared::UpdateLeagueScoresSharedLogicSignal>()) return BattleGrants::League;
    if (command.Signal<shared::EndGamePlayerStatisticSharedLogicSignal>()) return BattleGrants::Statistic;
    if (command.Signal<shared::AddAchievementKeysSharedLogicSignal>()) return BattleGrants::Keys;
    return 0;
}

// Like the two helpers below, returns an empty string on agreement and otherwise the words for the
// refusal, such as "a Win, the report's Lose".
std::string OtherResult(std::int32_t sent, MatchResult reported) {
    if (sent == static_cast<std::int32_t>(reported)) return {};
    return "a " + ResultName(sent) + ", the report's " + ResultName(reported);
}

// Checks the bounds only: in a team of 5, places 1 to 5 pass, while 0 and 6 are refused.
std::string OutsideTeam(std::int32_t place, std::int32_t teamSize) {
    if (place >= 1 && place <= teamSize) return {};
    return "place " + std::to_string(place) + " in a team of " + std::to_string(teamSize);
}

// A claim below the report passes: against 10 reported kills 9 is accepted, 12 is refused, and so
// is a negative number.
std::string MoreThan(std::int32_t sent, std::int32_t reported, const char* what) {
    if (sent >= 0 && sent <= reported) return {};
    return std::to_string(sent) + " " + what + ", the report's " + std::to_string(reported);
}

// 0 stands for no league at the current scores.
std::int32_t LeagueLevel(shared::SharedLogicCore& engine) {
    auto& league = engine.Module<shared::LeagueModule>();
    const auto level = league.LeagueAt(league.Scores());
    return level ? level->Id : 0;
}

}  // namespace

// Also sets when a report is spent: after a Leave the end of the battle is enough, otherwise all
// four allowances must be used.
std::int32_t BattleGrants::AllowedFor(MatchResult result) {
    return result == MatchResult::Leave ? EndBattle : EndBattle | League | Statistic | Keys;
}

// Loads the reports at the first call and keeps them for this object's life. The list is created
// before the store is looked at, so without a store it is simply empty. Reports that do not list
// the player are skipped.
std::vector<BattleGrants::Kept>& BattleGrants::Reports() {
    if (reports_) return *reports_;
    reports_.emplace();
    if (!store_) return *reports_;
    for (auto& stored : store_->Kept(player_)) {
        const auto& participants = stored->Report.Participants;
        const auto me = std::find_if(participants.begin(), participants.end(),
                                     [this](const auto& p) { return p.PlayerId == player_; });
        if (me == participants.end()) continue;
        Kept kept;
        kept.participant = static_cast<std::size_t>(me - participants.begin());
        // Read before `stored` is moved away below. storedUsed keeps the loaded marks while used
        // collects new ones, and Commit writes where they differ.
        kept.storedUsed = kept.used = stored->Used;
        kept.stored = std::move(stored);
        reports_->push_back(std::move(kept));
    }
    return *reports_;
}

// Returns the first difference found, or an empty string when command and report agree. It changes
// nothing; the marking is left to Back.
std::string BattleGrants::Mismatch(const GrantCommand& command, const Kept& report) {
    const link::MatchReport& match = report.stored->Report;
    const link::MatchReportParticipant& me = report.Me();
    if (const auto* end = command.Signal<shared::EndBattleSharedLogicSignal>()) {
        if (!end->BattleEndData) return "no battle";
        const shared::BattleEndData& data = *end->BattleEndData;
        if (auto other = OtherResult(data.MatchResult, me.Result); !other.empty()) return other;
        if (data.MapIndex != match.Map || data.ModeIndex != match.Mode)
            return "map " + std::to_string(data.MapIndex) + " in mode " + std::to_string(data.ModeIndex) +
                   ", the report's map " + std::to_string(match.Map) + " in mode " +
                   std::to_string(match.Mode);
        // One report stands for one battle, so a command that counts several is refused even if
        // the rest agrees.
        if (data.Amount != 1) return std::to_string(data.Amount) + " battles, the report's one";
        return {};
    }
    if (const auto* league = command.Signal<shared::UpdateLeagueScoresSharedLogicSignal>()) {
        if (auto other = OtherResult(static_cast<std::int32_t>(league->MatchResult), me.Result);
            !other.empty())
            return other;
        return OutsideTeam(league->Place, me.TeamSize);
    }
    if (const auto* statistic = command.Signal<shared::EndGamePlayerStatisticSharedLogicSignal>()) {
        if (!statistic->MatchStatistic) return "no statistic";
        const shared::MatchStatistic& s = *statistic->MatchStatistic;
        if (auto other = OtherResult(static_cast<std::int32_t>(s.Result), me.Result); !other.empty())
            return other;
        if (s.Map != match.Map || s.MatchType != match.Mode)
            return "map " + std::to_string(s.Map) + " in mode " + std::to_string(s.MatchType) +
                   ", the report's map " + std::to_string(match.Map) + " in mode " +
                   std::to_string(match.Mode);
        for (const std::string& more :
             {MoreThan(s.Kills, me.Kills, "kills"), MoreThan(s.Deaths, me.Deaths, "deaths"),
              MoreThan(s.Assists, me.Assists, "assists")})
            if (!more.empty()) return more;
        return {};
    }
    if (const auto* keys = command.Signal<shared::AddAchievementKeysSharedLogicSignal>()) {
        if (auto other = OtherResult(static_cast<std::int32_t>(keys->MatchResult), me.Result); !other.empty())
            return other;
        if (auto outside = OutsideTeam(keys->PlaceInTeam, me.TeamSize); !outside.empty()) return outside;
        if (!keys->Points.IsNull()) {
            // Each achievement the report lists backs one point.
            std::vector<shared::protocol::PointType> listed = me.Achievements;
            for (shared::protocol::PointType point : *keys->Points) {
                const auto found = std::find(listed.begin(), listed.end(), point);
                if (found == listed.end())
                    return "achievement " + std::to_string(static_cast<int>(point)) +
                           " the report does not list";
                // Removed from the copy, not from the report: an achievement listed once backs one
                // point, and the same point sent again is refused.
                listed.erase(found);
            }
        }
        // The levels come from Ran, so the league update must have been backed by this same report
        // earlier in the batch. Levels 3 and 4 allow the claim; 3 and 3, or no update, do not.
        if (keys->IsNewLeague && !(report.league && report.league->first != report.league->second))
            return "a new league its league update in this batch did not reach";
        return {};
    }
    return "nothing of a battle";
}

// Takes the first report that fits, so two equal matches can back two equal commands. When none
// fits, the refusal names the first mismatch; reports already used for this reward are not
// mentioned.
Backing BattleGrants::Back(const GrantCommand& command, shared::SharedLogicCore& engine) {
    const std::int32_t allowance = AllowanceOf(command);
    if (allowance == 0) return Backing::No("match report");
    std::vector<Kept>& reports = Reports();
    std::string first;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        Kept& report = reports[i];
        if ((AllowedFor(report.Me().Result) & allowance) == 0 || (report.used & allowance) != 0) continue;
        const std::string mismatch = Mismatch(command, report);
        if (mismatch.empty()) {
            // Marked before the command runs, so a second command of the same kind in the batch
            // needs another report.
            report.used |= allowance;
            // The old level has to be read now, since Ran sees the engine only after the update.
            if (allowance == League) {
                leagueUpdate_ = i;
                levelBefore_ = LeagueLevel(engine);
            }
            return Backing::Yes();
        }
        if (first.empty())
            first = "match report of it (match " + report.stored->MatchId + ": " + mismatch + ")";
    }
    return Backing::No(first.empty() ? "match report" : first);
}

// Lists the reports whose statistic was newly backed here, not those already marked when loaded.
// The pointers lead into reports_, so they must not outlive this object.
std::vector<std::pair<const link::MatchReport*, const link::MatchReportParticipant*>>
BattleGrants::StatisticsBacked() const {
    std::vector<std::pair<const link::MatchReport*, const link::MatchReportParticipant*>> out;
    if (!reports_) return out;
    for (const Kept& report : *reports_)
        if ((report.used & Statistic) != 0 && (report.storedUsed & Statistic) == 0)
            out.emplace_back(&report.stored->Report, &report.Me());
    return out;
}

// Does nothing unless the last backed league update is still waiting for its new level. The reset
// keeps later commands from overwriting the pair.
void BattleGrants::Ran(const GrantCommand&, shared::SharedLogicCore& engine) {
    if (!leagueUpdate_) return;
    (*reports_)[*leagueUpdate_].league = std::make_pair(levelBefore_, LeagueLevel(engine));
    leagueUpdate_.reset();
}

// committing_ is still set when Commit has begun to write but Announce was not reached; the store
// is then told to forget the player. The store must therefore outlive this object.
BattleGrants::~BattleGrants() {
    if (committing_) store_->Forget(player_);
}

// Writes only reports whose marks changed. A win with just the battle end and league used is saved
// as not spent; the statistic and the keys complete it.
void BattleGrants::Commit() {
    if (!reports_ || !store_) return;
    for (const Kept& report : *reports_) {
        if (report.used == report.storedUsed) continue;
        const bool spent = (report.used & AllowedFor(report.Me().Result)) == AllowedFor(report.Me().Result);
        // Set before Spend, so an exception from it still leads the destructor to call Forget.
        committing_ = true;
        store_->Spend(player_, report.stored->Id, report.used, spent);
        if (spent) spent_.push_back(report.stored->MatchId);
    }
}

// Called once the commit stands: clearing committing_ keeps the destructor from calling Forget,
// and the log lines wait until here.
void BattleGrants::Announce() {
    committing_ = false;
    for (const std::string& match : spent_) core::ConsoleLog::Log("match report " + match + " spent");
    spent_.clear();
}

}  // namespace fox::peers
