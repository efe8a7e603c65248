/*
 * Checks a conflict definition and collects readable messages about what is wrong with it.
 * GlobalConflictValidatorDummy holds the single checks and runs them in a fixed order over one
 * state and one shared message collection. A check reports an ordinary mistake by adding an error
 * and going on, and a mistake that stops it by throwing, which the runner turns into one more
 * error. Since the collection is shared, a check's own result also reflects errors added before it
 * ran, while the messages keep the order of the checks.
 */
#include "backend/conflict/validation/GlobalConflictValidators.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/DescribeException.h"
#include "runtime/Format.h"

namespace fox::backend::conflict {

namespace {

bool IsNullOrEmptyText(const rt::Nullable<std::string>& text) {
    return text.IsNull() || text->empty();
}

// What C# concatenation made of a null text: nothing.
const std::string& TextOf(const rt::Nullable<std::string>& text) {
    static const std::string kNone;
    return text.IsNull() ? kNone : *text;
}

// Only the Error level counts; a collection holding nothing but warnings still passes.
bool NoErrors(const ValidatorMessageCollection& messages) {
    return messages.Errors() == 0;
}

void AddError(ValidatorMessageCollection& messages, std::string text) {
    messages.Add(MessageLevel::Error, std::move(text));
}

// The result refers into the state itself, so it holds only as long as the state's map and node
// list do.
const std::vector<std::shared_ptr<NodeState>>& NodesOf(const GlobalConflictState& state) {
    return *rt::Deref(state.Map).Nodes;
}

bool ContainsLevel(const std::vector<std::int32_t>& levels, std::int32_t level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// The first stage of the kind wins when several share it. Absence throws instead of adding a
// message, because the caller needs a real stage to refer to; `name` serves only the exception's
// text.
const StageDef& FirstStageOf(const GlobalConflictState& state, StageType kind, const char* name) {
    for (const auto& stage : *state.Stages) {
        if (rt::Deref(stage).Id == kind) return *stage;
    }
    throw std::invalid_argument(std::string("the conflict has no ") + name + " stage");
}

}  // namespace

bool ValidateBasics::IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) {
    if (IsNullOrEmptyText(state.Id)) AddError(messages, "Conflict ID not set");
    if (state.PrizePlaces < 1) AddError(messages, "PrizePlaces must be greater than 0");
    if (state.PrizesCount < 1) AddError(messages, "PrizesCount must be greater than 0");
    if (state.MaxPointsOfInterestAtNode < 1)
        AddError(messages, "MaxPointsOfInterestAtNode must be greater than 0");
    if (state.MaxSameTypePointsOfInterestAtNode < 1)
        AddError(messages, "MaxSameTypePointsOfInterestAtNode must be greater than 0");
    // A missing map ends the check here by exception; the messages added above stay in the
    // collection.
    if (IsNullOrEmptyText(rt::Deref(state.Map).TextureId)) AddError(messages, "Map ID not set");
    for (const auto& node : NodesOf(state)) {
        // Map coordinates run from -1 to 1 with the edges included: 1 passes, 1.01 is reported.
        if (std::fabs(rt::Deref(node).PositionX) > 1 || std::fabs(node->PositionY) > 1)
            AddError(messages, rt::Format("{0} position ({1},{2}) is out of the map.", node->Id,
                                          node->PositionX, node->PositionY));
    }
    // A second walk, so that all position messages come before the win point messages. Base nodes
    // may have zero win points.
    for (const auto& node : NodesOf(state)) {
        if (rt::Deref(node).WinPoints == 0 && node->NodeStatus != NodeStatus::Base)
            AddError(messages, rt::Format("{0} WinPoints = 0", node->Id));
    }
    return NoErrors(messages);
}

bool ValidateBaseNodeForTeam::IsValid(const GlobalConflictState& state,
                                      ValidatorMessageCollection& messages) {
    for (const auto& node : NodesOf(state)) {
        if (rt::Deref(node).NodeStatus == NodeStatus::Base && IsNullOrEmptyText(node->BaseForTeam))
            AddError(messages, rt::Format("Set BaseForTeam for Node#{0}.", node->Id));
    }
    const auto& teams = *state.Teams;
    // Each team is searched for among the teams before it only: for i = 2 the range is entries 0
    // and 1, and reaching its end means no earlier copy. A duplicate throws, so the base count
    // below is never made for a list with repeats.
    for (std::size_t i = 0; i < teams.size(); ++i) {
        if (std::find(teams.begin(), teams.begin() + static_cast<std::ptrdiff_t>(i), teams[i]) !=
            teams.begin() + static_cast<std::ptrdiff_t>(i))
            throw std::invalid_argument("the team '" + TextOf(teams[i]) + "' is listed twice");
    }
    for (const auto& team : teams) {
        const auto bases = std::count_if(NodesOf(state).begin(), NodesOf(state).end(), [&](const auto& node) {
            return rt::Deref(node).BaseForTeam == team;
        });
        if (bases == 0) AddError(messages, TextOf(team) + " dont have base node (Node Status).");
    }
    return NoErrors(messages);
}

bool ValidateTeams::IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) {
    const auto& teams = *state.Teams;
    // Returns before the map is touched, so an empty team list gives one message and not one for
    // each node that names a team.
    if (teams.empty()) {
        AddError(messages, "Conflict must have at least one team");
        return false;
    }
    for (const auto& node : NodesOf(state)) {
        const auto& base = rt::Deref(node).BaseForTeam;
        // Applies to a node of any status. An empty value is passed over here; for base nodes
        // ValidateBaseNodeForTeam reports it.
        if (!IsNullOrEmptyText(base) && std::find(teams.begin(), teams.end(), base) == teams.end())
            AddError(messages, rt::Format("Node#{0}.BaseForTeam has invalid value '{1}'.", node->Id, *base));
    }
    return NoErrors(messages);
}

