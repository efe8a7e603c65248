/*
 * Plays one long match with a developer client and works through the battle's developer tools in
 * turn. The test steps frames until a local unit with a filled weapon slot exists, then fires
 * console lines as signals on the battle's bus and reads the effect from panels, data groups and
 * the log. Two subscriptions made at the start collect the weapon answers and count the local
 * unit's shots, and later steps wait on them. Every step shares the same match, so each one that
 * alters the unit puts it back, and the request to end the match comes last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/LoadedScope.h"
#include "app/tests/PrintedLines.h"
#include "app/tests/TempFolder.h"
#include "backend/commands/DeveloperMode.h"
#include "battle/common/signals/AttackSignals.h"
#include "battle/common/signals/DevConsoleSignals.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/common/weapons/ActiveWeapon.h"
#include "core/contexts/GameContext.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainer.h"
#include "core/signals/SignalBus.h"
#include "core/startup/InitializationParameters.h"
#include "devtools/console/DebugGameService.h"
#include "devtools/console/GameCheatingContextService.h"
#include "devtools/test-scenes/TestingGameService.h"
#include "engine/log/CaptureLogSink.h"
#include "match-network/protocol/model/PersonDataGroup.h"
#include "match-network/protocol/model/WeaponDataGroup.h"
#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "ui/panels/DebugStatsPanel.h"
#include "ui/panels/PanelClasses.h"
#include "ui/views/DropdownView.h"

// The developer tools in a played match: the weapon picker asks the host, which answers with the
// choice; the statistics switch, the shot report, the third-person switch, and a room server that
// refuses the console's end of the match.
namespace fox::app {
namespace dev_tools_match_tests {

namespace fs = std::filesystem;

using fox::app::testing::PrintedLines;
using fox::app::testing::TempFolder;

using fox::app::testing::InBattle;

// Returns the first current unit that has a selected slot, or null. A unit still being filled in
// fails one of the null checks and is passed over, so the caller can simply ask again on the next
// frame.
std::shared_ptr<matchnet::protocol::WeaponDataGroup> LocalUnit(core::GameContext& context) {
    for (const auto& unit : context.GetDataGroups<matchnet::protocol::WeaponDataGroup>())
        if (unit->CurrentData && unit->CurrentData->IsCurrent() && unit->SelectedEquipmentData &&
            unit->SelectedEquipmentData->EquipmentItemDataGroup())
            return unit;
    return nullptr;
}

// An item without definitions, without a name record or with an unset name gives an empty string
// instead of failing.
std::string NameOf(const shared::protocol::Item& item) {
    auto defs = item.GetData<shared::protocol::WrappedDefinitionsData>();
    auto name = defs ? defs->Get<shared::ItemNameDef>() : nullptr;
    return name ? name->Name.ValueOr(std::string()) : std::string();
}

TEST(DevToolsMatchTest, TheWeaponPickerTheShotReportAndTheViewSwitchWorkInABattle) {
    TempFolder folder;
    const fs::path content = folder.path() / "content";
    // Long enough that a local unit killed again and again still fires twice with a pause between.
    WriteContentWithMatchLength(content, 300);
    fs::create_directories(folder.path() / "data");
    PrintedLines printed;
    SteppedGame::Options options;
    options.content = content.string();
    options.data = (folder.path() / "data").string();
    options.print = printed.Sink();
    options.developer = true;
    SteppedGame run(options);

    const std::vector<std::string> unbound = core::InitializationParameters::UnboundEntries();
    for (const char* entry :
         {"TestingContextService", "DebugGameService", "GameCheatingContextService", "TestingGameService"})
        EXPECT_EQ(std::count(unbound.begin(), unbound.end(), entry), 0) << entry;

    std::shared_ptr<devtools::TestingGameService> testing;
    std::shared_ptr<matchnet::protocol::WeaponDataGroup> unit;
    std::shared_ptr<core::GameContext> context;
    // Steps at most 30 * 200 = 6000 frames. Both services are looked up again each time because
    // they are null until the battle is up, and the loop leaves with the pair belonging to the
    // frame in which the unit was found.
    for (int frame = 0; frame < 30 * 200 && !unit; ++frame) {
        run.Frame();
        testing = InBattle<devtools::TestingGameService>();
        context = InBattle<core::GameContext>();
        if (testing && context) unit = LocalUnit(*context);
    }
    ASSERT_TRUE(unit) << printed.All();
    EXPECT_TRUE(InBattle<devtools::GameCheatingContextService>());
    EXPECT_TRUE(InBattle<devtools::DebugGameService>());
    const std::int32_t id = unit->IdData->Id;
    auto bus = core::ContainerHolder::Container()->Resolve<core::SignalBus>();
    // Fires the line straight on the bus. The dev_ui checks read the panel right after the call
    // with no frame between, so they depend on the line being handled before FireSignal returns.
    auto line = [&bus](const std::string& text) { bus->FireSignal(battle::DevConsoleSendSignal{text}); };

    std::vector<std::shared_ptr<matchnet::protocol::SelectWeaponNetworkSignal>> answers;
    int shots = 0;
    // Declared after `answers` and `shots`, which the callbacks hold by reference, so the
    // subscriptions end before those two do even when an ASSERT leaves the test early.
    rt::ScopedSubscriptions links;
    links += bus->SubscribeScoped<matchnet::protocol::SelectWeaponNetworkSignal>(
        [&answers](const std::shared_ptr<matchnet::protocol::SelectWeaponNetworkSignal>& s) {
            answers.push_back(s);
        },
        &answers);
    links += bus->SubscribeScoped<battle::weapons::ShootLocalSignal>(
        [&shots, id](const std::shared_ptr<battle::weapons::ShootLocalSignal>& s) {
            // Other units shoot on the same bus; counting them would end the wait for the local
            // bot's shot too soon.
            if (s->SourceId && s->SourceId->Id == id) ++shots;
        },
        &shots);

    // The statistics panel and the picker's panel follow their settings; the picker lists the
    // inventory's ranged weapons.
    auto panels = InBattle<battle::GameUiService>();
    ASSERT_TRUE(panels);
    auto* stats = panels->GetPanel<ui::DebugStatsPanel>();
    ASSERT_TRUE(stats);
    line("dev_ui on");
    EXPECT_TRUE(stats->PanelActive());
    line("dev_ui off");
    EXPECT_FALSE(stats->PanelActive());
    line("dev_w on");
    run.Frame();
    auto* panel = panels->GetPanel<ui::DevSelectWeaponPanel>();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->IsPanelActive());
    ASSERT_TRUE(testing->DropDown());
    const auto& weapons = testing->DropDown()->Weapons();
    ASSERT_FALSE(weapons.empty());

    // A weapon of the current slot, picked from the list: the host sends the choice back.
    const auto& slot = unit->SelectedEquipmentData->EquipmentItemDataGroup();
    // Points into the unit's own equipment table, and is null when the slot has no entry. The
    // record inserted further down therefore changes the live unit.
    auto* records = unit->ItemEquipmentData->EquippedConstructionDatas.TryGetValue(slot);
    ASSERT_TRUE(records && !records->empty());
    auto* dropdown = panel->GetComponentInChildren<ui::DropdownView>(true)->Dropdown.get();
    // The option index is also what OnSelectWeapon receives, so the two lists have to match in
    // length.
    ASSERT_EQ(dropdown->options().size(), weapons.size());
    // The slot's last gun that the list offers.
    std::string wanted;
    int option = -1;
    std::shared_ptr<shared::protocol::Item> wantedItem;
    for (const auto& record : *records) {
        if (!record || !battle::weapons::ActiveWeapon::GunRecordOf(record->Weapon.get())) continue;
        // Neither loop breaks, so a later match overwrites an earlier one: if the slot's guns sit
        // at options 4 and then 1, `option` ends as 1. It stays -1 when no name matches.
        for (std::size_t i = 0; i < dropdown->options().size(); ++i)
            if (dropdown->options()[i].text == NameOf(*record->Weapon)) {
                wanted = dropdown->options()[i].text;
                option = static_cast<int>(i);
                wantedItem = record->Weapon;
            }
    }
    ASSERT_GE(option, 0) << "no gun of the slot in the list";
    // Moves the dropdown silently to another index (option 3 goes to 0, option 0 goes to 1), so
    // that the set_value below is a real change. Setting the index already shown might notify
    // nobody.
    dropdown->SetValueWithoutNotify(option == 0 ? 1 : 0);
    dropdown->set_value(option);
    for (int frame = 0; frame < 60 && answers.empty(); ++frame) run.Frame();
    ASSERT_FALSE(answers.empty()) << printed.All();
    const auto& answer = answers.back();
    // The -1 stands for an answer without a unit id, so that case fails the comparison instead of
    // dereferencing null.
    EXPECT_EQ(answer->UnitId ? answer->UnitId->Id : -1, id);
    EXPECT_EQ(answer->EquipmentId, slot->EquipmentData->EquipmentId);
    EXPECT_EQ(answer->SelectedWeaponId, answer->PreviousWeaponId);
    EXPECT_GE(answer->SelectedWeaponId, 0);
    // The picker reports an ordinary choice at Error level, so this line is the expected result
    // and no sign of a failure.
    EXPECT_TRUE(run.log().Contains(engine::LogType::Error,
                                   "Select: " + std::to_string(option) + " weapon: " + wanted));
    EXPECT_TRUE(run.log().Contains(
        "Send GameServerProtocol.Sources.Signals.SelectWeaponNetworkSignal over network with data"));

    // A record of that name without a gun view ahead of it in the slot: nothing is sent.
    auto bare = std::make_shared<shared::protocol::Item>(shared::protocol::CompositeData::DataList{
        wantedItem->GetData<shared::protocol::WrappedDefinitionsData>()});
    // The new item shares the wanted gun's definitions, so NameOf gives both the same name, but
    // its own item list is empty. At the front of the slot it is met before the real gun.
    records->insert(records->begin(), std::make_shared<matchnet::protocol::WeaponConstructData>(
                                          bare, matchnet::protocol::ItemList{}));
    // Marks the end of the log, because the earlier pick has already written a "Send
    // GameServerProtocol" line. No frame is stepped before the count, so traffic from the running
    // match cannot slip in.
    const auto sendsBefore = run.log().Lines().size();
    testing->DropDown()->OnSelectWeapon(option);
    EXPECT_TRUE(run.log().Contains(engine::LogType::Error, "Select: weapon " + wanted + " has no gun view"));
    const auto lines = run.log().Lines();
    EXPECT_EQ(std::count_if(lines.begin() + static_cast<long>(sendsBefore), lines.end(),
                            [](const std::string& l) { return l.starts_with("Send GameServerProtocol"); }),
              0);
    // Takes the bare record out again, since the bot goes on fighting with this slot.
    records->erase(records->begin());

    // The third-person switch marks the local person.
    line("tpv on");
    bool forced = false;
    for (const auto& person : context->GetDataGroups<matchnet::protocol::PersonDataGroup>())
        if (person->CurrentClientData && person->CurrentClientData->IsCurrent())
            forced = person->PersonData && person->PersonData->ForceTPV;
    EXPECT_TRUE(forced);
    line("tpv off");

    // The shot report of the local unit, driven by its bot until it has fired and paused.
    line("shootReport " + std::to_string(id));
    // Waits for both a counted shot and the report. `shots` has been counting since the
    // subscription, so it may already be above zero, and then the report alone decides.
    for (int frame = 0; frame < 30 * 200 &&
                        (shots == 0 || !run.log().Contains("Logs for player with id: " + std::to_string(id)));
         ++frame)
        run.Frame();
    EXPECT_GT(shots, 0) << "the local bot never fired";
    EXPECT_TRUE(run.log().Contains("Logs for player with id: " + std::to_string(id) +
                                   ", \nFirst shot after glow for "))
        << printed.All();

    // The in-process room server is no developer one: its host refuses the console's end of the match.
    ASSERT_TRUE(run.host());
    // The host may have refused something earlier in the match, so the check is for growth over
    // this count.
    const auto refused = run.host()->Refused();
    line("end_game");
    auto ended = [&printed] { return printed.All().find("match ended: ") != std::string::npos; };
    // Stops early only if the match ends, so a passing run steps all 150 frames and gives the host
    // time to act on the request.
    for (int frame = 0; frame < 30 * 5 && !ended(); ++frame) run.Frame();
    EXPECT_GT(run.host()->Refused(), refused);
    EXPECT_FALSE(ended()) << printed.All();
    links.Reset();
    // The switch is static and would carry over into the next test.
    backend::DeveloperMode::SetEnabled(false);
}

}  // namespace dev_tools_match_tests
}  // namespace fox::app
