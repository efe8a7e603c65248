/*
 * Loads the sample game from the source tree and checks that its content is complete and
 * consistent: every page loads without a warning, no list is empty, and the ids that records name
 * exist. SampleGame::Get does the load on first use and hands the same result to each test, so the
 * tests must leave the shared definitions unchanged. The reference test first collects sets of
 * known ids with Collect, then passes each reference through Missing, and fails once at the end
 * with the full list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/logging/ConsoleLog.h"
#include "engine/log/CaptureLogSink.h"
#include "runtime/Json.h"
#include "shared-logic/definitions/Def.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/definitions/DefinitionsLoader.h"
#include "shared-logic/definitions/LocalizationDefContainer.h"

namespace fox::shared {
namespace {

const std::filesystem::path kFolder = std::filesystem::path(FOX_SOURCE_DIR) / "content" / "definitions";

// The sample game, loaded once for every test of this file; the log of the load is kept.
struct SampleGame {
    std::shared_ptr<Definitions> defs = std::make_shared<Definitions>();
    std::shared_ptr<LocalizationDefContainer> localization = std::make_shared<LocalizationDefContainer>();
    DefinitionsLoadResult result;
    DefinitionsLoadResult localizationResult;
    std::vector<engine::LogEntry> log;

    // Both loads run under one capturing sink, so the log covers definitions and localization
    // together. The sink is removed before the entries are copied, and later output of the process
    // does not reach them.
    SampleGame() {
        auto sink = std::make_shared<engine::CaptureLogSink>();
        core::ConsoleLog::SetSink(sink);
        result = DefinitionsLoader::LoadFolder(*defs, kFolder);
        localizationResult = DefinitionsLoader::LoadFolder(*localization, kFolder);
        core::ConsoleLog::SetSink(nullptr);
        log = sink->entries();
    }
    static const SampleGame& Get() {
        // A local static is built on the first call and only once, even with several threads, so
        // the order in which tests run or are filtered does not matter.
        static const SampleGame game;
        return game;
    }
};

// Gives null a visible text, so that it can sit in a set and be printed. A null reference
// therefore counts as missing unless the known set contains a record with a null key.
std::string Text(const rt::Nullable<std::string>& s) {
    return s.IsNull() ? std::string("<null>") : *s;
}

// Gathers one text per record into a set, so repeated keys merge. The list's elements must not be
// null, as each is dereferenced.
template <class List, class F>
std::set<std::string> Collect(const List& list, F key) {
    std::set<std::string> out;
    for (const auto& r : list) out.insert(Text(key(*r)));
    return out;
}

// Names each missing reference as "<page>.<field> <value>".
class Missing {
public:
    // Records the miss and goes on; an unknown contract id "c9" would add "ContractDef.ChallengeId
    // c9".
    void Check(const std::set<std::string>& known, const std::string& where,
               const rt::Nullable<std::string>& value) {
        if (!known.contains(Text(value))) missing_.push_back(where + " " + Text(value));
    }
    const std::vector<std::string>& List() const { return missing_; }

private:
    std::vector<std::string> missing_;
};

TEST(SampleGameTest, EveryPageLoadsWithoutWarnings) {
    const SampleGame& game = SampleGame::Get();
    EXPECT_TRUE(game.result.Loaded);
    EXPECT_TRUE(game.result.Errors.empty()) << ::testing::PrintToString(game.result.Errors);
    EXPECT_TRUE(game.result.MissingPages.empty()) << ::testing::PrintToString(game.result.MissingPages);
    EXPECT_TRUE(game.localizationResult.Loaded);
    // A warning does not stop a load, so Loaded alone would not show it; any entry other than a
    // plain log line fails here.
    for (const auto& entry : game.log) {
        EXPECT_TRUE(entry.type == core::LogType::Log) << entry.message;
    }
    EXPECT_TRUE(game.defs->IsDefsCorrect());
}

TEST(SampleGameTest, EveryListAndMapIsFilled) {
    const SampleGame& game = SampleGame::Get();
    const auto fields = game.defs->Fields();
    size_t lists = 0, maps = 0;
    for (const DefinitionsField& field : fields) {
        (field.IsMap ? maps : lists) += 1;
        // Every page has records: the page form of a filled list is more than "[]".
        const std::shared_ptr<rt::Object> value = field.Get(*game.defs);
        // Stops the test on null, since the value is dereferenced just below.
        ASSERT_NE(value, nullptr) << field.FieldName;
        // Maps are skipped here and checked by size further down, each against the list it
        // indexes.
        if (!field.IsMap) {
            const std::string page = field.WritePage(*value);
            EXPECT_GT(nlohmann::json::parse(page).size(), 0u) << field.PageName;
        }
    }
    // These totals are literals: adding or removing a definitions table means changing them, along
    // with the count of missing pages in the loader's folder test.
    EXPECT_EQ(lists, 73u);
    EXPECT_EQ(maps, 4u);
    // Equal sizes show that no record was dropped from the map, as two records with one id would
    // leave it smaller than the list.
    EXPECT_EQ(game.defs->ContractDefDict->size(), game.defs->ContractDefs->size());
    EXPECT_EQ(game.defs->ContractChallengeDefDict->size(), game.defs->ContractChallengeDefs->size());
    EXPECT_EQ(game.defs->TutorialDefDict->size(), game.defs->TutorialDefs->size());
    EXPECT_EQ(game.defs->PlayerLevelsGeneratedRewardDefDict->size(),
              game.defs->PlayerLevelsGeneratedRewardDefs->size());
    EXPECT_GT(game.localization->LocalizationDef->size(), 0u);
    // A cell left out of a row stays absent (the key shows); "" would read as empty text.
    for (const auto& row : *game.localization->LocalizationDef) {
        if (row->Id == "Items/CURRENCY_REAL/Name") {
            EXPECT_TRUE(row->ja_JP.IsNull());
        }
        if (row->Id == "BadPromoCode") {
            EXPECT_FALSE(row->ja_JP.IsNull());
        }
        // Each cell must be either null or non-empty text; an empty string fails.
        for (auto* cell : {&row->en_US, &row->ru_RU, &row->fr_FR, &row->ja_JP, &row->id_ID})
            EXPECT_TRUE(cell->IsNull() || !cell->Value().empty()) << Text(row->Id);
    }
}

// Records that derive values from a text keep the Id read with it.
TEST(SampleGameTest, DerivedFieldsKeepTheirId) {
    const Definitions& d = *SampleGame::Get().defs;
    ASSERT_FALSE(d.ItemAbilityDefs->empty());
    // The values below are those of the first row of the page, so reordering the sample content
    // breaks them.
    const ItemAbilityDef& ability = *d.ItemAbilityDefs->front();
    EXPECT_EQ(ability.Id, "HELMET_SCOUT_1");
    EXPECT_EQ(ability.Abilities, std::vector<std::string>{"HeadGuard"});
    // One ability goes with one argument list, whose single argument stays the text "15" and is
    // not turned into a number.
    ASSERT_EQ(ability.Arguments.size(), 1u);
    ASSERT_EQ(ability.Arguments[0]->Array->size(), 1u);
    EXPECT_EQ((*ability.Arguments[0]->Array)[0], "15");
    for (const auto& slot : *d.ItemSlotDefs) {
        EXPECT_FALSE(slot->Id.IsNull());
        // The array is derived from a text of the record, so an empty one would mean that nothing
        // was derived for that slot.
        EXPECT_FALSE(slot->SlotGroupsArray.empty()) << Text(slot->Id);
    }
}

TEST(SampleGameTest, EveryIdAPageNamesExists) {
    const SampleGame& game = SampleGame::Get();
    const Definitions& d = *game.defs;
    Missing missing;

    const auto items = Collect(*d.ItemDefs, [](const auto& r) { return r.Id; });
    // Items are referred to in two ways, by definition id (items) and by name (names). Each check
    // below has to use the set that its field really refers to.
    auto names = Collect(*d.ItemNameDefs, [](const auto& r) { return r.Name; });
    // What a count change can reach: the default inventory's items and the packs.
    auto targets = Collect(*d.DefaultItemDefs, [](const auto& r) { return r.Name; });
    for (const auto& p : *d.ItemPackDefs) targets.insert(Text(p->Id));
    const auto cases = Collect(*d.ItemCaseDefs, [](const auto& r) { return r.Id; });
    const auto cells = Collect(*d.ItemCaseCellGroupDefs, [](const auto& r) { return r.Id; });
    const auto pools = Collect(*d.ItemCasePoolDefs, [](const auto& r) { return r.PooId; });
    const auto challenges = Collect(*d.ContractChallengeDefs, [](const auto& r) { return r.Id; });
    const auto keys = Collect(*game.localization->LocalizationDef, [](const auto& r) { return r.Id; });

    // Every aspect record of an item (a definition record keyed by Id) belongs to an item.
    for (const DefinitionsField& field : d.Fields()) {
        // Maps only repeat records of lists, and element types not derived from Def are not keyed
        // by such an Id.
        if (field.IsMap || !field.ElementType().IsSubclassOf(rt::TypeOf<shared::protocol::Def>())) continue;
        // Keyed by something other than an item definition id.
        static const std::set<std::string> notItems{
            "ContractChallengeDef",  "AdRewardDef",     "ItemCaseCellGroupDef",  "ItemLevelLimitDef",
            "ItemUpgradeByLevelDef", "ItemCasePoolDef", "PlayerLevelsRewardDef", "RarityChanceDef"};
        // A new page whose Id is not an item's has to be added to the set above, otherwise each of
        // its rows is reported as missing.
        if (notItems.contains(field.PageName)) continue;
        // The element type is known only at run time here, so the Id is read from the page's JSON,
        // which works alike for all tables. A row without an "Id" key makes at() throw.
        const nlohmann::json page = nlohmann::json::parse(field.WritePage(*field.Get(d)));
        for (const auto& row : page) {
            const auto& id = row.at("Id");
            // An Id that is not a string is passed on as null and shows up as "<null>".
            missing.Check(items, std::string(field.PageName) + ".Id",
                          id.is_string() ? rt::Nullable<std::string>(id.get<std::string>())
                                         : rt::Nullable<std::string>());
        }
    }
    for (const std::string& name : targets) {
        // A target may be an item's name or, as a pack's id can be, an item definition id. Only
        // one found in neither set reaches Check, which then reports it under the DefaultItemDef
        // label, pack ids included.
        if (!names.contains(name) && !items.contains(name)) missing.Check(names, "DefaultItemDef.Name", name);
    }
    for (const auto& r : *d.DefaultEquipmentDefs)
        missing.Check(names, "DefaultEquipmentDef.ItemId", r->ItemId);
    for (const auto& r : *d.GiveItemDefs) missing.Check(targets, "GiveItemDef.ItemId", r->ItemId);
    for (const auto& r : *d.ItemPackDefs) {
        // The key of each content entry is the item given; the value is not checked.
        for (const auto& kv : *r->Content) missing.Check(targets, "ItemPackDef.Content", kv->Key);
    }
    for (const auto& r : *d.AdRewardDefs) {
        for (const auto& kv : *r->Content) missing.Check(targets, "AdRewardDef.Content", kv->Key);
    }
    for (const auto& r : *d.PlayerLevelsRewardDefs)
        missing.Check(targets, "PlayerLevelsRewardDef.Reward", r->Reward);
    for (const auto& r : *d.PlayerLevelsGeneratedRewardDefs)
        missing.Check(items, "PlayerLevelsGeneratedRewardDef.Id", r->Id);
    for (const auto& r : *d.ItemCurrencyDefs) missing.Check(targets, "ItemCurrencyDef.Currency", r->Currency);
    for (const auto& r : *d.CaseItemMapDefs) {
        missing.Check(names, "CaseItemMapDef.ItemId", r->ItemId);
        missing.Check(cases, "CaseItemMapDef.CaseId", r->CaseId);
    }
    for (const auto& r : *d.ItemCaseDefs) {
        for (const auto& c : *r->CellsIds) missing.Check(cells, "ItemCaseDef.CellsIds", c);
        // A case is checked twice over: its cells must exist, and its own id must be among the
        // targets.
        missing.Check(targets, "ItemCaseDef.Id", r->Id);
    }
    for (const auto& r : *d.ItemCaseCellGroupDefs)
        missing.Check(pools, "ItemCaseCellGroupDef.PoolId", r->PoolId);
    // This page and the next hold item names in their Id field, which is why the loop over all
    // pages skips them.
    for (const auto& r : *d.ItemLevelLimitDefs) missing.Check(names, "ItemLevelLimitDef.Id", r->Id);
    for (const auto& r : *d.ItemUpgradeByLevelDefs) missing.Check(names, "ItemUpgradeByLevelDef.Id", r->Id);
    for (const auto& r : *d.ItemCasePoolDefs) missing.Check(targets, "ItemCasePoolDef.ItemId", r->ItemId);
    for (const auto& r : *d.ItemCompatibleGroupsDefs) {
        for (const auto& u : *r->CompatibleUpgrades)
            missing.Check(items, "ItemCompatibleGroupsDef.CompatibleUpgrades", u);
    }
    for (const auto& r : *d.ItemDefaultUpgradesDefs) {
        for (const auto& u : *r->Upgrades) missing.Check(names, "ItemDefaultUpgradesDef.Upgrades", u);
    }
    for (const auto& r : *d.ItemReferenceDefs)
        missing.Check(names, "ItemReferenceDef.Reference", r->Reference);
    for (const auto& r : *d.ItemShopOfferDefs) {
        for (const auto& p : *r->PremiumItems) missing.Check(names, "ItemShopOfferDef.PremiumItems", p);
    }
    for (const auto& r : *d.ContractDefs) {
        missing.Check(challenges, "ContractDef.ChallengeId", r->ChallengeId);
        missing.Check(keys, "ContractDef.NameLocalizationKey", r->NameLocalizationKey);
        missing.Check(keys, "ContractDef.DescriptionLocalizationKey", r->DescriptionLocalizationKey);
    }
    for (const auto& r : *d.ContractChallengeDefs) {
        missing.Check(keys, "ContractChallengeDef.DescriptionLocalizationId", r->DescriptionLocalizationId);
    }
    for (const auto& r : *d.ItemVisualNameDefs) missing.Check(keys, "ItemVisualNameDef.Name", r->Name);
    std::set<std::string> leagues;
    // League and level together form the key, for instance "2/3". The slash keeps pairs such as 1
    // and 12 apart from 11 and 2, which would both read "112" without it.
    for (const auto& r : *d.LeagueDefs)
        leagues.insert(std::to_string(r->League) + "/" + std::to_string(r->Level));
    for (const auto& r : *d.LeagueScoresChangeDefs) {
        missing.Check(leagues, "LeagueScoresChangeDef.League/Level",
                      std::to_string(r->League) + "/" + std::to_string(r->Level));
    }
    // The tutorial's first contract.
    missing.Check(Collect(*d.ContractDefs, [](const auto& r) { return r.Id; }), "fixed contract",
                  std::string("contract_92"));

    // A single check at the end lists all broken references in one run instead of stopping at the
    // first.
    EXPECT_TRUE(missing.List().empty()) << ::testing::PrintToString(missing.List());
}

}  // namespace
}  // namespace fox::shared