bool ValidateDonationBonusLevels::IsValid(const GlobalConflictState& state,
                                          ValidatorMessageCollection& messages) {
    const auto& stages = *state.Stages;
    // The presence of a donation stage picks one of two opposite rule sets: without it both lists
    // must be empty, with it both must be filled and their levels must match.
    const bool donation = std::any_of(stages.begin(), stages.end(), [](const auto& stage) {
        return rt::Deref(stage).Id == StageType::Donation;
    });
    const auto& levels = *state.DonationBonusLevels;
    const auto& bonuses = *state.DonationBonuses;
    if (!donation) {
        if (!levels.empty())
            AddError(messages,
                     "Conflict dont has 'donation' stage but defines donation levels. Remove donations from "
                     "conflict "
                     "or switch on donation stage");
        if (!bonuses.empty())
            AddError(messages,
                     "Conflict dont has 'donation' stage but defines donation bonuses. Remove donations from "
                     "conflict or switch on donation stage");
        return NoErrors(messages);
    }
    if (levels.empty())
        AddError(messages, "No donation bonus levels defined. Switch off donation stage or define levels.");
    if (bonuses.empty())
        AddError(messages,
                 "No donation bonuses defined. Switch off donation stage or define dontion bonuses.");
    // Team and personal levels are separate number ranges, so team level 1 never satisfies a
    // personal bonus for level 1.
    std::vector<std::int32_t> teamLevels, personalLevels, teamBonusLevels, personalBonusLevels;
    for (const auto& level : levels)
        (rt::Deref(level).Team ? teamLevels : personalLevels).push_back(level->Level);
    for (const auto& bonus : bonuses) {
        auto& list = rt::Deref(bonus).Team ? teamBonusLevels : personalBonusLevels;
        // Several bonuses may share a level, so each bonus level is kept once and a missing
        // definition is reported once. With team levels 1 and 2 and team bonuses at 1, 1 and 3,
        // the bonus list becomes 1, 3; the loops below then report level 2 as having no bonuses
        // and level 3 as having no definition.
        if (!ContainsLevel(list, bonus->Level)) list.push_back(bonus->Level);
    }
    for (const std::int32_t level : teamLevels) {
        if (!ContainsLevel(teamBonusLevels, level))
            AddError(messages, rt::Format("Team donation level {0} dont has bonuses.", level));
    }
    for (const std::int32_t level : teamBonusLevels) {
        if (!ContainsLevel(teamLevels, level))
            AddError(
                messages,
                rt::Format("Team donation bonus for level {0} defined by has no level definition.", level));
    }
    for (const std::int32_t level : personalLevels) {
        if (!ContainsLevel(personalBonusLevels, level))
            AddError(messages, rt::Format("Personal donation level {0} dont has bonuses.", level));
    }
    for (const std::int32_t level : personalBonusLevels) {
        if (!ContainsLevel(personalLevels, level))
            AddError(messages,
                     rt::Format("Personal donation bonus for level {0} defined by has no level definition.",
                                level));
    }
    // The elements are used without rt::Deref here because the loops above have already passed
    // every one of them through it.
    if (std::any_of(levels.begin(), levels.end(), [](const auto& level) { return level->Level == 0; }))
        AddError(messages, "Donation level can't have zero level. Start assign levels from 1.");
    if (std::any_of(bonuses.begin(), bonuses.end(), [](const auto& bonus) { return bonus->Level == 0; }))
        AddError(messages, "Donation bonus can't have zero level. Start assign levels from 1.");
    return NoErrors(messages);
}

