/*
 * Answers the players' conflict calls: joining a team, donating, rankings, results and deploying
 * points of interest, along with developer calls that move the clock or start a conflict. Call
 * finds the player through the session and hands the typed data to Serve, which reads the
 * arguments, checks them against that player and the running conflict, and then reads or writes
 * the store. The conflict served is the one started in the store, or else the definition file read
 * by the constructor. Refusals are thrown, so code after a check can rely on it.
 */
#include "peers/backend/ConflictService.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>

#include "backend/conflict/DeployedPointsOfInterest.h"
#include "backend/conflict/GlobalConflictApiTypes.h"
#include "backend/conflict/GlobalConflictCall.h"
#include "backend/conflict/GlobalConflictExtensions.h"
#include "backend/conflict/validation/GlobalConflictValidators.h"
#include "backend/records/ConflictResult.h"
#include "backend/records/ResponseException.h"
#include "backend/records/conflict/TeamPlayersStat.h"
#include "core/logging/ConsoleLog.h"
#include "peers/backend/ProfileService.h"
#include "runtime/Json.h"
#include "runtime/TimeSpan.h"
#include "shared-logic/serialization/JsonRecordReader.h"

namespace fox::peers {

namespace {

namespace gc = backend::conflict;
using ConflictApi = gc::GlobalConflictApiTypes;
using ConflictCall = gc::GlobalConflictCall;
using ConflictText = rt::Nullable<std::string>;
using gc::GlobalConflictState;
using gc::PlayerState;
using gc::PointOfInterest;

// Larger pages and level ranges than these are refused: a page is one reply, and the checks list every
// missing level of a range one by one.
constexpr std::int32_t kMaxPageSize = 100;
constexpr std::int64_t kMaxLevelSpan = 1024;
// Ten years of 365 days, in ticks. AddTime holds the whole stored shift to this in both
// directions, not the step of a single call.
constexpr std::int64_t kMaxClockShiftTicks = 10LL * 365 * rt::TimeSpan::TicksPerDay;

// Being [[noreturn]] lets the args lambda and the refusing switch cases end without a return
// value, and lets callers dereference right after a check.
[[noreturn]] void RefuseCall(const std::string& why) {
    throw S::ResponseException(S::ResponseCode::WRONG_REQUEST_DATA, why);
}

// Folds null and empty text into one "no team" value. The ranking calls hand it to the store as it
// is; the player lists turn it into an empty string.
std::optional<std::string> TeamFilter(const ConflictText& team) {
    if (team.IsNull() || team->empty()) return std::nullopt;
    return *team;
}

// A round trip through the serializer makes a deep copy. Copying the record directly would still
// share the nested records held by shared_ptr, and changes to them would reach the original.
template <class T>
std::shared_ptr<T> CopyOf(const T& record) {
    return platform::MessagePackSerializer::Deserialize<std::shared_ptr<T>>(
        platform::MessagePackSerializer::Serialize(record));
}

// The bonuses of the levels of one kind (team or personal) that `points` reach.
std::vector<std::shared_ptr<gc::DonationBonus>> ReachedBonuses(const GlobalConflictState& conflict, bool team,
                                                               std::int32_t points) {
    // Levels add up, and a threshold is reached when the points equal it: with thresholds of 100
    // and 500, 600 points give the bonuses of both levels and 100 points those of the first. The
    // entries are the conflict's own records, not copies.
    std::vector<std::shared_ptr<gc::DonationBonus>> bonuses;
    for (const auto& level : *conflict.DonationBonusLevels) {
        if (level->Team != team || level->Threshold > points) continue;
        for (const auto& bonus : *conflict.DonationBonuses) {
            if (bonus->Team == team && bonus->Level == level->Level) bonuses.push_back(bonus);
        }
    }
    return bonuses;
}

// Null and empty text are refused before the search, so they are no team whatever the list holds.
bool IsKnownTeam(const GlobalConflictState& conflict, const ConflictText& team) {
    return !team.IsNull() && !team->empty() &&
           std::find(conflict.Teams->begin(), conflict.Teams->end(), team) != conflict.Teams->end();
}

// What an operation without a value answers.
const rt::Bytes kNoValue{0xc0};

}  // namespace

// Filled by Call from the session. Player ids inside the call's data are only compared with it;
// the store is always asked with this one.
struct ConflictService::Caller {
    std::string id;  // the player's id as the calls name it, the Guid's text
};

// A definition that cannot be read or fails its checks does not stop construction: definition_
// stays null, messages_ keeps the reasons, and a conflict started in the store can still be
// served.
ConflictService::ConflictService(ProfileService& profiles, Options options)
    : profiles_(profiles), options_(std::move(options)), store_(profiles.Store().Database()) {
    if (!options_.nowTicks) options_.nowTicks = [] { return rt::DateTime::UtcNow().Ticks(); };
    if (options_.definitionFile.empty()) return;
    try {
        auto definition = ReadDefinition(options_.definitionFile);
        if (Check(*definition, options_.definitionFile.filename().string(), messages_))
            definition_ = std::move(definition);
    } catch (const std::exception& e) {
        messages_.Add(gc::MessageLevel::Error, e.what());
        core::ConsoleLog::LogError("global conflict " + options_.definitionFile.filename().string() +
                                   " is not served: " + e.what());
    }
}

// Throws when the file cannot be opened or parsed, and does not validate what it read. Run Check
// on the result before serving it; the prototype list shows records that have not been through it.
std::shared_ptr<GlobalConflictState> ConflictService::ReadDefinition(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.filename().string());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The false turns the parser's exceptions off: bad JSON comes back as a discarded value, and
    // the error thrown below can name the file.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) throw std::runtime_error(file.filename().string() + " is not JSON");
    auto state = std::make_shared<GlobalConflictState>();
    shared::jsonread::ReadRecord(json, *state);
    return state;
}

