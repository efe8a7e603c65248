#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/MenuRun.h"
#include "app/tests/TempFolder.h"
#include "battle/common/match-flow/EndGamePanels.h"
#include "battle/common/modes/ModeViews.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/common/units/data/UnitComponents.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/ActionStates.h"
#include "battle/common/weapons/AnimatorBehaviours.h"
#include "core/contexts/GameContext.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainer.h"
#include "core/signals/SignalBus.h"
#include "core/ui/GenericMessageBoxScreen.h"
#include "core/ui/Gui.h"
#include "core/ui/battle/EventLogView.h"
#include "core/utils/PlayerNameText.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "match-network/protocol/model/MatchDataIdConverter.h"
#include "match-network/protocol/model/WeaponDataGroup.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/protocol/signals/ShootNetworkSignal.h"
#include "match-network/protocol/weapons/ShootAttemptSignal.h"
#include "match-network/state/GameStartedSignal.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/IdIntData.h"
#include "ui/views/UserNameView.h"
#include "ui/views/UserWidgetView.h"

// What the match world shows a player, checked in one match played in this process against the
// embedded peers: a message box at the menu, the pistol, the kill feed and the MVP screen.
namespace fox::app {
namespace {

namespace fs = std::filesystem;

using fox::app::testing::TempFolder;

// The client's battle while it runs: its bus, its container and the local player's unit.
struct Battle {
    std::shared_ptr<core::GameContainer> container;
    std::shared_ptr<core::SignalBus> bus;
    std::int32_t localUnit = -1;
};

Battle CurrentBattle() {
    Battle b;
    auto root = core::ContainerHolder::Container();
    if (!root || !root->IsRegistred<core::GameContainer>() || !root->IsRegistred<core::SignalBus>() ||
        !root->IsRegistred<matchnet::match::MatchData>() ||
        !root->IsRegistred<matchnet::matchmaker::ClientMatchData>())
        return b;
    b.container = root->Resolve<core::GameContainer>();
    b.bus = root->Resolve<core::SignalBus>();
    auto match = root->Resolve<matchnet::match::MatchData>();
    const auto local = root->Resolve<matchnet::matchmaker::ClientMatchData>()->LocalPlayer;
    for (std::size_t i = 0; match->ClientsData && i < match->ClientsData->size(); ++i) {
        const auto& data = (*match->ClientsData)[i];
        if (data && data->ClientId && *data->ClientId == local)
            b.localUnit =
                static_cast<std::int32_t>(i) * matchnet::match::MatchDataIdConverter::MaxUnitsPerClient;
    }
    return b;
}

std::shared_ptr<matchnet::protocol::WeaponDataGroup> WeaponsOf(const Battle& b) {
    if (!b.container || !b.container->IsRegistred<core::GameContext>()) return nullptr;
    return b.container->Resolve<core::GameContext>()->GetDataGroupById<matchnet::protocol::WeaponDataGroup>(
        b.localUnit);
}

// The pistol state's behaviour on the unit's third-person animator.
std::shared_ptr<battle::weapons::PistolBehaviour> PistolBehaviourOf(
    const matchnet::protocol::WeaponDataGroup& unit) {
    engine::Animator* animator =
        unit.AnimatorsData
            ? battle::AnimatorOf(*unit.AnimatorsData, matchnet::protocol::AnimatorType::ThirdPerson)
            : nullptr;
    return animator ? animator->GetBehaviour<battle::weapons::PistolBehaviour>() : nullptr;
}

// Whether the weapon in hand is the unit's pistol.
bool HoldsPistol(const matchnet::protocol::WeaponDataGroup& unit) {
    const auto& active = unit.ItemEquipmentData ? unit.ItemEquipmentData->ActiveItem() : nullptr;
    auto id = active && active->Weapon ? active->Weapon->GetData<shared::protocol::DefIdData>() : nullptr;
    return id && !id->Id.IsNull() && id->Id->rfind("PISTOL", 0) == 0;
}

TEST(PlayedMatchChecksTest, MessageBoxPistolKillFeedAndMvpScreenInAPlayedMatch) {
    TempFolder folder;
    const fs::path content = folder.path() / "content";
    WriteContentWithMatchLength(content, 40);
    fs::create_directories(folder.path() / "data");
    std::vector<std::string> progress;
    SteppedGame::Options options;
    options.content = content.string();
    options.data = (folder.path() / "data").string();
    options.mode = matchnet::match::GameModeIds::TeamDeathmatch;
    options.print = [&progress](bool error, const std::string& line) {
        progress.push_back((error ? "[error] " : "[info] ") + line);
    };
    SteppedGame run(options);
    auto all = [&] {
        std::string text;
        for (const auto& line : progress) text += line + "\n";
        return text;
    };

    // At the menu: a message box is shown through the screen manager of the global canvas.
    ASSERT_TRUE(testing::StepIntoMenu(run)) << all();
    core::GenericMessageBoxDef def;
    def.Caption = "Caption";
    def.Description = "Text";
    def.ButtonALabel = "OK";
    core::GenericMessageBoxScreen* box = core::GenericMessageBoxScreen::Show(def);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(run.log().Contains(engine::LogType::Error, "Screen is null!!!"));
    EXPECT_TRUE(box->gameObject()->activeInHierarchy());
    auto gui = core::ContainerHolder::Container()->Resolve<core::Gui>();
    ASSERT_TRUE(gui);
    auto* canvas = box->GetComponentInParent<engine::Canvas>();
    EXPECT_TRUE(canvas && (canvas == gui->Canvas() || canvas == gui->PopUpCanvas()));
    EXPECT_EQ(box->Caption(), "Caption");
    gui->Close(box->gameObject());

    // In the battle, once the match has begun: the pistol drawn and fired.
    Battle battle;
    bool started = false, ended = false;
    int pistolShots = 0;
    bool carriesBehaviour = true, posed = false, poseSeen = false;
    // The kill feed's rows by (author, victim), and how many rows showed each name in the colour of its
    // side in that frame (the local player's own, an ally's, an enemy's), with the rows that did not.
    std::set<std::pair<std::string, std::string>> feedRows;
    std::set<std::pair<const core::EventLogView*, std::string>> checkedRows;
    int colouredRows = 0;
    std::vector<std::string> miscoloured;
    std::vector<std::string> mvpNames;
    const auto hook = [&] {
        Battle now = CurrentBattle();
        if (!now.bus || now.bus == battle.bus) return;
        battle = now;
        battle.bus->Subscribe<matchnet::GameStartedSignal>(
            [&started](const std::shared_ptr<matchnet::GameStartedSignal>&) { started = true; }, &battle);
        battle.bus->Subscribe<matchnet::protocol::EndGameSignal>(
            [&ended](const matchnet::protocol::EndGameSignal&) { ended = true; }, &battle);
        battle.bus->Subscribe<matchnet::protocol::ShootNetworkSignal>(
            [&](const std::shared_ptr<matchnet::protocol::ShootNetworkSignal>& s) {
                auto unit = WeaponsOf(battle);
                if (s->sourceId && s->sourceId->Id == battle.localUnit && unit && HoldsPistol(*unit))
                    ++pistolShots;
            },
            &battle);
    };
    for (int frame = 0; frame < 60 * 120 && run.game().MatchesEnded() == 0; ++frame) {
        run.Frame();
        hook();
        // A row's names are checked against the units of the frame it first shows them in: its colours
        // are decided when it is written, and a bot's name is not its for good.
        if (started && !ended && battle.container && battle.container->IsRegistred<core::GameContext>()) {
            // Bots draw their names from a short list, so two units may share one: a name held in two
            // colours at once names no side, and its rows are not judged.
            std::map<std::string, engine::Color> sides;
            std::set<std::string> twoSided;
            for (const auto& unit : battle.container->Resolve<core::GameContext>()
                                        ->GetDataGroups<matchnet::protocol::WeaponDataGroup>()) {
                if (!unit || !unit->IdData || !unit->TeamData || !unit->NameData || !unit->NameData->Name)
                    continue;
                const std::string name = core::PlayerNameText(*unit->NameData->Name);
                const engine::Color colour =
                    battle::modes::RawColor(unit->IdData->Id == battle.localUnit ? "Menu/text/Orange_1"
                                            : unit->TeamData->IsAlly()           ? "Menu/color/blue"
                                                                                 : "Menu/color/Red");
                const auto [it, added] = sides.emplace(name, colour);
                if (!added && it->second != colour) twoSided.insert(name);
            }
            for (const std::string& name : twoSided) sides.erase(name);
            for (core::EventLogView* row : engine::Object::FindObjectsOfType<core::EventLogView>()) {
                if (!row->_AuthorNameView || !row->_VictimNameView) continue;
                const std::string& author = row->_AuthorNameView->text();
                const std::string& victim = row->_VictimNameView->text();
                feedRows.emplace(author, victim);
                if (!sides.count(author) || !sides.count(victim)) continue;
                if (!checkedRows.emplace(row, author + " / " + victim).second) continue;
                ++colouredRows;
                if (row->_AuthorNameView->color() != sides.at(author) ||
                    row->_VictimNameView->color() != sides.at(victim) ||
                    sides.at(author) == engine::Color::magenta)
                    miscoloured.push_back(author + " / " + victim);
            }
        }
        if (ended && mvpNames.empty() && battle.container &&
            battle.container->IsRegistred<battle::GameUiService>())
            if (auto* mvp = battle.container->Resolve<battle::GameUiService>()->GetPanel<battle::MvpPanel>())
                for (auto* widget : mvp->GetComponentsInChildren<ui::UserWidgetView>(true))
                    if (auto* name = widget->GetView<ui::UserNameView>()) mvpNames.push_back(name->Text());
        if (!started || ended) continue;
        auto unit = WeaponsOf(battle);
        if (!unit || !unit->IdData) continue;
        // The sample's pistol is the units' second weapon: switch to it, then fire it; every unit's
        // animator carries the pistol state's behaviour meanwhile.
        carriesBehaviour = carriesBehaviour && PistolBehaviourOf(*unit);
        if (!HoldsPistol(*unit)) {
            if (frame % 30 == 0)
                battle.bus->FireSignal(battle::weapons::SwitchWeaponRequestSignal{false, unit->IdData});
        } else if (pistolShots < 3) {
            battle.bus->FireSignal(
                std::make_shared<matchnet::protocol::ShootAttemptSignal>(unit->IdData, [] { return true; }));
        } else if (!posed) {
            // Then the pose an additional pistol's aim ends in: the behaviour follows the animator's state.
            if (auto machine = unit->StateData
                                   ? unit->StateData->DataMachine<battle::weapons::ActionStateMachine>()
                                   : nullptr) {
                machine->ChangeState<battle::weapons::PistolState>();
                battle.bus->FireSignal(
                    battle::weapons::PistolSelectAnimatorSignal{unit->IdData, true, nullptr});
                posed = true;
            }
        } else if (auto behaviour = PistolBehaviourOf(*unit)) {
            poseSeen = poseSeen || behaviour->IsBehaviourActive;
        }
    }
    ASSERT_TRUE(started) << all();
    EXPECT_GE(pistolShots, 1) << all();
    EXPECT_TRUE(carriesBehaviour);
    EXPECT_TRUE(posed && poseSeen);

    // Kill feed rows carry both names, each in the colour of its side.
    ASSERT_FALSE(feedRows.empty()) << all();
    for (const auto& [author, victim] : feedRows) {
        EXPECT_FALSE(author.empty());
        EXPECT_FALSE(victim.empty());
        EXPECT_NE(author, "EPIC_ERROR");
        EXPECT_NE(victim, "EPIC_ERROR");
    }
    EXPECT_GT(colouredRows, 0);
    EXPECT_TRUE(miscoloured.empty()) << miscoloured.size() << " of " << colouredRows << ", first "
                                     << miscoloured.front();
    // The MVP screen names the three best-rated units.
    ASSERT_TRUE(ended) << all();
    ASSERT_EQ(mvpNames.size(), 3u) << all();
    for (const auto& name : mvpNames) EXPECT_FALSE(name.empty());
}

}  // namespace
}  // namespace fox::app