bool ValidateStages::IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) {
    if (state.Stages->empty()) {
        AddError(messages, "Conflict must contain 'battle' and 'final' stages.");
        return false;
    }
    // A missing stage throws before any period is looked at, so only the first one missing, in the
    // order Donation, Battle, Final, is named.
    const StageDef& donation = FirstStageOf(state, StageType::Donation, "Donation");
    const StageDef& battle = FirstStageOf(state, StageType::Battle, "Battle");
    const StageDef& final = FirstStageOf(state, StageType::Final, "Final");
    if (donation.Period.Ticks() <= 0) AddError(messages, "Donation stage period is invalid.");
    if (battle.Period.Ticks() <= 0) AddError(messages, "Battle stage period is invalid.");
    if (final.Period.Ticks() <= 0) AddError(messages, "Final stage period is invalid.");
    return NoErrors(messages);
}

bool ValidatePointOfInterest::IsValid(const GlobalConflictState& state,
                                      ValidatorMessageCollection& messages) {
    const auto& points = *state.PointsOfInterest;
    // This first walk is the one that checks each element with rt::Deref; the later walks rely on
    // it, so it has to stay in front of them.
    for (const auto& point : points) {
        if (rt::Deref(point).Bonuses->empty())
            AddError(messages, TextOf(point->Id) + " has no bonuses defined");
    }
    for (const auto& point : points) {
        if (point->DeployCooldown.Ticks() <= 0)
            AddError(messages, TextOf(point->Id) + " deploy time can't be 0");
    }
    for (const auto& point : points) {
        if (point->BonusTime.Ticks() <= 0) AddError(messages, TextOf(point->Id) + " deploy time can't be 0");
    }
    // Thrown after the walks over the points, so their messages are kept. A count of 0 is valid
    // and skips the loop below.
    if (state.GeneralsCount < 0) throw std::out_of_range("GeneralsCount is negative");
    // Each general level from 1 to the count needs at least one point. With GeneralsCount 3 and
    // points of levels 0, 1 and 3, only level 2 is reported; a level above the count is not.
    for (std::int32_t level = 1; level <= state.GeneralsCount; ++level) {
        if (std::none_of(points.begin(), points.end(),
                         [&](const auto& point) { return point->GeneralLevel == level; }))
            AddError(messages,
                     rt::Format("PointOfInterest for general lvl {0} not defined. Remove generals or add "
                                "PointOfInterest for each general level",
                                level));
    }
    return NoErrors(messages);
}