// The messages are logged here and also stay in the collection, from which the start calls build
// their refusal text.
bool ConflictService::Check(const GlobalConflictState& state, const std::string& source,
                            gc::ValidatorMessageCollection& messages) {
    gc::GlobalConflictValidatorDummy checks;
    if (checks.IsValid(state, messages)) return true;
    core::ConsoleLog::LogError("global conflict " + source + " fails its checks and is not served:");
    for (const gc::ValidatorMesage& message : messages) core::ConsoleLog::LogError(message.Message);
    return false;
}

// A started conflict goes before the definition file. The store is asked anew each time, so a
// start takes effect with the next call. The result may be null, and it may be definition_ itself,
// so callers copy it before changing anything.
std::shared_ptr<GlobalConflictState> ConflictService::Current() {
    if (auto started = store_.StartedConflict()) return started;
    return definition_;
}

// For calls that name their conflict. On return the pointer is set and its Id equals a non-null
// id, which is why the callers dereference conflict->Id without a test.
std::shared_ptr<GlobalConflictState> ConflictService::Conflict(const ConflictText& id) {
    auto current = Current();
    if (!current || id.IsNull() || current->Id != id) RefuseCall("no such conflict is running");
    return current;
}

// The shift is read from the store each time, so AddTime acts at once. A shift of 3600 seconds
// puts the conflict's clock one hour ahead.
rt::DateTime ConflictService::Now() {
    return rt::DateTime(options_.nowTicks() + store_.ClockShiftTicks(), rt::DateTimeKind::Utc);
}

void ConflictService::Call(const PeerRequest& request, PeerReply& reply) {
    const ProfileStore::Player player = profiles_.SessionPlayer(*request.header);
    const auto& call = request.header->GlobalConflictApiCall;
    if (!call || !call->Data) RefuseCall("a conflict call needs its typed call with its data");
    reply.data = Serve(Caller{player.PlayerId.ToString()}, call->Type, *call->Data);
}

