/*
 * Runs the conflict validators one by one, and together through GlobalConflictValidatorDummy, over
 * a definition from ValidConflict that the test then breaks in chosen places. CheckMessagesOf runs
 * a check with a fresh message collection and returns the texts in order. Most texts are compared
 * character for character, so a change of wording or order in a validator has to be repeated here.
 * Cases that expect an exception, or that carry messages from one run to the next, use a
 * ValidatorMessageCollection directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/conflict/validation/GlobalConflictValidators.h"

namespace fox::backend::conflict {
namespace {

const rt::TimeSpan kConflictHour = rt::TimeSpan::FromSeconds(3600);

// The default period passes ValidateStages, which refuses zero and negative periods for donation,
// battle and final.
std::shared_ptr<StageDef> StageOf(StageType kind, rt::TimeSpan period = kConflictHour) {
    auto stage = std::make_shared<StageDef>();
    stage->Id = kind;
    stage->Period = period;
    return stage;
}

// The fixed fields satisfy ValidateQuests; level and weight are left to the caller because they
// are judged across the whole list, not quest by quest.
std::shared_ptr<NodeQuest> QuestAt(const char* id, std::int32_t level, std::int32_t weight = 1) {
    auto quest = std::make_shared<NodeQuest>();
    quest->Id = id;
    quest->QuestLevel = level;
    quest->ClientType = "kill";
    quest->ActiveTime = kConflictHour;
    quest->DeployCooldown = kConflictHour;
    quest->Weight = weight;
    return quest;
}

// A definition every check passes: two teams with a base each, all stages, one team and one personal
// donation level with their bonuses, a general's point for the one general level.
GlobalConflictState ValidConflict() {
    GlobalConflictState s;
    s.Id = "c";
    s.Teams = std::vector<rt::Nullable<std::string>>{"red", "blue"};
    s.MaxPointsOfInterestAtNode = 2;
    s.MaxSameTypePointsOfInterestAtNode = 1;
    s.Map = std::make_shared<MapState>();
    s.Map->TextureId = "map";
    for (const char* team : {"red", "blue"}) {
        auto node = std::make_shared<NodeState>();
        // The id is the node count before the push, plus one, so the bases get 1 and 2 and the
        // middle node 3. Tests rely on index i holding id i + 1: changing Nodes[1] is reported as
        // Node#2.
        node->Id = static_cast<std::int32_t>(s.Map->Nodes->size()) + 1;
        node->NodeStatus = NodeStatus::Base;
        node->BaseForTeam = team;
        node->LinkedNodes = std::vector<std::int32_t>{};
        s.Map->Nodes->push_back(node);
    }
    auto middle = std::make_shared<NodeState>();
    // This is the one node that is not a base, so it needs WinPoints other than 0. Its position
    // (1,-1) is a corner, which shows that the edges of the map count as inside.
    middle->Id = 3;
    middle->WinPoints = 10;
    middle->PositionX = 1;
    middle->PositionY = -1;
    s.Map->Nodes->push_back(middle);
    // Donation must stay at index 1, because two tests remove that stage with erase(begin() + 1).
    s.Stages =
        std::vector<std::shared_ptr<StageDef>>{StageOf(StageType::Cooldown), StageOf(StageType::Donation),
                                               StageOf(StageType::Battle), StageOf(StageType::Final)};
    // Levels and bonuses are matched by the pair of Level and Team, so the team and the personal
    // side both need a level 1 and a bonus of level 1.
    for (bool team : {true, false}) {
        auto level = std::make_shared<DonationBonusLevels>();
        level->Level = 1;
        level->Team = team;
        s.DonationBonusLevels->push_back(level);
        auto bonus = std::make_shared<DonationBonus>();
        bonus->Level = 1;
        bonus->Team = team;
        s.DonationBonuses->push_back(bonus);
    }
    // The count has to agree with the points: with one general, a point of GeneralLevel 1 must
    // exist or ValidatePointOfInterest reports it.
    s.GeneralsCount = 1;
    auto poi = std::make_shared<PointOfInterest>();
    poi->Id = "tower";
    poi->GeneralLevel = 1;
    poi->BonusTime = kConflictHour;
    poi->DeployCooldown = kConflictHour;
    poi->Bonuses =
        std::vector<std::shared_ptr<PointOfInterestBonus>>{std::make_shared<PointOfInterestBonus>()};
    s.PointsOfInterest->push_back(poi);
    *s.Quests = {QuestAt("q0", 0), QuestAt("q1", 1)};
    return s;
}

// Returns the message texts in the order they were added; `result`, when given, receives the
// check's own verdict.
std::vector<std::string> CheckMessagesOf(IGlobalConflictValidator& check, const GlobalConflictState& s,
                                         bool* result = nullptr) {
    // The collection must be new for each call, since IsValid's result depends on errors already
    // in it and an old one would turn a passing check into a failure.
    ValidatorMessageCollection messages;
    const bool valid = check.IsValid(s, messages);
    if (result != nullptr) *result = valid;
    std::vector<std::string> texts;
    for (const ValidatorMesage& m : messages) {
        EXPECT_EQ(m.Level, MessageLevel::Error);
        texts.push_back(m.Message);
    }
    // Ties the verdict to the messages: true exactly when no error was added. A check that
    // returned false without a message would be caught here.
    EXPECT_EQ(valid, messages.Errors() == 0);
    EXPECT_EQ(messages.Warnings(), 0u);
    return texts;
}

using CheckTexts = std::vector<std::string>;

TEST(GlobalConflictValidation, AValidDefinitionPassesEveryCheck) {
    GlobalConflictValidatorDummy all;
    bool valid = false;
    // The other tests blame their messages on their own edits, which holds only while this
    // baseline gives none.
    EXPECT_EQ(CheckMessagesOf(all, ValidConflict(), &valid), CheckTexts{});
    EXPECT_TRUE(valid);
}

TEST(GlobalConflictValidation, Basics) {
    ValidateBasics check;
    GlobalConflictState s = ValidConflict();
    (*s.Map->Nodes)[2]->PositionX = -1.01f;
    (*s.Map->Nodes)[2]->PositionY = 0.25f;
    (*s.Map->Nodes)[2]->WinPoints = 0;
    (*s.Map->Nodes)[0]->PositionY = 1.5f;
    // Node 1's 1.5 and node 3's -1.01 lie outside the range -1 to 1. Both coordinates are printed
    // even when one is fine, as with 0.25. Messages follow node order, and a node's position comes
    // before its WinPoints.
    EXPECT_EQ(CheckMessagesOf(check, s),
              (CheckTexts{"1 position (0,1.5) is out of the map.",
                          "3 position (-1.01,0.25) is out of the map.", "3 WinPoints = 0"}));
    // The map is set but has no nodes or id, so the definition's own fields are what is reported.
    // The prize fields keep their defaults, which pass.
    GlobalConflictState empty;
    empty.Map = std::make_shared<MapState>();
    EXPECT_EQ(CheckMessagesOf(check, empty),
              (CheckTexts{"Conflict ID not set", "MaxPointsOfInterestAtNode must be greater than 0",
                          "MaxSameTypePointsOfInterestAtNode must be greater than 0", "Map ID not set"}));
    empty.PrizePlaces = 0;
    empty.PrizesCount = -1;
    // The prize messages come right after "Conflict ID not set", hence positions 1 and 2.
    const CheckTexts texts = CheckMessagesOf(check, empty);
    EXPECT_EQ(texts.at(1), "PrizePlaces must be greater than 0");
    EXPECT_EQ(texts.at(2), "PrizesCount must be greater than 0");
}

TEST(GlobalConflictValidation, BasesAndTeams) {
    ValidateBaseNodeForTeam bases;
    ValidateTeams teams;
    GlobalConflictState s = ValidConflict();
    (*s.Map->Nodes)[1]->BaseForTeam = "";
    (*s.Map->Nodes)[2]->BaseForTeam = "green";
    // Clearing node 2's team gives two messages: the base names nobody, and blue has lost its one
    // base. "green" on node 3 is not this check's concern.
    EXPECT_EQ(CheckMessagesOf(bases, s),
              (CheckTexts{"Set BaseForTeam for Node#2.", "blue dont have base node (Node Status)."}));
    // This check takes the names that are set and looks them up among the teams, so the empty name
    // on node 2 passes here.
    EXPECT_EQ(CheckMessagesOf(teams, s), (CheckTexts{"Node#3.BaseForTeam has invalid value 'green'."}));
    // A neutral node naming the team counts as its base.
    s = ValidConflict();
    (*s.Map->Nodes)[1]->NodeStatus = NodeStatus::Neutral;
    (*s.Map->Nodes)[1]->WinPoints = 1;
    EXPECT_EQ(CheckMessagesOf(bases, s), CheckTexts{});
    // Without teams, ValidateTeams stops at one message although nodes still name red and blue,
    // and the base check finds no team lacking a base.
    s.Teams->clear();
    bool valid = true;
    EXPECT_EQ(CheckMessagesOf(teams, s, &valid), (CheckTexts{"Conflict must have at least one team"}));
    EXPECT_FALSE(valid);
    EXPECT_EQ(CheckMessagesOf(bases, s), CheckTexts{});
    // A repeated team name throws instead of adding a message, so code that calls this check
    // directly must be ready for an exception.
    s.Teams = std::vector<rt::Nullable<std::string>>{"red", "red"};
    ValidatorMessageCollection messages;
    EXPECT_THROW(bases.IsValid(s, messages), std::invalid_argument);
}

TEST(GlobalConflictValidation, DonationLevels) {
    ValidateDonationBonusLevels check;
    GlobalConflictState s = ValidConflict();
    auto level = [](std::int32_t n, bool team) {
        auto l = std::make_shared<DonationBonusLevels>();
        l->Level = n;
        l->Team = team;
        return l;
    };
    auto bonus = [](std::int32_t n, bool team) {
        auto b = std::make_shared<DonationBonus>();
        b->Level = n;
        b->Team = team;
        return b;
    };
    *s.DonationBonusLevels = {level(1, true), level(2, true), level(2, true), level(0, false)};
    *s.DonationBonuses = {bonus(1, true), bonus(3, true), bonus(3, true), bonus(4, false), bonus(0, false)};
    // Team levels are 1, 2, 2 and team bonuses 1, 3, 3. Level 2 is reported once per definition,
    // hence twice, but bonus level 3 just once although two bonuses use it. The personal level 0
    // and bonus 0 match each other, so they draw the zero-level messages and no missing-partner
    // ones.
    EXPECT_EQ(
        CheckMessagesOf(check, s),
        (CheckTexts{"Team donation level 2 dont has bonuses.", "Team donation level 2 dont has bonuses.",
                    "Team donation bonus for level 3 defined by has no level definition.",
                    "Personal donation bonus for level 4 defined by has no level definition.",
                    "Donation level can't have zero level. Start assign levels from 1.",
                    "Donation bonus can't have zero level. Start assign levels from 1."}));
    // While the donation stage is on, the two empty lists are reported separately.
    s.DonationBonusLevels->clear();
    s.DonationBonuses->clear();
    EXPECT_EQ(
        CheckMessagesOf(check, s),
        (CheckTexts{"No donation bonus levels defined. Switch off donation stage or define levels.",
                    "No donation bonuses defined. Switch off donation stage or define dontion bonuses."}));
    // Index 1 is the donation stage; once it is gone, empty donation lists are accepted. Filled
    // lists without the stage are covered by the aggregate test.
    s.Stages->erase(s.Stages->begin() + 1);
    EXPECT_EQ(CheckMessagesOf(check, s), CheckTexts{});
}

TEST(GlobalConflictValidation, Stages) {
    ValidateStages check;
    GlobalConflictState s = ValidConflict();
    // Battle gets zero and the others minus one tick, so both kinds of bad period are tried.
    // Cooldown is negative too but draws no message, as its period is not checked.
    for (auto& stage : *s.Stages) stage->Period = rt::TimeSpan(stage->Id == StageType::Battle ? 0 : -1);
    EXPECT_EQ(CheckMessagesOf(check, s),
              (CheckTexts{"Donation stage period is invalid.", "Battle stage period is invalid.",
                          "Final stage period is invalid."}));
    s.Stages->clear();
    // Starts as true so that the false below must have come from the check.
    bool valid = true;
    EXPECT_EQ(CheckMessagesOf(check, s, &valid),
              (CheckTexts{"Conflict must contain 'battle' and 'final' stages."}));
    EXPECT_FALSE(valid);
}

TEST(GlobalConflictValidation, PointsOfInterest) {
    ValidatePointOfInterest check;
    GlobalConflictState s = ValidConflict();
    // This refers to the object owned by the current `s`; it must not be used after `s` is
    // reassigned below, which releases that object.
    auto& poi = *(*s.PointsOfInterest)[0];
    poi.Bonuses->clear();
    poi.DeployCooldown = rt::TimeSpan(0);
    poi.BonusTime = rt::TimeSpan(-5);
    poi.GeneralLevel = 3;
    s.GeneralsCount = 3;
    // Copied after the edits, so "camp" has the same bad values as "tower". The levels are then 3
    // and 1, and with three generals level 2 has no point.
    auto second = std::make_shared<PointOfInterest>(*(*s.PointsOfInterest)[0]);
    second->Id = "camp";
    second->GeneralLevel = 1;
    s.PointsOfInterest->push_back(second);
    // A rule goes through the whole list before the next one starts, so tower and camp alternate.
    // The deploy time text comes twice per point, once for the cooldown of 0 and once for the
    // bonus time of -5.
    EXPECT_EQ(
        CheckMessagesOf(check, s),
        (CheckTexts{
            "tower has no bonuses defined", "camp has no bonuses defined", "tower deploy time can't be 0",
            "camp deploy time can't be 0", "tower deploy time can't be 0", "camp deploy time can't be 0",
            "PointOfInterest for general lvl 2 not defined. Remove generals or add PointOfInterest for each "
            "general level"}));
    s = ValidConflict();
    // Points for generals may stay in the definition when there are no generals.
    s.GeneralsCount = 0;
    EXPECT_EQ(CheckMessagesOf(check, s), CheckTexts{});
    // A negative count throws rather than adding a message.
    s.GeneralsCount = -1;
    ValidatorMessageCollection messages;
    EXPECT_THROW(check.IsValid(s, messages), std::out_of_range);
}

TEST(GlobalConflictValidation, Quests) {
    ValidateQuests check;
    GlobalConflictState s = ValidConflict();
    *s.Quests = {QuestAt("a", 0), QuestAt("b", 0), QuestAt("c", 2)};
    // Two quests may share level 0, but the sequence 0, 0, 2 skips 1.
    EXPECT_EQ(CheckMessagesOf(check, s), (CheckTexts{"Quest level 1 is missed in the sequence."}));
    *s.Quests = {QuestAt("a", 1), QuestAt("b", 2)};
    // Levels 1, 2 have no gap between them, so the wrong start is the one thing reported.
    EXPECT_EQ(CheckMessagesOf(check, s), (CheckTexts{"Quest level 0 must be minimum level"}));
    *s.Quests = {QuestAt("a", 0, 1), QuestAt("b", 0, -1), QuestAt("c", 1, -1), QuestAt("", 2, 3)};
    (*s.Quests)[1]->ClientType = nullptr;
    (*s.Quests)[2]->ActiveTime = rt::TimeSpan(0);
    (*s.Quests)[2]->DeployCooldown = rt::TimeSpan(-1);
    // The weights at level 0 are 1 and -1, which add up to 0. The levels run 0, 0, 1, 2 without a
    // gap, so no sequence message appears. Checks of the whole list come first, then those of
    // single quests.
    EXPECT_EQ(CheckMessagesOf(check, s),
              (CheckTexts{"Quest has no name.", "Total weight of all quests t lvl 0 is 0.",
                          "Quest b. Set quest Type.", "Quest c active time can't be zero",
                          "Quest c de[loy cooldown can't be zero"}));
    // A conflict without quests is valid; the rule that levels start at 0 does not apply to an
    // empty list.
    s.Quests->clear();
    EXPECT_EQ(CheckMessagesOf(check, s), CheckTexts{});
}

TEST(GlobalConflictValidation, TheAggregateReportsAFailedCheckAndGoesOn) {
    GlobalConflictValidatorDummy all;
    GlobalConflictState s = ValidConflict();
    s.Stages->erase(s.Stages->begin() + 1);  // no donation stage, donations still defined
    bool valid = true;
    const CheckTexts texts = CheckMessagesOf(all, s, &valid);
    EXPECT_FALSE(valid);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(
        texts[0],
        "Conflict dont has 'donation' stage but defines donation levels. Remove donations from conflict or "
        "switch on donation stage");
    EXPECT_EQ(
        texts[1],
        "Conflict dont has 'donation' stage but defines donation bonuses. Remove donations from conflict or "
        "switch on donation stage");
    // This text is the aggregate's own wrapper around a check that failed with an error: the
    // check's name, then the error's text. Just its start, a word from it and the closing newline
    // are compared, so the error may be reworded.
    EXPECT_EQ(texts[2].rfind("ValidateStages validator failed with error ", 0), 0u) << texts[2];
    EXPECT_NE(texts[2].find("Donation"), std::string::npos);
    EXPECT_EQ(texts[2].back(), '\n');

    // Empty teams: the one message of ValidateTeams, and every later check fails though it adds nothing.
    s = ValidConflict();
    s.Teams->clear();
    ValidatorMessageCollection messages;
    EXPECT_FALSE(all.IsValid(s, messages));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Message, "Conflict must have at least one team");
    ValidateQuests quests;
    // A valid conflict is refused because the collection still holds the teams error: the verdict
    // covers the whole collection, not what this call added.
    EXPECT_FALSE(quests.IsValid(ValidConflict(), messages));
    EXPECT_EQ(messages.size(), 1u);

    // A missing part: the check's one message, then the next check runs.
    s = ValidConflict();
    s.Map = nullptr;
    // Without this the earlier error would stay in the collection and upset both the count and the
    // indexes below.
    messages.clear();
    EXPECT_FALSE(all.IsValid(s, messages));
    // Three checks need the map, and the failure of one does not stop the next. The remaining
    // checks add no message of their own.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].Message.rfind("ValidateBasics validator failed with error ", 0), 0u);
    EXPECT_EQ(messages[1].Message.rfind("ValidateBaseNodeForTeam validator failed", 0), 0u);
    EXPECT_EQ(messages[2].Message.rfind("ValidateTeams validator failed", 0), 0u);
}

}  // namespace
}  // namespace fox::backend::conflict