bool ValidateQuests::IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) {
    const auto& quests = *state.Quests;
    for (const auto& quest : quests) {
        if (IsNullOrEmptyText(rt::Deref(quest).Id)) AddError(messages, "Quest has no name.");
    }
    // Levels in order of first occurrence with their summed weights; a sum past 32 bits is an error.
    std::vector<std::pair<std::int32_t, std::int64_t>> weights;
    for (const auto& quest : quests) {
        auto it = std::find_if(weights.begin(), weights.end(),
                               [&](const auto& entry) { return entry.first == quest->QuestLevel; });
        // insert may move the vector's storage, so `it` is taken anew from its result before the
        // weight is added.
        if (it == weights.end()) it = weights.insert(weights.end(), {quest->QuestLevel, 0});
        it->second += quest->Weight;
        // The range is tested after every quest on a 64-bit sum. A running total that leaves the
        // 32-bit range therefore throws even if later negative weights would bring it back, and
        // the remaining quest tests are not reached.
        if (it->second > std::numeric_limits<std::int32_t>::max() ||
            it->second < std::numeric_limits<std::int32_t>::min())
            throw std::overflow_error("the weights of quest level " + std::to_string(it->first) +
                                      " overflow");
    }
    for (const auto& [level, sum] : weights) {
        if (sum == 0) AddError(messages, rt::Format("Total weight of all quests t lvl {0} is 0.", level));
    }
    // The guard is needed because front() on an empty vector is undefined; `weights` has an entry
    // exactly when there is a quest.
    if (!quests.empty()) {
        std::int32_t lowest = weights.front().first;
        std::int32_t highest = lowest;
        for (const auto& entry : weights) {
            lowest = std::min(lowest, entry.first);
            highest = std::max(highest, entry.first);
        }
        if (lowest != 0) AddError(messages, "Quest level 0 must be minimum level");
        // The highest level is known to exist, so the loop stops before it. Levels 0, 1 and 3
        // report 2. Levels 2 and 4 report the wrong minimum above and then 3, but not 0 and 1,
        // since the walk starts at the lowest level. The 64-bit counter cannot overflow while
        // stepping through 32-bit levels.
        for (std::int64_t level = lowest; level < highest; ++level) {
            if (std::none_of(weights.begin(), weights.end(),
                             [&](const auto& entry) { return entry.first == level; }))
                AddError(messages, rt::Format("Quest level {0} is missed in the sequence.", level));
        }
    }
    for (const auto& quest : quests) {
        // A quest without an id shows up with an empty name in these messages; its missing id was
        // reported at the top.
        const std::string& id = TextOf(quest->Id);
        if (IsNullOrEmptyText(quest->ClientType))
            AddError(messages, rt::Format("Quest {0}. Set quest Type.", id));
        if (quest->ActiveTime.Ticks() <= 0)
            AddError(messages, rt::Format("Quest {0} active time can't be zero", id));
        if (quest->DeployCooldown.Ticks() <= 0)
            AddError(messages, rt::Format("Quest {0} de[loy cooldown can't be zero", id));
    }
    return NoErrors(messages);
}

// The order of this list is the order in which the checks run and their messages appear.
GlobalConflictValidatorDummy::GlobalConflictValidatorDummy() {
    validators_ = {std::make_shared<ValidateBasics>(), std::make_shared<ValidateBaseNodeForTeam>(),
                   std::make_shared<ValidateTeams>(),  std::make_shared<ValidateDonationBonusLevels>(),
                   std::make_shared<ValidateStages>(), std::make_shared<ValidatePointOfInterest>(),
                   std::make_shared<ValidateQuests>()};
}

bool GlobalConflictValidatorDummy::IsValid(const GlobalConflictState& state,
                                           ValidatorMessageCollection& messages) {
    bool valid = true;
    for (const auto& validator : validators_) {
        try {
            // The call stands left of && so that each check runs even after one has failed; the
            // other way round, the first failure would skip the rest and lose their messages.
            valid = validator->IsValid(state, messages) && valid;
        } catch (const std::exception& e) {
            // The interface pointer is cast across to rt::Object to reach the runtime type name,
            // with a plain word as fallback for a validator that is not such an object.
            const auto* object = dynamic_cast<const rt::Object*>(validator.get());
            const std::string name = object != nullptr ? object->GetType().Name() : std::string("validator");
            AddError(messages, name + " validator failed with error " +
                                   rt::DescribeException(e, rt::ExceptionText::TypeAndMessage) + "\n");
            // Set by hand because the exception left the assignment above undone, so `valid` may
            // still be true.
            valid = false;
        }
    }
    return valid;
}

}  // namespace fox::backend::conflict

// These lines stand at global scope, so each type is written with its full namespace. They cover
// the interface and the eight classes the header declares; a new check needs its line here and its
// place in the runner's constructor.
FOX_TYPE(fox::backend::conflict::GlobalConflictValidatorDummy)
FOX_TYPE(fox::backend::conflict::IGlobalConflictValidator)
FOX_TYPE(fox::backend::conflict::ValidateBaseNodeForTeam)
FOX_TYPE(fox::backend::conflict::ValidateBasics)
FOX_TYPE(fox::backend::conflict::ValidateDonationBonusLevels)
FOX_TYPE(fox::backend::conflict::ValidatePointOfInterest)
FOX_TYPE(fox::backend::conflict::ValidateQuests)
FOX_TYPE(fox::backend::conflict::ValidateStages)
FOX_TYPE(fox::backend::conflict::ValidateTeams)