// The template arguments of each args call give the order and types in which that call packs its
// data, so changing them changes the protocol. The lambdas hold the checks that several calls
// share, and each case ends in an answer or a refusal.
rt::Bytes ConflictService::Serve(const Caller& caller, std::int32_t type, const rt::Bytes& data) {
    // The data names a player as well. A different id is refused rather than quietly replaced by
    // the caller's.
    auto own = [&](const ConflictText& id) {
        if (id != caller.id) RefuseCall("a conflict call acts for its own player only");
    };
    // For calls that make sense only for a member. GetPlayer asks the store directly instead,
    // because there a null player is a proper answer.
    auto registered = [&](const GlobalConflictState& conflict) {
        auto player = store_.FindPlayer(*conflict.Id, caller.id);
        if (!player) RefuseCall("the player has not joined the conflict");
        return player;
    };
    // The types cannot be deduced, hence the explicit `args.template operator()<...>()` at the
    // calls. A decoding exception becomes a refusal for wrong request data instead of leaving
    // Serve as some other error.
    auto args = [&]<class... Args>() {
        try {
            return ConflictCall::ReadArguments<Args...>(data);
        } catch (const std::exception& e) {
            RefuseCall(std::string("unreadable call data: ") + e.what());
        }
    };
    auto top = [&](ConflictStore::Ranking ranking) {
        auto [conflictId, team, page, pageSize] =
            args.template operator()<ConflictText, ConflictText, std::int32_t, std::int32_t>();
        const auto conflict = Conflict(conflictId);
        if (page < 0 || pageSize < 1 || pageSize > kMaxPageSize) RefuseCall("a page of 1 to 100 players");
        // Pages count from 0: page 2 of 50 starts at offset 100. The product is taken in 64 bits,
        // because page 30000000 of 100 gives 3000000000, beyond 32 bits.
        return ConflictCall::WriteResult(store_.Top(*conflict->Id, TeamFilter(team), ranking,
                                                    static_cast<std::int64_t>(page) * pageSize, pageSize));
    };
    auto position = [&](ConflictStore::Ranking ranking) {
        auto [userId, myTeamOnly, conflictId] = args.template operator()<ConflictText, bool, ConflictText>();
        own(userId);
        const auto conflict = Conflict(conflictId);
        auto me = store_.FindPlayer(*conflict->Id, caller.id);
        std::optional<std::string> team;
        // A caller who has not joined, or has no team, is looked up without a team filter even
        // when only the own team was asked for.
        if (myTeamOnly && me && me->TeamId) team = *me->TeamId;
        return ConflictCall::WriteResult(store_.Position(*conflict->Id, caller.id, team, ranking));
    };
    // Called before the arguments are read, so outside developer mode the data makes no
    // difference.
    auto developer = [&] {
        if (!options_.developerMode) RefuseCall("the developer's conflict calls need developer mode");
    };

    switch (type) {
        case ConflictApi::ConflictsSchedule::GetCurrentConflict: {
            args.template operator()<>();
            auto current = Current();
            if (!current) return ConflictCall::WriteResult(std::shared_ptr<GlobalConflictState>());
            // The totals below are written into the answer. Without the copy they would go into
            // the shared definition and grow with each call: 50 points would show as 100 the
            // second time.
            auto answer = CopyOf(*current);
            // Takes the place of a null TeamsStates, so the loop runs zero times.
            static const std::vector<std::shared_ptr<gc::TeamState>> kNoTeams;
            for (const auto& team : answer->TeamsStates ? *answer->TeamsStates : kNoTeams) {
                for (const auto& player : store_.Players(*answer->Id, team->Id.ValueOr(""))) {
                    team->DonationPoints += player->DonationPoints;
                    team->WinPoints += player->WinPoints;
                }
                // A team without donations keeps whatever bonuses the definition gave it.
                if (team->DonationPoints > 0)
                    team->DonationBonuses = ReachedBonuses(*answer, true, team->DonationPoints);
            }
            return ConflictCall::WriteResult(answer);
        }
        case ConflictApi::Players::Register: {
            auto [conflictId, userId, teamId] =
                args.template operator()<ConflictText, ConflictText, ConflictText>();
            own(userId);
            const auto conflict = Conflict(conflictId);
            // Joining again returns the stored player and ignores the team asked for, so a
            // repeated call neither changes sides nor resets points.
            if (auto known = store_.FindPlayer(*conflict->Id, caller.id))
                return ConflictCall::WriteResult(known);
            ConflictText team = teamId;
            // Only a call that names no team is assigned one. The strict comparison gives a tie to
            // the team listed first: sizes 4, 3 and 3 choose the second. Without any teams the
            // value stays empty and the check after the loop refuses it.
            if (conflict->AssignType == gc::TeamAssignType::BasicAuto && (team.IsNull() || team->empty())) {
                std::size_t fewest = std::numeric_limits<std::size_t>::max();
                for (const auto& candidate : *conflict->Teams) {
                    const std::size_t n =
                        store_.Players(*conflict->Id, TeamFilter(candidate).value_or("")).size();
                    if (n < fewest) {
                        fewest = n;
                        team = candidate;
                    }
                }
            }
            if (!IsKnownTeam(*conflict, team)) RefuseCall("no such team in the conflict");
            auto player = std::make_shared<PlayerState>();
            player->Id = caller.id;
            player->ConflictId = conflict->Id;
            player->TeamId = team;
            player->RegisterTime = Now();
            store_.SavePlayer(*player);
            return ConflictCall::WriteResult(player);
        }
        case ConflictApi::Players::GetPlayer: {
            auto [userId, conflictId] = args.template operator()<ConflictText, ConflictText>();
            own(userId);
            const auto conflict = Conflict(conflictId);
            return ConflictCall::WriteResult(store_.FindPlayer(*conflict->Id, caller.id));
        }
        case ConflictApi::Players::GetTeamPlayersStat: {
            auto [conflictId] = args.template operator()<ConflictText>();
            const auto conflict = Conflict(conflictId);
            auto stat = std::make_shared<gc::TeamPlayersStat>();
            stat->ConflictId = conflict->Id;
            stat->Teams = *conflict->Teams;
            stat->PlayersCount = std::vector<std::int32_t>{};
            stat->GeneralsCount = std::vector<std::int32_t>{};
            // The counts run parallel to Teams: entry i of each list belongs to team i, so every
            // round must push to both. A general is a player whose GeneralLevel is above 0.
            for (const auto& team : *conflict->Teams) {
                const auto players = store_.Players(*conflict->Id, TeamFilter(team).value_or(""));
                stat->PlayersCount->push_back(static_cast<std::int32_t>(players.size()));
                stat->GeneralsCount->push_back(static_cast<std::int32_t>(std::count_if(
                    players.begin(), players.end(), [](const auto& p) { return p->GeneralLevel > 0; })));
            }
            return ConflictCall::WriteResult(stat);
        }
        case ConflictApi::Players::SetName: {
            auto [userId, name] = args.template operator()<ConflictText, ConflictText>();
            own(userId);
            if (name.IsNull()) RefuseCall("a name is needed");
            // The name is stored under the player id alone, so this call needs neither a running
            // conflict nor membership.
            store_.SetName(caller.id, *name);
            return kNoValue;
        }
        case ConflictApi::DonationStage::Donate: {
            auto [userId, amount] = args.template operator()<ConflictText, std::int32_t>();
            own(userId);
            if (amount < 1) RefuseCall("a donation is at least 1");
            // The call carries no conflict id, so it goes to the current conflict and has to test
            // for null itself.
            const auto conflict = Current();
            if (!conflict) RefuseCall("no conflict is running");
            auto player = registered(*conflict);
            // Subtracting avoids the overflow that adding first would cause; amount is at least 1
            // here, so the subtraction stays in range. At 2147483600 points a donation of 47 still
            // fits and one of 48 is refused.
            if (player->DonationPoints > std::numeric_limits<std::int32_t>::max() - amount)
                RefuseCall("the donation points would overflow");
            player->DonationPoints += amount;
            // Rebuilt from the new total rather than extended, so no bonus is listed twice as the
            // points grow.
            player->DonationBonuses = ReachedBonuses(*conflict, false, player->DonationPoints);
            store_.SavePlayer(*player);
            return kNoValue;
        }
        case ConflictApi::Battle::RegisterBattleResult:
            RefuseCall("battle results come from the match host's reports, not from a phone");
        case ConflictApi::Leaderboards::GetDonationTopMyPosition:
            return position(ConflictStore::Ranking::Donation);
        case ConflictApi::Leaderboards::GetDonationTop: return top(ConflictStore::Ranking::Donation);
        case ConflictApi::Leaderboards::GetWinPointsTopMyPosition:
            return position(ConflictStore::Ranking::WinPoints);
        case ConflictApi::Leaderboards::GetWinPointsTop: return top(ConflictStore::Ranking::WinPoints);
        case ConflictApi::ConflictResults::GetResult: {
            auto [conflictId] = args.template operator()<ConflictText>();
            const auto conflict = Conflict(conflictId);
            // A null result means there is none yet: either no end time is set or the conflict's
            // clock has not reached it. At exactly EndTime the result is given.
            if (!(conflict->EndTime > rt::DateTime::MinValue) || Now() < conflict->EndTime)
                return ConflictCall::WriteResult(std::shared_ptr<S::ConflictResult>());
            auto result = std::make_shared<S::ConflictResult>();
            result->ConflictId = conflict->Id;
            // Someone who never joined still gets the team results, with MyTeam and MyPlace left
            // at their defaults.
            if (auto me = store_.FindPlayer(*conflict->Id, caller.id)) {
                result->MyTeam = me->TeamId;
                // The nullopt asks for the place without a team filter, by win points.
                result->MyPlace = static_cast<std::int32_t>(store_.Position(
                    *conflict->Id, caller.id, std::nullopt, ConflictStore::Ranking::WinPoints));
            }
            result->ResultPoints = std::vector<std::shared_ptr<S::ConflictResultPoints>>{};
            // Starting below 0 lets a team with no points win, so WinnerTeam is set whenever there
            // are teams. On a tie the team listed first stays the winner.
            std::int64_t best = -1;
            for (const auto& team : *conflict->Teams) {
                std::int64_t sum = 0;
                for (const auto& p : store_.Players(*conflict->Id, TeamFilter(team).value_or("")))
                    sum += p->WinPoints;
                auto points = std::make_shared<S::ConflictResultPoints>();
                points->Team = team;
                // Only the reported figure is capped. The winner is chosen by the 64-bit sum, so
                // two teams that both show the cap are still told apart.
                points->Points = static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX));
                result->ResultPoints->push_back(points);
                if (sum > best) {
                    best = sum;
                    result->WinnerTeam = team;
                }
            }
            return ConflictCall::WriteResult(result);
        }
        case ConflictApi::PointsOfInterest::GetTeamPointsOfInterest: {
            auto [conflictId, teamId] = args.template operator()<ConflictText, ConflictText>();
            const auto conflict = Conflict(conflictId);
            if (registered(*conflict)->TeamId != teamId)
                RefuseCall("a team's points are for its own players");
            std::vector<std::shared_ptr<PointOfInterest>> points;
            for (const auto& point : *conflict->PointsOfInterest) {
                // A point without an owner is shown to every team, an owned one to its owner
                // alone.
                if (!point->OwnerTeam.IsNull() && !point->OwnerTeam->empty() && point->OwnerTeam != teamId)
                    continue;
                // A deployment saved for this team takes the place of the definition's entry, so
                // each point appears once, with its current node and dates.
                auto deployed = store_.FindDeployment(*conflict->Id, point->Id.ValueOr(""), *teamId);
                points.push_back(deployed ? deployed : point);
            }
            return ConflictCall::WriteResult(points);
        }
        // Calls for another player, team or conflict are refused with an error. A deployment that
        // the conflict's rules do not allow answers false, and nothing is saved.
        case ConflictApi::PointsOfInterest::DeployPointOfInterestAsync: {
            const auto [conflictId, playerId, team, nodeArg, poiId] =
                args.template
                operator()<ConflictText, ConflictText, ConflictText, std::int32_t, ConflictText>();
            // A plain variable for the lambda in the reachability test to capture; older compilers
            // reject capturing a structured binding.
            const std::int32_t nodeId = nodeArg;
            own(playerId);
            const auto conflict = Conflict(conflictId);
            const auto player = registered(*conflict);
            if (player->TeamId != team) RefuseCall("a player deploys for its own team");
            // One instant serves the whole call, so the cooldown test, the count on the node and
            // the new dates cannot disagree.
            const rt::DateTime now = Now();
            gc::DeployedPointsOfInterest deployed([now] { return now; });
            for (const auto& point : store_.Deployments(*conflict->Id)) deployed.AddDeployed(point, true);
            std::shared_ptr<PointOfInterest> definition;
            for (const auto& point : *conflict->PointsOfInterest) {
                if (point->Id == poiId) definition = point;
            }
            if (!definition || (!definition->OwnerTeam.IsNull() && !definition->OwnerTeam->empty() &&
                                definition->OwnerTeam != team))
                return ConflictCall::WriteResult(false);
            auto current = deployed.GetTeamPoi(poiId, team);
            // An earlier deployment goes before the definition, since it carries the NextDeploy
            // date written when it was placed.
            const PointOfInterest& state = current ? *current : *definition;
            if (!gc::GlobalConflictExtensions::IsDeployable(state, player.get(), now))
                return ConflictCall::WriteResult(false);
            std::shared_ptr<gc::NodeState> node;
            try {
                // An unknown node id throws out_of_range, which counts here as a move that is not
                // allowed.
                node = gc::GlobalConflictExtensions::GetNode(*conflict, nodeId);
            } catch (const std::out_of_range&) {
                return ConflictCall::WriteResult(false);
            }
            const auto reachable = gc::GlobalConflictExtensions::GetReachableNodes(*conflict, team, true);
            // The node must belong to the team already or be among those it can reach.
            if (!gc::GlobalConflictExtensions::OwnedByTeam(*node, team) &&
                std::none_of(reachable.begin(), reachable.end(),
                             [&](const auto& n) { return n->Id == nodeId; }))
                return ConflictCall::WriteResult(false);
            // Counts what is on the node now, whichever team placed it; deployments that
            // IsDeployed rejects for this moment or node take no room. The new point is not
            // included, hence the >= below: with a limit of 3, the third is accepted and the
            // fourth is not.
            std::int32_t onNode = 0;
            std::int32_t sameType = 0;
            for (const auto& other : store_.Deployments(*conflict->Id)) {
                if (!gc::GlobalConflictExtensions::IsDeployed(*other, now, nodeId)) continue;
                ++onNode;
                if (other->Type == definition->Type) ++sameType;
            }
            if (onNode >= conflict->MaxPointsOfInterestAtNode ||
                sameType >= conflict->MaxSameTypePointsOfInterestAtNode)
                return ConflictCall::WriteResult(false);
            // The definition belongs to the conflict record, which may be the shared one, so the
            // team, node and dates go into a copy.
            auto placed = CopyOf(*definition);
            placed->OwnerTeam = team;
            placed->NodeId = nodeId;
            // Both dates count from now: placed at 12:00 with a cooldown of two hours and a bonus
            // time of 30 minutes, the bonus ends at 12:30 and the next deployment opens at 14:00.
            placed->NextDeploy = now.Add(definition->DeployCooldown);
            placed->BonusExpiryDate = now.Add(definition->BonusTime);
            store_.SaveDeployment(*conflict->Id, *placed);
            return ConflictCall::WriteResult(true);
        }
        case ConflictApi::Debug::AddTime: {
            developer();
            auto [seconds] = args.template operator()<std::int32_t>();
            // Steps add up and may be negative: 60 seconds add 600000000 ticks to the stored
            // shift, and -60 take them back.
            const std::int64_t shift = store_.ClockShiftTicks() + seconds * rt::TimeSpan::TicksPerSecond;
            if (shift > kMaxClockShiftTicks || shift < -kMaxClockShiftTicks)
                RefuseCall("the conflict clock moves at most ten years");
            store_.SetClockShiftTicks(shift);
            return kNoValue;
        }
        // The three calls share the reading of the definition file's folder and part ways after
        // it.
        case ConflictApi::Debug::StartConflictById:
        case ConflictApi::Debug::StartConflictByProto:
        case ConflictApi::Debug::ListConflictPrototypes: {
            developer();
            std::vector<std::shared_ptr<GlobalConflictState>> prototypes;
            std::vector<std::filesystem::path> files;
            const auto folder = options_.definitionFile.parent_path();
            std::error_code error;
            // With the error code, a folder that cannot be opened yields no entries instead of an
            // exception.
            for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
                if (entry.path().extension() == ".json") files.push_back(entry.path());
            }
            // Directory order is unspecified. Sorting keeps the list stable and, when two files
            // hold the same id, makes the first by path the one started.
            std::sort(files.begin(), files.end());
            for (const auto& file : files) {
                try {
                    prototypes.push_back(ReadDefinition(file));
                } catch (const std::exception& e) {
                    // One bad file is passed over, so the other prototypes stay usable.
                    core::ConsoleLog::LogWarning("global conflict prototype " + file.filename().string() +
                                                 " cannot be read: " + e.what());
                }
            }
            if (type == ConflictApi::Debug::ListConflictPrototypes) {
                args.template operator()<>();
                std::vector<ConflictText> ids;
                ids.reserve(prototypes.size());
                for (const auto& prototype : prototypes) ids.push_back(prototype->Id);
                return ConflictCall::WriteResult(ids);
            }
            std::shared_ptr<GlobalConflictState> chosen;
            if (type == ConflictApi::Debug::StartConflictById) {
                auto [id] = args.template operator()<ConflictText>();
                for (const auto& prototype : prototypes) {
                    if (!chosen && !id.IsNull() && prototype->Id == id) chosen = prototype;
                }
                if (!chosen) RefuseCall("no such conflict prototype");
            } else {
                auto [prototype] = args.template operator()<std::shared_ptr<GlobalConflictState>>();
                if (!prototype) RefuseCall("a prototype is needed");
                // These limits come before Check, since the checks would otherwise walk the whole
                // range of levels that the call sent.
                if (prototype->GeneralsCount > kMaxLevelSpan) RefuseCall("too many general levels");
                if (prototype->Quests) {
                    // Both ends start at 0, so the range always includes level 0: quests at levels
                    // 2000 and 2001 give 2001 and are refused, though they lie next to each other.
                    std::int64_t lowest = 0;
                    std::int64_t highest = 0;
                    for (const auto& quest : *prototype->Quests) {
                        if (!quest) continue;
                        lowest = std::min<std::int64_t>(lowest, quest->QuestLevel);
                        highest = std::max<std::int64_t>(highest, quest->QuestLevel);
                    }
                    if (highest - lowest > kMaxLevelSpan) RefuseCall("too many quest levels");
                }
                chosen = prototype;
            }
            // A fresh collection rather than messages_, so the refusal names this prototype's
            // faults and not those of the definition file.
            gc::ValidatorMessageCollection messages;
            if (!Check(*chosen, "prototype " + chosen->Id.ValueOr(""), messages)) {
                std::string why = "the conflict fails its checks:";
                for (const auto& message : messages) why += " " + message.Message;
                RefuseCall(why);
            }
            // Reached only after the checks pass. From here on Current returns this conflict
            // instead of the definition file's.
            store_.SetStartedConflict(*chosen);
            return ConflictCall::WriteResult(chosen->Id);
        }
        default: RefuseCall("no conflict call " + std::to_string(type));
    }
}

}  // namespace fox::peers
