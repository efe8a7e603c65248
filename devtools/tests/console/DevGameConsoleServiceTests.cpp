/*
 * Drives a complete console inside a test engine: lines go in through the bus, the panel's
 * widgets, the keyboard or a direct call, and the tests compare the signals, printed text, panel
 * state and stored preferences that come out. The fixture's constructor builds the container, the
 * panel and a command table before it loads the console, so a test body starts with a live
 * service. Handlers subscribed by the tests copy what they hear into vectors, and they have to be
 * subscribed before the line under test runs. The two tests outside the fixture exercise small
 * word and line parsers that need no engine.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/commands/DeveloperMode.h"
#include "battle/common/signals/CameraSignals.h"
#include "battle/common/signals/DevConsoleSignals.h"
#include "battle/common/signals/DirectorSignals.h"
#include "battle/common/signals/MovementSignals.h"
#include "battle/construction/ConstructionSignals.h"
#include "core/contexts/CoreContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UpdateProvider.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "core/tests/CoreEngineTest.h"
#include "core/ui/PanelsContainer.h"
#include "devtools/console/ConsoleCommands.h"
#include "devtools/console/DevConsolePrintService.h"
#include "devtools/console/DevConsoleSignals.h"
#include "devtools/console/DevGameConsoleService.h"
#include "devtools/console/HeadlessConsole.h"
#include "devtools/test-scenes/BoolSwitcher.h"
#include "devtools/test-scenes/DevelopSignals.h"
#include "engine/input/InputState.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/protocol/signals/INetworkSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/GiveAllSharedLogicSignal.h"
#include "ui/panels/DevConsolePanel.h"
#include "ui/signals/ClickSignals.h"

namespace fox::devtools {
namespace console_tests {

// Gives empty answers to the base's queries: nothing is ignored and no UI state is declared, so
// the tests bring no states of their own into the panels service.
class TestConsolePanels final : public ui::GlobalPanels {
    FOX_INLINE_CLASS(TestConsolePanels, "Tests.Devtools.TestConsolePanels", ui::GlobalPanels)
public:
    bool NeedToChangeSceneObjectActivity() const override { return true; }
    std::vector<const rt::Type*> IgnoreAll() const override { return {}; }
    std::vector<std::shared_ptr<ui::UIState>> States() const override { return {}; }
};

// A constructor that refuses its argument.
class ThrowingDevSignal final : public rt::Object, public core::ISignal {
    FOX_INLINE_CLASS(ThrowingDevSignal, "Tests.Devtools.ThrowingDevSignal", rt::Object, core::ISignal)
};
// A subscriber that fails.
class FailingDevSignal final : public rt::Object, public core::ISignal {
    FOX_INLINE_CLASS(FailingDevSignal, "Tests.Devtools.FailingDevSignal", rt::Object, core::ISignal)
};
class TestNetworkSignal final : public rt::Object, public matchnet::protocol::INetworkSignal {
    FOX_INLINE_CLASS(TestNetworkSignal, "Tests.Devtools.TestNetworkSignal", rt::Object,
                     matchnet::protocol::INetworkSignal)
};
class NotASignal final : public rt::Object {
    FOX_INLINE_CLASS(NotASignal, "Tests.Devtools.NotASignal", rt::Object)
};
// Stands in for a signal of another kind, or for none.
class WrapperDevSignal final : public rt::Object, public IDevSignal {
    FOX_INLINE_CLASS(WrapperDevSignal, "Tests.Devtools.WrapperDevSignal", rt::Object, IDevSignal)
public:
    explicit WrapperDevSignal(std::string kind) : Kind(std::move(kind)) {}
    // The word given to the constructor picks the outcome: "network" yields a network signal,
    // "other" yields an object that is no signal, and any other word, such as "none", yields null.
    // The tests use these to reach the console's forwarding branch and its two refusals.
    core::ObjectPtr GetContentSignal() const override {
        if (Kind == "network") return std::make_shared<TestNetworkSignal>();
        if (Kind == "other") return std::make_shared<NotASignal>();
        return nullptr;
    }
    std::string Kind;
};

// The console with its panel on a global canvas, its print service, the program's table and a few
// test commands, in developer mode.
class ConsoleTest : public core::testing::CoreEngineTest {
protected:
    ConsoleTest() {
        // The mode is set through a static call rather than the container, so it could outlast the
        // fixture; the destructor turns it off again.
        backend::DeveloperMode::SetEnabled(true);
        // Loading a console reads the stored history, so lines left by an earlier test would upset
        // the tests that count or compare history. The key has to go before Load is called below.
        engine::PlayerPrefs::Current().DeleteKey(DevGameConsoleService::PREVIOUSCOMMANDS_KEY);
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus_);
        container().RegisterInstance(context_);
        auto* canvas = engine::GameObject::Create("GlobalCanvas");
        auto* panels = canvas->AddComponent<core::PanelsContainer>();
        auto* object = engine::GameObject::Create("DevConsolePanel", canvas->transform());
        // The object stays inactive while its components are added and its content is built, and
        // is activated only when the parts exist, so code that runs on activation finds a finished
        // panel.
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        panel_ = object->AddComponent<ui::DevConsolePanel>();
        panel_->BuildContent();
        panel_->OnValidate();
        object->SetActive(true);
        panels->Views.emplace_back(panel_);
        core::detail::RegisterEngineInstance<core::IDataProvider<core::PanelsContainer>>(container(), panels);
        core::ServiceInitializationExtensions::RegisterAndLoadService<ui::GlobalPanels>(
            container(), std::make_shared<TestConsolePanels>());
        auto* provider = engine::GameObject::Create("UpdateProvider")->AddComponent<core::UpdateProvider>();
        core::detail::RegisterEngineInstance<core::UpdateProvider>(container(), provider);

        // table_ is the fixture's own copy, so the three test commands added next do not enter the
        // program's table. The test that walks Program() directly relies on that.
        table_ = ConsoleCommands::Program();
        table_
            .Add<ThrowingDevSignal>(Constructor<ThrowingDevSignal, std::int32_t>([](std::int32_t id) {
                // Any id from zero up throws: "ThrowingDevSignal 7" fails with "no unit 7", which
                // the console is expected to print after "Error: ". Only a negative id would build
                // the signal.
                if (id >= 0) throw std::runtime_error("no unit " + std::to_string(id));
                return std::make_shared<ThrowingDevSignal>();
            }))
            .Add<FailingDevSignal>()
            .Add<WrapperDevSignal>(Constructor<WrapperDevSignal, std::string>());
        console_ = Load();
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<DevConsolePrintService>(container());
        // This subscription comes after the console and the print service are loaded, so printed_
        // starts empty and anything printed during loading is not counted.
        links_ += bus_->SubscribeScoped<battle::PrintDevConsoleSignal>(
            [this](const std::shared_ptr<battle::PrintDevConsoleSignal>& s) { printed_.push_back(s->Data); },
            this);
    }
    ~ConsoleTest() override {
        // The destructor body runs before the members are destroyed, so the services unload while
        // the bus, the console and its table still exist.
        context_->UnloadService();
        backend::DeveloperMode::SetEnabled(false);
    }

    // Builds and loads one more console on the same container and table. The constructor uses it
    // for console_, and the history test calls it again to imitate the next run, which picks up
    // whatever the preferences hold at that moment.
    std::shared_ptr<DevGameConsoleService> Load() {
        auto console = std::make_shared<DevGameConsoleService>();
        container().BuildUp(console);
        // The console keeps a plain pointer to the table, so the table must outlive it. The
        // pointer is set before LoadService so that the console never loads without the test
        // commands.
        console->Commands = &table_;
        console->LoadService();
        return console;
    }
    void Open() { bus_->FireSignal(EnableDevModeSignal{}); }
    // Types the line and presses the send button.
    void Type(const std::string& line) {
        panel_->_InputField->set_text(line);
        panel_->_SendButton->onClick.Invoke();
    }
    std::string Label() const { return panel_->_LastCommand->ButtonText->text(); }
    // Returns a vector that gains a copy of each T fired after this call; earlier signals are not
    // in it. The handler and kept_ share ownership of the vector, so the reference stays valid
    // until the fixture is destroyed, even when Heard is called again for another type.
    template <class T>
    std::vector<T>& Heard() {
        auto heard = std::make_shared<std::vector<T>>();
        links_ += bus_->SubscribeScoped<T>([heard](const T& s) { heard->push_back(s); }, this);
        kept_.push_back(heard);
        return *heard;
    }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::CoreContext> context_ = std::make_shared<core::CoreContext>();
    ui::DevConsolePanel* panel_ = nullptr;
    // Declared before console_ so that it is destroyed after it, since the console points into
    // this table.
    ConsoleCommands table_;
    std::shared_ptr<DevGameConsoleService> console_;
    std::vector<std::string> printed_;
    // Holding the vectors as shared_ptr<void> lets one list own vectors of different signal types;
    // each pointer still deletes its vector as the type it was made with.
    std::vector<std::shared_ptr<void>> kept_;
    // Declared last, so it is destroyed first: the handlers are dropped before printed_, kept_ and
    // the bus they work with.
    rt::ScopedSubscriptions links_;
};

TEST_F(ConsoleTest, WordsBindToTheConstructorThatFitsThem) {
    auto& speeds = Heard<battle::movement::SetSpeedDevSignal>();
    auto& colors = Heard<battle::cameras::SetDesaturationSignal>();
    auto& bots = Heard<battle::ai::ToggleBotsSignal>();
    console_->RunLine("speed 3");
    // "s" is a second name for the same signal, so one listener hears both lines and ends with the
    // speeds 3 and 4 in the order they were run.
    console_->RunLine("s 4");
    console_->RunLine("color 50");
    console_->RunLine("bots_active 0");
    ASSERT_EQ(speeds.size(), 2u);
    EXPECT_EQ(speeds[0].Speed, 3.0f);
    EXPECT_EQ(speeds[1].Speed, 4.0f);
    ASSERT_EQ(colors.size(), 1u);
    // The number typed for color is a percentage: 50 arrives in the signal as 0.5.
    EXPECT_FLOAT_EQ(colors[0].Value, 0.5f);
    ASSERT_EQ(bots.size(), 1u);
    EXPECT_EQ(bots[0].BotsActive, 0);
    // A line that succeeds prints nothing, which is what lets the refusal test below treat each
    // printed text as a refusal.
    EXPECT_TRUE(printed_.empty());
}

struct RefusedLine {
    const char* line;
    const char* printed;
};

TEST_F(ConsoleTest, RefusedLinesPrintWhyAndChangeNothing) {
    auto& speeds = Heard<battle::movement::SetSpeedDevSignal>();
    // The count in the message is what the signal's constructor takes, whatever the cause of the
    // refusal: "speed 3.5" does have one argument, but the word does not bind. Two blanks in
    // "speed  3" make an empty extra word, hence two arguments. An empty line gets the usage text,
    // while a line of blanks is split and looked up under an empty name. Lookup is case-sensitive,
    // so "SPEED" is unknown.
    const RefusedLine cases[] = {
        {"speed 3.5", "Error argument number. Must be 1 arguments"},
        {"speed 2.5", "Error argument number. Must be 1 arguments"},
        {"speed  3", "Error argument number. Must be 1 arguments"},
        {"bots_active", "Error argument number. Must be 1 arguments"},
        {"give_all 1", "Error argument number. Must be 0 arguments"},
        {"", "usage: SignalName arg1 arg2 .... argN"},
        {"   ", "Don't have signal -==-"},
        {"x", "Don't have signal -=x=-"},
        {"SPEED 3", "Don't have signal -=SPEED=-"},
        // Classes of the program the console has no entry for.
        {"SignalBus", "Don't have signal -=SignalBus=-"},
        {"GameSettingsState", "Don't have signal -=GameSettingsState=-"},
        {"DevSendNetworkSignal x", "Don't have signal -=DevSendNetworkSignal=-"},
        // A constructor or a subscriber that throws, and wrappers of nothing or of what is no signal.
        {"ThrowingDevSignal 7", "Error: no unit 7"},
        {"WrapperDevSignal none", "Error: Tests.Devtools.WrapperDevSignal has no content signal"},
        {"WrapperDevSignal other", "Error: Tests.Devtools.NotASignal isn't valid type"},
    };
    for (const RefusedLine& c : cases) {
        printed_.clear();
        // The line is sent as a signal rather than through RunLine, so this also shows that an
        // error raised while the line is handled does not escape to whoever fired the signal.
        EXPECT_NO_THROW(bus_->FireSignal(DevConsoleSendSignal{c.line})) << c.line;
        // Exactly one message per refused line is required, and the assertion stops the test
        // before printed_[0] could be read from an empty vector.
        ASSERT_EQ(printed_.size(), 1u) << c.line;
        EXPECT_EQ(printed_[0], c.printed) << c.line;
    }
    EXPECT_TRUE(speeds.empty());
    // Only the lines that made a signal are kept.
    EXPECT_EQ(console_->History().size(), 2u);

    // FailingDevSignal is built without trouble, so the exception can come only from this handler
    // while the signal is being delivered. The console must turn it into a printed line just as it
    // does for a constructor's exception.
    links_ += bus_->SubscribeScoped<FailingDevSignal>(
        [](const std::shared_ptr<FailingDevSignal>&) { throw std::logic_error("handler failed"); }, this);
    printed_.clear();
    EXPECT_NO_THROW(bus_->FireSignal(DevConsoleSendSignal{"FailingDevSignal"}));
    EXPECT_EQ(printed_, std::vector<std::string>{"Error: handler failed"});
}

TEST_F(ConsoleTest, OffDeveloperModeDropsEveryLineWithOneWarning) {
    // The console was loaded with the mode on, so the drops below show that the mode is looked at
    // when lines arrive and not just once at loading.
    backend::DeveloperMode::SetEnabled(false);
    auto& speeds = Heard<battle::movement::SetSpeedDevSignal>();
    std::vector<std::string> echoed;
    console_->LogEcho = [&](const std::string& text) { echoed.push_back(text); };
    Open();
    bus_->FireSignal(DevConsoleSendSignal{"speed 3"});
    Type("speed 4");
    // If this line reached the constructor it would print "Error: no unit 1". The empty printed_
    // below therefore shows that it is dropped before any signal is made.
    console_->RunLine("ThrowingDevSignal 1");
    EXPECT_TRUE(speeds.empty());
    EXPECT_TRUE(printed_.empty());
    EXPECT_TRUE(console_->History().empty());
    // Three lines came in by three routes, a signal, the panel and a direct call, yet the warning
    // is echoed once and goes to the log echo rather than to the console's printed text.
    EXPECT_EQ(echoed, std::vector<std::string>{std::string(DevGameConsoleService::kDroppedLine)});
    EXPECT_FALSE(engine::PlayerPrefs::Current().HasKey(DevGameConsoleService::PREVIOUSCOMMANDS_KEY));
}

TEST_F(ConsoleTest, AWrappedNetworkSignalGoesToTheMatchServer) {
    auto& sent = Heard<matchnet::DevSendNetworkSignal>();
    console_->RunLine("WrapperDevSignal network");
    // The wrapper itself is not what the match server's sender should get: the console takes out
    // its content and fires that inside a DevSendNetworkSignal, which is what this listener hears.
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_TRUE(sent[0].SignalForSend);
    // Types are compared by address, which works because each class has a single Type object. The
    // content must keep its concrete class and not just the interface.
    EXPECT_EQ(&sent[0].SignalForSend->GetType(), &rt::TypeOf<TestNetworkSignal>());
}

TEST_F(ConsoleTest, EveryCommandNameFindsItsSignal) {
    struct Named {
        const char* name;
        const rt::Type& type;
    };
    using namespace Develop;
    // Aliases have rows of their own, and so do "newGT" and "newgt", because the lookup
    // distinguishes case. A command renamed or removed in the table shows up here under its name.
    const Named names[] = {
        {"help", rt::TypeOf<ShowHelpSignal>()},
        {"?", rt::TypeOf<ShowHelpSignal>()},
        {"clear", rt::TypeOf<battle::DevClearConsoleSignal>()},
        {"nodev", rt::TypeOf<DisableDevSignal>()},
        {"dev", rt::TypeOf<DevActivitySignal>()},
        {"setcash", rt::TypeOf<DevChangeCurrencyAmountSignal>()},
        {"cash", rt::TypeOf<DevChangeCurrencyAmountSignal>()},
        {"apply_damage", rt::TypeOf<battle::DevApplyDamageSignal>()},
        {"suicide", rt::TypeOf<battle::SuicideDevSignal>()},
        {"sui", rt::TypeOf<battle::SuicideDevSignal>()},
        {"kill_all", rt::TypeOf<battle::KillAllDevSignal>()},
        {"ka", rt::TypeOf<battle::KillAllDevSignal>()},
        {"speed", rt::TypeOf<battle::movement::SetSpeedDevSignal>()},
        {"s", rt::TypeOf<battle::movement::SetSpeedDevSignal>()},
        {"color", rt::TypeOf<battle::cameras::SetDesaturationSignal>()},
        {"bots_active", rt::TypeOf<battle::ai::ToggleBotsSignal>()},
        {"b_act", rt::TypeOf<battle::ai::ToggleBotsSignal>()},
        {"bots_agressive", rt::TypeOf<battle::ai::ToggleBotsAgressiveSignal>()},
        {"b_agr", rt::TypeOf<battle::ai::ToggleBotsAgressiveSignal>()},
        {"b_all", rt::TypeOf<Sequence1DevSignal>()},
        {"end_game", rt::TypeOf<DevForceEndGameSignal>()},
        {"newGT", rt::TypeOf<DevChangeGameLengthSignal>()},
        {"newgt", rt::TypeOf<DevChangeGameLengthSignal>()},
        {"fullPockets", rt::TypeOf<DevInfiniteConsSignal>()},
        {"shootReport", rt::TypeOf<ShootReportSignal>()},
        {"player_list", rt::TypeOf<battle::DevGetPlayerList>()},
        {"give_group", rt::TypeOf<DevGiveGroupSignal>()},
        {"give_sets", rt::TypeOf<DevGiveSetsSignal>()},
        {"set_shader_lod", rt::TypeOf<DevSetShaderLodSignal>()},
        {"anal", rt::TypeOf<AnalyticsActivitySignal>()},
        {"anal_state", rt::TypeOf<AnalyticsStateDevSignal>()},
        {"uep", rt::TypeOf<DevUnityEventProviderSignal>()},
        {"tpv", rt::TypeOf<DevSwitchPersonViewSignal>()},
        {"cc", rt::TypeOf<DevCharacterCCSignal>()},
        {"tex_q", rt::TypeOf<TextureQualitySignal>()},
        {"res_h", rt::TypeOf<ResolutionSignal>()},
        {"pp_g", rt::TypeOf<PostProcessGameSignal>()},
        {"release_iapp", rt::TypeOf<DevReleaseIappService>()},
        {"give_all", rt::TypeOf<shared::GiveAllSharedLogicSignal>()},
        {"ic", rt::TypeOf<shared::ChangeItemCountSharedLogicSignal>()},
        {"change_item_count", rt::TypeOf<shared::ChangeItemCountSharedLogicSignal>()},
        {"k", rt::TypeOf<NewUpgradeForUnlockSignal>()},
        {"ad_timer", rt::TypeOf<ui::ConsoleAdRewardForceStopTimerSignal>()},
        {"reset_hud", rt::TypeOf<ui::ResetGameHudCustomizationDataClickSignal>()},
        {"save_hud", rt::TypeOf<ui::SaveGameHudCustomizationDataClickSignal>()},
        {"discard_hud", rt::TypeOf<DiscardHudDevSignal>()},
        {"open_case", rt::TypeOf<ui::OpenCaseSignal>()},
        {"buy_random", rt::TypeOf<ui::BuyUpgradeDevSignal>()},
        {"buy_cons", rt::TypeOf<OpenConsumableBuyWindowSignal>()},
        {"challenge", rt::TypeOf<DevChallengeSignal>()},
    };
    // SignalOf only resolves a name to its type, so the whole table can be checked without
    // building or firing signals that need arguments.
    for (const Named& n : names) EXPECT_EQ(console_->SignalOf(n.name), &n.type) << n.name;
    // Every name of the table's test-scene switches finds its class.
    for (const ConsoleCommandClass& entry : ConsoleCommands::Program().All()) {
        // Entries without command names are skipped; such classes run by their class name, as the
        // help test shows with PrintDevConsoleSignal.
        if (!entry.Class.ConsoleCommands) continue;
        for (const std::string& name : *entry.Class.ConsoleCommands) {
            EXPECT_EQ(console_->SignalOf(name), entry.Class.Type) << name;
        }
    }
    // A name with its namespace in front is no key, and an unknown name is answered with null
    // rather than an exception.
    EXPECT_EQ(console_->SignalOf("Develop.DevMeshSignal"), nullptr);
}

TEST_F(ConsoleTest, HelpListsTheCommandNamesButNotTheClassNames) {
    Open();
    console_->RunLine("?");
    // A copy is taken because printed_ is cleared before "help" runs; both names must give the
    // same listing, line for line.
    const std::vector<std::string> listing = printed_;
    printed_.clear();
    console_->RunLine("help");
    EXPECT_EQ(printed_, listing);
    // Guards the reads of front, back and the first two names below: the listing needs both
    // markers and at least one name between them.
    ASSERT_GE(listing.size(), 3u);
    EXPECT_EQ(listing.front(), "///START///");
    EXPECT_EQ(listing.back(), "///END///");
    EXPECT_EQ(listing[1], "help");
    EXPECT_EQ(listing[2], "?");
    auto listed = [&](const std::string& name) {
        return std::find(listing.begin(), listing.end(), name) != listing.end();
    };
    EXPECT_TRUE(listed("give_all"));
    EXPECT_TRUE(listed("pp_g"));
    EXPECT_FALSE(listed("PrintDevConsoleSignal"));
    EXPECT_FALSE(listed("ShowHelpSignal"));
    // A class without command names runs by its class name.
    printed_.clear();
    console_->RunLine("PrintDevConsoleSignal hello");
    EXPECT_EQ(printed_, std::vector<std::string>{"hello"});
    // The last six characters are compared, "hello" and the line break, so earlier text in the
    // panel does not matter and each printed line is seen to end with its own break.
    EXPECT_EQ(panel_->_ConsoleText->text().substr(panel_->_ConsoleText->text().size() - 6), "hello\n");
}

TEST_F(ConsoleTest, TheHistoryKeepsRepeatsInMemoryAndStoresThemOnce) {
    console_->RunLine("speed 3");
    console_->RunLine("speed 3");
    console_->RunLine("color 5");
    // The newest line comes first, and in memory a repeated line stays twice. The stored JSON
    // below holds each line once, in the same order.
    EXPECT_EQ(console_->History(), (std::list<std::string>{"color 5", "speed 3", "speed 3"}));
    EXPECT_EQ(engine::PlayerPrefs::Current().GetString(DevGameConsoleService::PREVIOUSCOMMANDS_KEY),
              R"(["color 5","speed 3"])");
    // The next run starts from what was stored; a stored text that is no list of lines gives none.
    EXPECT_EQ(Load()->History(), (std::list<std::string>{"color 5", "speed 3"}));
    // The samples are an array cut short, valid JSON of the wrong shape and text that is no JSON
    // at all. Each must load as an empty history without an exception stopping the load.
    for (const char* damaged : {"[\"a\",", "{\"a\":1}", "not json"}) {
        engine::PlayerPrefs::Current().SetString(DevGameConsoleService::PREVIOUSCOMMANDS_KEY, damaged);
        EXPECT_TRUE(Load()->History().empty()) << damaged;
    }
}

TEST_F(ConsoleTest, QuickButtonsFollowTheRecentCommands) {
    Open();
    // Ten different commands fill the buttons to their limit. QuickButtons() runs from oldest to
    // newest, so "speed 0" is in front, while on screen the newest stands at sibling index 0.
    for (int i = 0; i < 10; ++i) Type("speed " + std::to_string(i));
    ASSERT_EQ(console_->QuickButtons().size(), 10u);
    ui::ButtonTextView* oldest = console_->QuickButtons().front().get();
    EXPECT_EQ(oldest->ButtonText->text(), "speed 0");
    EXPECT_EQ(Label(), "speed 9");
    EXPECT_TRUE(panel_->_RepeatButton->gameObject()->activeSelf());

    // The eleventh reuses the oldest button, at the top of the list.
    Type("speed 10");
    ASSERT_EQ(console_->QuickButtons().size(), 10u);
    // The same button object moves from the front to the back and gets a new text, so the number
    // of buttons stays at ten.
    EXPECT_EQ(console_->QuickButtons().back().get(), oldest);
    EXPECT_EQ(oldest->ButtonText->text(), "speed 10");
    EXPECT_EQ(oldest->transform()->GetSiblingIndex(), 0);
    // A repeated command moves its button to the top.
    ui::ButtonTextView* five = console_->QuickButtons()[4].get();
    ASSERT_EQ(five->ButtonText->text(), "speed 5");
    Type("speed 5");
    EXPECT_EQ(console_->QuickButtons().back().get(), five);
    EXPECT_EQ(five->transform()->GetSiblingIndex(), 0);

    // A quick button's click chooses the repeat's command; typed lines no longer change it.
    auto& speeds = Heard<battle::movement::SetSpeedDevSignal>();
    // With "speed 5" moved to the back the list begins 1, 2, 3, 4, 6, so index 2 is "speed 3". The
    // click only selects it and sends no line.
    console_->QuickButtons()[2]->Button->onClick.Invoke();
    const std::string chosen = console_->QuickButtons()[2]->ButtonText->text();
    EXPECT_EQ(Label(), chosen);
    EXPECT_TRUE(panel_->_CommandList->gameObject()->activeSelf());
    Type("speed 42");
    EXPECT_EQ(Label(), chosen);
    panel_->_RepeatButton->onClick.Invoke();
    // The two are "speed 42", typed after the listener was added, and the repeat. Had the click on
    // the quick button run its command, there would be three.
    ASSERT_EQ(speeds.size(), 2u);
    // substr(6) cuts off "speed " with its blank, leaving "3" to be read as the number.
    EXPECT_EQ(speeds.back().Speed, std::stof(chosen.substr(6)));

    // Clearing forgets the buttons, the history and the choice.
    bus_->FireSignal(std::make_shared<battle::DevClearConsoleSignal>());
    EXPECT_TRUE(console_->QuickButtons().empty());
    EXPECT_TRUE(console_->History().empty());
    EXPECT_FALSE(console_->OverrideRepeat());
    EXPECT_FALSE(panel_->_LastCommand->gameObject()->activeSelf());
    EXPECT_EQ(panel_->_ConsoleText->text(), "");
    // With the choice forgotten, the repeat label follows typed lines again, as it did before the
    // click.
    Type("speed 1");
    EXPECT_EQ(Label(), "speed 1");
}

TEST_F(ConsoleTest, ArrowKeysWalkTheHistoryFromAFreshInput) {
    console_->RunLine("speed 1");
    console_->RunLine("speed 2");
    console_->RunLine("speed 3");
    Open();
    auto& input = engine::InputState::Of(engine());
    // One frame passes with the key down and one with it up. Without the second frame, two Up
    // presses in a row could look like a single held key.
    auto press = [&](engine::KeyCode key) {
        input.PressKey(key);
        step().Step();
        input.ReleaseKey(key);
        step().Step();
    };
    // D and E held, V pressed: the input group shows.
    input.PressKey(engine::KeyCode::D);
    input.PressKey(engine::KeyCode::E);
    press(engine::KeyCode::V);
    // D and E are released before the arrows are used, so the chord does not stay held during the
    // walk. The input group must stay visible after the release, as the next assertion checks.
    input.ReleaseKey(engine::KeyCode::D);
    input.ReleaseKey(engine::KeyCode::E);
    ASSERT_TRUE(panel_->IsConsoleActive());
    press(engine::KeyCode::UpArrow);
    EXPECT_EQ(panel_->_InputField->text(), "speed 3");
    press(engine::KeyCode::UpArrow);
    EXPECT_EQ(panel_->_InputField->text(), "speed 2");
    // Return sends the line shown; the next Down starts from the oldest.
    auto& speeds = Heard<battle::movement::SetSpeedDevSignal>();
    press(engine::KeyCode::Return);
    ASSERT_EQ(speeds.size(), 1u);
    EXPECT_EQ(speeds[0].Speed, 2.0f);
    EXPECT_EQ(panel_->_InputField->text(), "");
    // Sending put "speed 2" at the front of the history and ended the walk. Down from a fresh
    // input begins at the far end, so it shows "speed 1".
    press(engine::KeyCode::DownArrow);
    EXPECT_EQ(panel_->_InputField->text(), "speed 1");
}

TEST_F(ConsoleTest, ClosingLeavesOnlyTheLinesThatArriveAsSignals) {
    Open();
    EXPECT_TRUE(console_->IsOpen());
    EXPECT_TRUE(panel_->IsPanelActive());
    bus_->FireSignal(std::make_shared<DisableDevSignal>());
    EXPECT_FALSE(console_->IsOpen());
    EXPECT_FALSE(panel_->IsPanelActive());
    auto& speeds = Heard<battle::movement::SetSpeedDevSignal>();
    // The panel's widgets still exist after closing, but pressing the send button must no longer
    // run a line. A line that arrives as a DevConsoleSendSignal still does.
    Type("speed 2");
    EXPECT_TRUE(speeds.empty());
    bus_->FireSignal(DevConsoleSendSignal{"speed 3"});
    EXPECT_EQ(speeds.size(), 1u);
    printed_.clear();
    // Help fired straight onto the bus prints nothing while the console is closed, so its answer
    // depends on the console being open.
    bus_->FireSignal(std::make_shared<ShowHelpSignal>());
    EXPECT_TRUE(printed_.empty());
}

TEST(BoolSwitcher, OnlyOnIsTrueAndAnUnknownWordPrintsTheHint) {
    auto bus = std::make_shared<core::SignalBus>();
    std::vector<std::string> printed;
    // The returned link has to be kept for the length of the test, since the subscription is tied
    // to it.
    auto link = bus->SubscribeScoped<battle::PrintDevConsoleSignal>(
        [&](const std::shared_ptr<battle::PrintDevConsoleSignal>& s) { printed.push_back(s->Data); },
        &printed);
    const BoolSwitcher switcher(bus);
    struct Word {
        const char* word;
        bool result;
        bool hint;
    };
    for (const Word& w : {Word{"on", true, false}, Word{"off", false, false}, Word{"maybe", false, true},
                          Word{"On", false, true}, Word{"", false, true}}) {
        printed.clear();
        // The variable starts as the opposite of the expected answer, so a call that left it
        // untouched would fail. For "maybe" it starts true and must come back false.
        bool result = !w.result;
        switcher.ProcessCommand(w.word, result);
        EXPECT_EQ(result, w.result) << w.word;
        EXPECT_EQ(printed.size(), w.hint ? 1u : 0u) << w.word;
        if (w.hint && !printed.empty()) {
            EXPECT_EQ(printed[0], BoolSwitcher::kHint);
        }
    }
}

TEST_F(ConsoleTest, DevWithAnUnknownWordGivesTheWordToItsHandler) {
    std::vector<bool> set;
    const BoolSwitcher switcher(bus_);
    links_ += bus_->SubscribeScoped<DevActivitySignal>(
        [&](const std::shared_ptr<DevActivitySignal>& s) {
            // Starting from true shows that an unknown word really writes false instead of leaving
            // the earlier value.
            bool on = true;
            switcher.ProcessCommand(s->Command, on);
            set.push_back(on);
        },
        this);
    // Any word binds to this command, so the console does not complain about the argument. The
    // single hint printed comes from the switcher inside the handler.
    console_->RunLine("dev maybe");
    EXPECT_EQ(set, std::vector<bool>{false});
    EXPECT_EQ(printed_, std::vector<std::string>{std::string(BoolSwitcher::kHint)});
}

TEST(HeadlessConsole, ReadsWhenEachLineIsDue) {
    struct Case {
        const char* typed;
        const char* text;
        bool battle;
        double delay;
    };
    // The prefix counts only when it is well formed: "battle+5: " gives a delay of 5 and is cut
    // off. In "battle+x: a" the x is no number, so the whole line stays as an ordinary command
    // with no delay. "battles" merely begins with the same letters.
    for (const Case& c :
         {Case{"give_all", "give_all", false, 0}, Case{"battle: end_game", "end_game", true, 0},
          Case{"battle+5: speed 3", "speed 3", true, 5}, Case{"battle+x: a", "battle+x: a", false, 0},
          Case{"battles", "battles", false, 0}}) {
        const HeadlessConsole::Line line = HeadlessConsole::Parse(c.typed);
        EXPECT_EQ(line.Text, c.text) << c.typed;
        EXPECT_EQ(line.AfterBattle, c.battle) << c.typed;
        EXPECT_EQ(line.Delay, c.delay) << c.typed;
    }
}

}  // namespace console_tests
}  // namespace fox::devtools
