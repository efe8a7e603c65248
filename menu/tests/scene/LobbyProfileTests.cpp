/*
 * Tests the account, nickname, avatar, level and button code of the menu against the sample game's
 * rules. Most tests fire a signal or click a button, then compare what the rules hold, which
 * commands were sent or what the views show. Start() stands for a launch of the app: it replaces
 * the account service while the rules' state stays, so renames can be followed across launches.
 * Where a request reaches the rules through the engine's schedule, the test invokes
 * OnExecuteScheduled() itself before it looks at the outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/commands/SharedLogicCommand.h"
#include "backend/login/GooglePlayLoginProvider.h"
#include "backend/login/LoginService.h"
#include "core/scenes/AccountInfoServiceLoaded.h"
#include "engine/ui/GUIUtility.h"
#include "menu/goals/ExperienceCoreContextService.h"
#include "menu/goals/ExperienceSignals.h"
#include "menu/notifications/ChangeAvatarPopupController.h"
#include "menu/scene/AccountInfoService.h"
#include "menu/scene/AvatarContextService.h"
#include "menu/scene/LevelMenuContextService.h"
#include "menu/scene/NickNameContextService.h"
#include "menu/scene/ProfileControllers.h"
#include "menu/scene/ProfileSignals.h"
#include "menu/scene/UserProfileService.h"
#include "menu/startup/MenuStartupEntries.h"
#include "menu/tests/scene/LobbyProfileTestSupport.h"
#include "platform/social/ScriptedSocialPlatform.h"
#include "shared-logic/modules/account/AccountInfoModule.h"
#include "shared-logic/records/AccountInfoModule_SetUsername.h"
#include "shared-logic/signals/SetAvatarIdSharedLogicSignal.h"
#include "ui/input/BackClickSignal.h"
#include "ui/signals/ClickSignals.h"

namespace fox::menu::testing {
namespace lobby_profile_tests {

using shared::NicknameChangedReason;

// Gives the same id at each call, so tests can compare its shown, copied and announced forms with
// fixed text.
class FixedPlayerId final : public rt::Object, public backend::IPlayerIdProvider {
    FOX_INLINE_CLASS(FixedPlayerId, "Tests.Profile.FixedPlayerId", rt::Object, backend::IPlayerIdProvider)
public:
    rt::Guid id = rt::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    rt::Guid PlayerId() override { return id; }
};

class AccountInfoTest : public LobbyProfileTest {
protected:
    // Both subscriptions are in place before a test calls Start(), because the player id is
    // announced during loading and would otherwise be missed.
    void SetUp() override {
        LobbyProfileTest::SetUp();
        container().RegisterInstance<backend::IPlayerIdProvider>(playerIds);
        bus->Subscribe<ResultNicknameSignal>([this](const ResultNicknameSignal& s) { results.push_back(s); },
                                             this);
        bus->Subscribe<core::AccountInfoServiceLoaded>(
            [this](const core::AccountInfoServiceLoaded& s) { loadedIds.push_back(s.PlayerID); }, this);
    }
    // The account is null if a test never called Start(), and it is unloaded before the base ends
    // the menu context. Only SignInSocially() registers a LoginService, hence the second check.
    void TearDown() override {
        if (account) account->UnloadService();
        // The login service holds the container that holds it.
        if (container().IsRegistred<backend::LoginService>()) container().Unregister<backend::LoginService>();
        LobbyProfileTest::TearDown();
    }
    // One start of the app: a new account service over the rules' state as it stands.
    std::shared_ptr<AccountInfoService> Start() {
        // The previous service is unloaded first, so that just one service answers the next
        // nickname signal. BuildUp() then fills the new one's dependencies before LoadService()
        // needs them.
        if (account) account->UnloadService();
        account = std::make_shared<AccountInfoService>();
        container().BuildUp(account);
        account->LoadService();
        return account;
    }
    // A social login that left the platform's user name, as the login service hands it on.
    void SignInSocially(const platform::ScriptedSocialPlatform& platform) {
        // This local hides the fixture's frame provider of the same name. It is registered before
        // the login service is built up, so that the service can receive it.
        auto provider = std::make_shared<backend::GooglePlayLoginProvider>();
        provider->SocialName = platform.LocalUserName();
        container().RegisterInstance<backend::SocialLoginProvider>(provider);
        auto login = std::make_shared<backend::LoginService>();
        container().BuildUp(login);
        container().RegisterInstance(login);
    }
    shared::AccountInfoModule& Module() { return *game->engine.GetModule<shared::AccountInfoModule>(); }
    // The nicknames of the SetUsername commands sent, with their reasons.
    std::vector<std::pair<std::string, NicknameChangedReason>> Renames() const {
        std::vector<std::pair<std::string, NicknameChangedReason>> out;
        for (const auto& command : *processor->RAMBuffer().commandsList) {
            auto envelope =
                shared::Serializer::Deserialize<S::CommandContainer>(*command->SerializedCommandData);
            // The payload's type depends on the command id, so the envelope is decoded first and
            // the payload only for SetUsername.
            if (envelope->CommandId != backend::SharedLogicCommand::AccountInfoModule::SetUsernameCode)
                continue;
            auto record =
                shared::Serializer::Deserialize<S::AccountInfoModule_SetUsername>(*envelope->CommandData);
            // The username may be null in the record; it is then reported as an empty string.
            out.emplace_back(record->username ? *record->username : std::string(), record->reason);
        }
        return out;
    }

    std::shared_ptr<FixedPlayerId> playerIds = std::make_shared<FixedPlayerId>();
    std::shared_ptr<AccountInfoService> account;
    std::vector<ResultNicknameSignal> results;
    std::vector<std::string> loadedIds;
};

TEST_F(AccountInfoTest, ANicknameIsCutToSixteenUnitsWithoutSplittingACharacter) {
    Start();
    const std::string e = "\xc3\xa9";             // é: two UTF-8 bytes, one UTF-16 unit
    const std::string face = "\xf0\x9f\x98\x80";  // an emoji: four bytes, two UTF-16 units
    struct Case {
        std::string typed;
        std::string sent;
        bool changed;
    };
    std::string sixteenE, seventeenE;
    // Sixteen é take 32 bytes but 16 units, so a limit counted in bytes would fail this case.
    for (int i = 0; i < 16; ++i) sixteenE += e;
    seventeenE = sixteenE + e;
    // The last case is 14 letters plus two units, exactly 16, so its emoji stays.
    const std::vector<Case> cases = {
        {"abcdefghijklmnop", "abcdefghijklmnop", false},
        {"abcdefghijklmnopq", "abcdefghijklmnop", true},
        {sixteenE, sixteenE, false},
        {seventeenE, sixteenE, true},
        // The emoji's second unit would be the seventeenth: it is left out whole.
        {"abcdefghijklmno" + face, "abcdefghijklmno", true},
        {"abcdefghijklmn" + face, "abcdefghijklmn" + face, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Cleared so that the size check sees just this case's answer. The sent commands are not
        // cleared, so the checks below look at the last one.
        results.clear();
        bus->FireSignal(ChangeNicknameSignal{c.typed});
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].ResultNickname, c.sent);
        EXPECT_EQ(results[0].Changed, c.changed);
        ASSERT_FALSE(Renames().empty());
        EXPECT_EQ(Renames().back(), std::make_pair(c.sent, NicknameChangedReason::User));
        EXPECT_EQ(*Module().Username(), c.sent);
    }
}

TEST_F(AccountInfoTest, TheLoadAnnouncesThePlayerIdAndASocialNameRenamesOnlyUntilTheRulesTookOne) {
    platform::ScriptedSocialPlatform platform;
    platform.userName = "Player One";
    SignInSocially(platform);
    const rt::Guid player = playerIds->id;
    Start();
    EXPECT_EQ(loadedIds, std::vector<std::string>{player.ToString()});
    EXPECT_EQ(account->PlayerId(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(*Module().Username(), "Player One");
    EXPECT_EQ(Renames().size(), 1u);
    // The next start leaves the accepted social name, and a later rename by the user survives.
    Start();
    EXPECT_EQ(Renames().size(), 1u);
    bus->FireSignal(ChangeNicknameSignal{"Sharpshooter"});
    // Two more starts send nothing: the total stays at two, one social rename and one by the user.
    Start();
    Start();
    EXPECT_EQ(*Module().Username(), "Sharpshooter");
    EXPECT_EQ(Renames().size(), 2u);
}

TEST_F(AccountInfoTest, ARefusedSocialNameIsTriedAgainAtEveryStart) {
    // Both names are sent as they stand, spaces included, but the rules keep the generated one.
    for (const std::string refused : {"O'Neil", " ab "}) {
        SCOPED_TRACE(refused);
        platform::ScriptedSocialPlatform platform;
        platform.userName = refused;
        SignInSocially(platform);
        // Counted on each pass, as the buffer still holds the commands of the pass before.
        const auto before = Renames().size();
        const std::string generated = *Module().Username();
        Start();
        Start();
        EXPECT_EQ(*Module().Username(), generated);
        EXPECT_EQ(Renames().size(), before + 2);
        EXPECT_EQ(Renames().back(), std::make_pair(refused, NicknameChangedReason::Social));
    }
}

TEST_F(AccountInfoTest, AChosenAvatarGoesToTheRulesAsTheirSignal) {
    Start();
    bus->FireSignal(ChangeAvatarSignal{4});
    // Runs the engine's scheduled work by hand; the signal is looked for among the routed ones
    // only after that.
    game->engine.OnExecuteScheduled().Invoke();
    const auto routed = RoutedSignals();
    ASSERT_FALSE(routed.empty());
    auto avatar = std::dynamic_pointer_cast<shared::SetAvatarIdSharedLogicSignal>(routed.back());
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->AvatarId, 4);
    EXPECT_EQ(Module().AvatarId(), 4);
    EXPECT_EQ(account->AvatarId(), 4);
}

TEST_F(AccountInfoTest, TheLobbyAndTheProfileShowTheNicknameTheRulesWereSent) {
    Start();
    // Placed in the outer container, from which the menu services loaded below take it.
    container().RegisterInstance(account);
    const std::string generated = account->Nickname();
    LoadMenuService<NickNameContextService>();
    auto profile = LoadMenuService<UserProfileService>();
    EXPECT_EQ(name->Text(), generated);
    engine::InputField* field = nameInput->InputField();
    EXPECT_EQ(field->text(), generated);
    // The label shows the first 15 characters of the id, while the button copies all 36.
    EXPECT_EQ(playerId->TextID->text(), "ID: 0f8fad5b-d9cb-4");
    playerId->CopyIDButton->onClick.Invoke();
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "0f8fad5b-d9cb-469f-a165-70867728950e");

    // Typing in the profile's field renames; the cut name comes back into the field, in red.
    field->set_text("abcdefghijklmnopqrs");
    EXPECT_EQ(Renames().back().first, "abcdefghijklmnop");
    EXPECT_EQ(field->text(), "abcdefghijklmnop");
    EXPECT_EQ(name->Text(), "abcdefghijklmnop");
    EXPECT_EQ(field->textComponent()->color().r, 1.0f);
    EXPECT_EQ(field->textComponent()->color().g, 0.0f);
    // Writing the result back into the field sent nothing more.
    EXPECT_EQ(Renames().size(), 1u);

    bus->FireSignal(ui::AvatarClickSignal{});
    EXPECT_TRUE(InState<ui::UserProfileState>());
}

// ---- the lobby's avatar and level ----

TEST_F(LobbyProfileTest, BackAnywhereAndAChosenAvatarRedrawTheLobbyAvatar) {
    data->AvatarsData = std::make_shared<matchnet::AvatarsData>(1);
    auto service = LoadMenuService<AvatarContextService>();
    EXPECT_TRUE(InState<ui::MainMenuState>());
    EXPECT_EQ(service->ShownAvatar(), "avatar_1");
    // The index changes without a signal, so the Back click below is what makes the service read
    // it again.
    data->AvatarsData->AvatarIndex = 3;
    bus->FireSignal(ui::BackClickSignal{});
    EXPECT_EQ(service->ShownAvatar(), "avatar_3");
    // Here the whole record is replaced, so a service that kept a pointer to the old one would
    // still show avatar 3.
    data->AvatarsData = std::make_shared<matchnet::AvatarsData>(5);
    bus->FireSignal(ChangeAvatarSignal{5});
    EXPECT_EQ(service->ShownAvatar(), "avatar_5");
    bus->FireSignal(OpenAvatarPanelSignal{});
    EXPECT_TRUE(InState<ui::AvatarSelectState>());
}

TEST_F(LobbyProfileTest, ALevelUpRedrawsTheLevelUpNoticeAndTheLobbyWidget) {
    core::ServiceInitializationExtensions::RegisterAndLoadNewService<ExperienceCoreContextService>(
        container());
    container().RegisterInstance(context);
    // Loaded last, once the experience service and the context are in the outer container.
    auto service = LoadMenuService<LevelMenuContextService>();
    ASSERT_EQ(service->Controllers().size(), 2u);
    EXPECT_EQ(level->Text(), "Level 1");
    EXPECT_EQ(experience->Text(), "0/100");
    // Across two levels at once: 300 of the sample's 250 and 450.
    bus->FireSignal(AddExperienceSignal{300});
    game->engine.OnExecuteScheduled().Invoke();
    auto* notice = canvas->GetView<ui::LevelUpPanel>()->GetView<ui::LevelUpView>();
    EXPECT_EQ(notice->Level->text(), "3");
    EXPECT_EQ(level->Text(), "Level 3");
    // The count is a running total: 300 has passed 100 and 250, so it stands at level 3 with 450
    // as the next mark, and 50 more makes 350.
    EXPECT_EQ(experience->Text(), "300/450");
    // A gain within the level redraws the widget only.
    bus->FireSignal(AddExperienceSignal{50});
    game->engine.OnExecuteScheduled().Invoke();
    EXPECT_EQ(experience->Text(), "350/450");
    EXPECT_EQ(notice->Level->text(), "3");

    int backs = 0;
    bus->Subscribe<ui::BackClickSignal>([&](const ui::BackClickSignal&) { ++backs; }, this);
    notice->OkButton->onClick.Invoke();
    EXPECT_EQ(backs, 1);
    // Gone with the menu, the controllers leave the canvas's button.
    menuContext->UnloadService();
    // The button outlives its controller, so a handler left on it would raise the count to 2.
    notice->OkButton->onClick.Invoke();
    EXPECT_EQ(backs, 1);
}

// ---- the controllers no list attaches ----

TEST_F(LobbyProfileTest, TheAvatarPanelMarksTheCurrentAvatarAndKeepsTheSelection) {
    // Points resource lookups at the source tree's content folder, where the avatar ids are read
    // from.
    engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
    auto* panel = canvas->GetView<ui::AvatarSelectPanel>();
    auto* select = ArsenalTestView<AvatarSelectView>(*panel, "Avatars");
    engine::GameObject* itemObject = engine::GameObject::Create("Item", select->transform());
    itemObject->SetActive(false);
    auto* item = itemObject->AddComponent<AvatarSelectItemView>();
    item->_Image = engine::Ref<engine::Image>(itemObject->AddComponent<engine::Image>());
    item->_SelectButton = engine::Ref<engine::Button>(itemObject->AddComponent<engine::Button>());
    item->_SelectedLabel =
        engine::Ref<engine::GameObject>(engine::GameObject::Create("Selected", itemObject->transform()));
    select->_ItemTemplate = engine::Ref<AvatarSelectItemView>(item);
    select->_ItemsRoot =
        engine::Ref<engine::Transform>(engine::GameObject::Create("Root", select->transform())->transform());
    select->_OkButton = engine::Ref<engine::Button>(select->gameObject()->AddComponent<engine::Button>());
    data->AvatarsData = std::make_shared<matchnet::AvatarsData>(2);
    auto account = std::make_shared<AccountInfoService>();
    container().BuildUp(account);
    account->LoadService();

    // Built by hand on the stack, so it is gone before TearDown() unloads the menu context.
    AvatarPanelController controller(context, bus, nullptr, account, panel);
    controller.OnSignal(OpenAvatarPanelSignal{});
    // Opening twice must not double the items: six ids give six items, not twelve.
    controller.OnSignal(OpenAvatarPanelSignal{});
    ASSERT_EQ(controller.Items().size(), 6u) << "the sample's Avatars/AvatarsIds, made once";
    // Collects the index of each item whose label is active, so comparing it with one index also
    // catches a second mark or a missing one.
    const auto marked = [&] {
        std::vector<int> out;
        for (std::size_t i = 0; i < controller.Items().size(); ++i)
            if (controller.Items()[i]->_SelectedLabel->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    };
    EXPECT_EQ(marked(), std::vector<int>{2});
    // Picking item 4 moves the mark from item 2; the data and the Back click are checked once Ok
    // is pressed.
    controller.Items()[4]->_SelectButton->onClick.Invoke();
    EXPECT_EQ(marked(), std::vector<int>{4});
    int backs = 0;
    bus->Subscribe<ui::BackClickSignal>([&](const ui::BackClickSignal&) { ++backs; }, this);
    select->_OkButton->onClick.Invoke();
    EXPECT_EQ(data->AvatarsData->AvatarIndex, 4);
    EXPECT_EQ(backs, 1);
    // The client data already holds 4 at this point; the rules are checked after the scheduled
    // work has run.
    game->engine.OnExecuteScheduled().Invoke();
    EXPECT_EQ(game->engine.GetModule<shared::AccountInfoModule>()->AvatarId(), 4);
}

TEST_F(LobbyProfileTest, TheAvatarAndLeaguesButtonsOpenTheirPanelsWhileTheirControllersLive) {
    auto* lobby = canvas->GetView<ui::LobbyPanel>();
    auto* avatarButton = ArsenalTestView<AvatarButtonView>(*lobby, "AvatarButton");
    auto* button = avatarButton->gameObject()->AddComponent<engine::Button>();
    avatarButton->Awake();
    auto* leaguesButton = canvas->GetView<ui::LeaguesButtonPanel>()->GetView<ui::LeaguesButtonView>();
    std::vector<std::string> heard;
    bus->Subscribe<OpenAvatarPanelSignal>([&](const OpenAvatarPanelSignal&) { heard.push_back("avatar"); },
                                          this);
    bus->Subscribe<OpenLeaguesPanelSignal>([&](const OpenLeaguesPanelSignal&) { heard.push_back("leagues"); },
                                           this);
    {
        // Both controllers live in this block alone. Their destructors have to detach them from
        // the buttons, which stay on the canvas and are clicked again after it.
        AvatarButtonController avatars(context, bus, lobby);
        LeaguesButtonController leaguesController(context, bus, canvas->GetView<ui::LeaguesButtonPanel>());
        button->onClick.Invoke();
        leaguesButton->GetComponent<engine::Button>()->onClick.Invoke();
        EXPECT_EQ(heard, (std::vector<std::string>{"avatar", "leagues"}));
    }
    button->onClick.Invoke();
    leaguesButton->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(heard.size(), 2u);
}

// Uses plain TEST, so no game, container or canvas is set up.
TEST(LobbyProfileEntries, TheStartUpListsBindTheProfileServices) {
    const auto entries = startup::Entries();
    for (const char* name : {"AccountInfoService", "NickNameContextService", "AvatarContextService",
                             "LevelMenuContextService", "UserProfileService", "LeagueGlobalContextService",
                             "LeaguesMenuContextService", "KeysMenuContextService"}) {
        const auto entry =
            std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == name; });
        // Ends the test on a missing name before the end iterator would be dereferenced below.
        ASSERT_NE(entry, entries.end()) << name;
        // Calls the entry's function, so a name whose function returns null fails as well.
        EXPECT_NE(entry->second(), nullptr) << name;
    }
}

}  // namespace lobby_profile_tests
}  // namespace fox::menu::testing
