/*
 * Plays the whole game frame by frame against its back-end peer and compares three places that
 * should agree: the menu's labels, the client's rules and the profile the peer stores. Start
 * brings a run to the menu; the tests then act by firing signals on the global bus and read the
 * panels back through Panel. SendPendingCommands has to come before any look at the back-end's
 * side, since the peer learns of the client's changes from the batches it receives. AccountOf and
 * LeagueScoreUpdates unpack that side.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/MenuRun.h"
#include "app/tests/PrintedLines.h"
#include "app/tests/RoutedSignals.h"
#include "app/tests/StoredProfile.h"
#include "app/tests/TempFolder.h"
#include "backend/commands/CommandProcessor.h"
#include "battle/rewards/KeysGlobalContextService.h"
#include "core/di/ContainerHolder.h"
#include "core/di/MenuContainer.h"
#include "core/signals/SignalBus.h"
#include "engine/log/CaptureLogSink.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/goals/LeaguesViews.h"
#include "menu/notifications/ChangeAvatarPopupController.h"
#include "menu/scene/AvatarContextService.h"
#include "menu/scene/ProfileSignals.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/ProfileService.h"
#include "peers/backend/ProfileStore.h"
#include "shared-logic/modules/account/AccountInfoModule.h"
#include "shared-logic/modules/keys/KeysModule.h"
#include "shared-logic/modules/league/LeagueModule.h"
#include "shared-logic/records/AccountInfoModuleState.h"
#include "shared-logic/records/UserProfile.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/UpdateLeagueScoresSharedLogicSignal.h"
#include "ui/input/BackClickSignal.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/views/LabelViews.h"
#include "ui/views/UserNameView.h"
#include "ui/views/UserWidgetView.h"
#include "ui/widgets/ItemViews.h"

// The lobby's profile in the played menu against the back-end peer: the nickname and avatar the
// player chooses are kept by the peer with matching hashes, and after a match the lobby's leagues and
// keys show what the match gave.
namespace fox::app {
namespace lobby_profile_match_tests {

namespace fs = std::filesystem;

using fox::app::testing::PrintedLines;
using fox::app::testing::TempFolder;

// The profile keeps each module's state serialised under the module's type name, so the account is
// found by name and then decoded. A profile with no modules, no account entry or a null state
// gives null, which the caller must check before reading fields.
std::shared_ptr<shared::AccountInfoModuleState> AccountOf(const S::UserProfile& profile) {
    if (profile.ModulesDict.IsNull()) return nullptr;
    for (const auto& [name, state] : *profile.ModulesDict)
        if (name == shared::AccountInfoModule::StaticType().Name() && !state.IsNull())
            return shared::Serializer::Deserialize<shared::AccountInfoModuleState>(*state);
    return nullptr;
}

// The league scores the batches the back-end received routed, in order.
std::vector<std::int32_t> LeagueScoreUpdates(SteppedGame& run) {
    std::vector<std::int32_t> out;
    // Each request is taken by value because decoding fills in its batch; the copy leaves the
    // peer's own record as it was received.
    for (auto request : run.peers().backend()->received()) {
        if (request.method != "ProcessCommandsBatchRequest") continue;
        peers::ProfileService::DecodeBatch(request);
        // A request that still has no batch after decoding is passed over, since the next step
        // dereferences it.
        if (!request.batch) continue;
        for (const auto& signal : testing::RoutedSignalsOf(*request.batch))
            if (auto update = std::dynamic_pointer_cast<shared::UpdateLeagueScoresSharedLogicSignal>(signal))
                out.push_back(update->Place);
    }
    return out;
}

class LobbyProfileMatch : public ::testing::Test {
protected:
    // Every test calls this first: run_ is null until then, and the helpers below need the
    // containers of a running game.
    void Start(int matches) {
        const fs::path content = folder_.path() / "content";
        WriteContentWithMatchLength(content, 30);
        SteppedGame::Options options = testing::MenuRunOptions(folder_.path(), content.string());
        options.matches = matches;
        options.print = printed_.Sink();
        // LeagueScoreUpdates reads the requests back after the whole run, so the batch with the
        // match's update must still be among those kept.
        options.backendRequestsKept = 256;
        run_ = std::make_unique<SteppedGame>(options);
        // The hold is set before the first frame, so the menu is reached with the match still to
        // come; the match test lifts it when it is ready to play.
        run_->game().HoldPlay(true);
        // The frame limit turns a menu that never comes up into a failed assertion with the
        // printed lines, not an endless loop.
        for (int frame = 0; frame < 3000 && !run_->game().InMenu(); ++frame) run_->Frame();
        ASSERT_TRUE(run_->game().InMenu()) << printed_.All();
        for (int frame = 0; frame < 30; ++frame) run_->Frame();
    }
    template <class TPanel>
    TPanel* Panel() const {
        // The menu's container lives only as long as its scene, so the panel is looked up anew on
        // each call. The returned pointer is not owned, and null means that the container, the
        // service or the panel is missing.
        auto menu = core::ContainerHolder::Container()->Resolve<core::MenuContainer>();
        auto ui = menu ? menu->Resolve<ui::MainMenuUiPanelsService>() : nullptr;
        return ui ? ui->GetPanel<TPanel>() : nullptr;
    }
    std::shared_ptr<shared::ISharedLogic> Rules() const {
        return core::ContainerHolder::Container()->Resolve<shared::ISharedLogic>();
    }
    std::shared_ptr<core::SignalBus> Bus() const {
        return core::ContainerHolder::Container()->Resolve<core::SignalBus>();
    }

    // Members are destroyed in reverse order: the run goes first, while the sink it prints to and
    // the folder it keeps its data in still exist.
    TempFolder folder_;
    PrintedLines printed_;
    std::unique_ptr<SteppedGame> run_;
};

TEST_F(LobbyProfileMatch, ANewNicknameAndAvatarAreKeptByTheBackEnd) {
    Start(0);
    auto rules = Rules();
    ASSERT_TRUE(rules);
    auto account = rules->GetModule<shared::AccountInfoModule>();
    auto* lobby = Panel<ui::LobbyPanel>();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->GetView<ui::UserNameView>(), nullptr);
    // The starting name is compared with the account module's, so the later change is measured
    // from a label already known to follow the rules.
    EXPECT_EQ(lobby->GetView<ui::UserNameView>()->Text(), *account->Username());
    auto* widget = lobby->GetView<ui::UserWidgetView>();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->GetView<ui::LevelNumberView>()->Text(), "Level 1");

    // The avatar pop-up's choice, then a typed nickname.
    auto data = core::ContainerHolder::Container()->Resolve<matchnet::ClientContextDataGroup>();
    ASSERT_TRUE(data);
    // The same 3 runs through the test: it is put in the shared data as the pop-up's choice, sent
    // in the signal, shown as "avatar_3" and finally read from the stored profile as AvatarId 3.
    data->AvatarsData = std::make_shared<matchnet::AvatarsData>(3);
    Bus()->FireSignal(menu::ChangeAvatarSignal{3});
    Bus()->FireSignal(menu::ChangeNicknameSignal{"Sharpshooter"});
    // No frame is stepped since the signal, so the label must already have changed by the time
    // FireSignal returns.
    EXPECT_EQ(lobby->GetView<ui::UserNameView>()->Text(), "Sharpshooter");
    Bus()->FireSignal(ui::BackClickSignal{});
    auto avatars = core::ContainerHolder::Container()
                       ->Resolve<core::MenuContainer>()
                       ->Resolve<menu::AvatarContextService>();
    ASSERT_TRUE(avatars);
    EXPECT_EQ(avatars->ShownAvatar(), "avatar_3");

    ASSERT_TRUE(run_->SendPendingCommands(30)) << printed_.All();
    auto processor = core::ContainerHolder::Container()->Resolve<backend::CommandProcessor>();
    // A processor blocked until restart or a hash failure in the log would mean the batch was not
    // accepted, so both are ruled out before the stored profile is read.
    ASSERT_TRUE(processor && !processor->BlockedUntilGameRestart) << printed_.All();
    EXPECT_FALSE(run_->log().Contains("HASH_CHECK_FAILED")) << printed_.All();
    const rt::Guid player = rules->PlayerId();
    EXPECT_TRUE(testing::BackEndKeepsTheClientsState(*run_)) << printed_.All();
    // The stored profile is decoded from the peer's own copy, so these checks do not lean on the
    // client's memory.
    auto stored = run_->peers().backend()->profiles().Store().Find(player);
    ASSERT_TRUE(stored);
    auto profile = shared::Serializer::Deserialize<S::UserProfile>(stored->Profile);
    ASSERT_TRUE(profile);
    auto state = AccountOf(*profile);
    ASSERT_TRUE(state);
    EXPECT_EQ(*state->Username, "Sharpshooter");
    EXPECT_EQ(state->AvatarId, 3);
}

TEST_F(LobbyProfileMatch, AfterAMatchTheLobbyShowsItsLeagueScoresAndKeys) {
    Start(1);
    auto rules = Rules();
    ASSERT_TRUE(rules);
    run_->game().HoldPlay(false);
    ASSERT_TRUE(run_->RunUntilDone(900)) << printed_.All();
    ASSERT_TRUE(run_->game().InMenu()) << printed_.All();
    // These frames and the send after them let commands made on the return to the menu reach the
    // peer before its batches are counted.
    for (int frame = 0; frame < 30; ++frame) run_->Frame();
    ASSERT_TRUE(run_->SendPendingCommands(30)) << printed_.All();
    EXPECT_EQ(LeagueScoreUpdates(*run_).size(), 1u) << "the match's one league update";

    // The expected score is taken from the rules, not written as a number, so the test holds
    // whatever place the player finishes in. The shared data and the panel's text must both equal
    // it.
    const std::int32_t scores = rules->GetModule<shared::LeagueModule>()->Scores();
    auto data = core::ContainerHolder::Container()->Resolve<matchnet::ClientContextDataGroup>();
    ASSERT_TRUE(data && data->LeaguesData);
    EXPECT_EQ(data->LeaguesData->Scores, scores);
    // The panel is opened by its signal before its texts and rows are read.
    Bus()->FireSignal(menu::OpenLeaguesPanelSignal{});
    auto* leagues = Panel<ui::LeaguesPanel>()->GetView<menu::LeaguesView>();
    ASSERT_NE(leagues, nullptr);
    EXPECT_EQ(leagues->PlayerScoresText->text(), std::to_string(scores));
    EXPECT_EQ(leagues->ItemsRoot->childCount(), 12) << "a row per level of the sample's leagues";

    auto keys = core::ContainerHolder::Container()->Resolve<battle::rewards::KeysGlobalContextService>();
    ASSERT_TRUE(keys && keys->KeysModule());
    // The lobby is fetched after the match, because a panel pointer taken before it could belong
    // to a menu scene that has since been unloaded.
    auto* menuKeys = Panel<ui::LobbyPanel>()->GetView<ui::MenuKeysView>();
    ASSERT_NE(menuKeys, nullptr);
    EXPECT_EQ(menuKeys->KeysStorageAmount()->text(), std::to_string(keys->KeysModule()->StorageKeysAmount()));
    EXPECT_EQ(menuKeys->KeysStorageLimit()->text(),
              std::to_string(keys->KeysModule()->KeysStorageSettings()->KeysLimit));
    EXPECT_TRUE(testing::BackEndKeepsTheClientsState(*run_)) << printed_.All();
}

}  // namespace lobby_profile_match_tests
}  // namespace fox::app
