/*
 * Follows a message box from its definition to what is on screen: Show takes a
 * GenericMessageBoxDef, has the Gui make or reuse a box from a template, and returns the filled
 * screen. The fixture registers the templates and puts the Gui into the container before a box is
 * asked for. Tests then press buttons, tap or close by direct calls and read the view's parts. The
 * remaining tests cover the identity line, the icon, auto-hide, the box that ends the run, and a
 * template that cannot be found.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/di/EngineObjectPtr.h"
#include "core/tests/CoreEngineTest.h"
#include "core/ui/GenericMessageBoxScreen.h"
#include "core/ui/GenericMessageBoxView.h"
#include "core/ui/Gui.h"
#include "core/ui/ScreenTemplates.h"
#include "engine/app/Application.h"
#include "engine/ui/PointerEventData.h"

namespace fox::core::testing {
namespace {

// Answers from plain fields, so a test can change the identity between two boxes without
// registering a new service.
class FixedIdentity final : public rt::Object, public IPlayerIdentity {
    FOX_INLINE_CLASS(FixedIdentity, "Tests.MessageBox.FixedIdentity", rt::Object, IPlayerIdentity)
public:
    int shortId = 0;
    rt::Guid playerId;
    int ShortIdentity() override { return shortId; }
    rt::Guid PlayerIdentity() override { return playerId; }
    std::string DeviceIdentity() override { return "device-7"; }
};

class MessageBoxTest : public CoreEngineTest {
protected:
    MessageBoxTest() {
        RegisterScreenTemplates(engine().resources());
        gui = engine::GameObject::Create("Gui")->AddComponent<Gui>();
        // Show is static and receives only the definition, so the Gui it works with is the one
        // registered here.
        container().RegisterInstance<Gui>(ShareEngineObject(gui));
    }

    // The result is dereferenced at once, so the box must exist and carry a view.
    static GenericMessageBoxView& View(GenericMessageBoxScreen* box) {
        return *box->GetComponent<GenericMessageBoxView>();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->activeSelf(); }
    // Calls the click handler directly with default event data; no raycast or event system takes
    // part.
    void Tap(GenericMessageBoxScreen* box) {
        engine::PointerEventData press;
        box->OnPointerClick(press);
    }

    Gui* gui = nullptr;
};

TEST_F(MessageBoxTest, ACaptionOnlyBoxShowsNothingElseAndIgnoresPresses) {
    // Parts whose text stays empty are switched off, which leaves the box with a caption and no
    // active button.
    GenericMessageBoxDef def;
    def.Caption = "Hello";
    GenericMessageBoxScreen* box = GenericMessageBoxScreen::Show(def);
    ASSERT_NE(box, nullptr);
    GenericMessageBoxView& view = View(box);
    EXPECT_EQ(view._caption->text(), "Hello");
    EXPECT_FALSE(view._description->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(view._buttonA));
    EXPECT_FALSE(Shown(view._buttonB));
    EXPECT_FALSE(view._icon->gameObject()->activeSelf());
    EXPECT_FALSE(view.HaveActiveBtn());
    // With nothing to press, the tap neither hides the box nor takes it off the top of the
    // dialogs.
    Tap(box);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_EQ(gui->TopDialog(), box);
}

TEST_F(MessageBoxTest, ButtonAHidesRunsOnCloseThenItsAction) {
    std::vector<std::string> order;
    GenericMessageBoxDef def;
    def.Caption = "Update";
    def.Description = "A new version";
    def.ButtonALabel = "OK";
    def.ButtonAAction = [&] { order.push_back("action"); };
    GenericMessageBoxScreen* box = GenericMessageBoxScreen::Show(def);
    ASSERT_NE(box, nullptr);
    // The entry records the box's active flag at the moment of the call. "close:0" therefore means
    // that the box was already hidden when OnClose ran, and the order of the vector puts the
    // button's action after both.
    box->OnClose = [&] { order.push_back("close:" + std::to_string(box->gameObject()->activeSelf())); };
    EXPECT_TRUE(View(box)._description->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(View(box)._buttonA));
    EXPECT_FALSE(Shown(View(box)._buttonB));
    box->OnPressA();
    EXPECT_EQ(order, (std::vector<std::string>{"close:0", "action"}));
    EXPECT_FALSE(gui->AnyVisibleDialog());

    // The next box of the template reuses the hidden one and fills it again.
    def.Caption = "Again";
    // Button B was off in the first box, so seeing it on below proves that the reused box was
    // filled again and not just shown again.
    def.ButtonBLabel = "Later";
    EXPECT_EQ(GenericMessageBoxScreen::Show(def), box);
    EXPECT_EQ(View(box)._caption->text(), "Again");
    EXPECT_TRUE(Shown(View(box)._buttonB));
}

TEST_F(MessageBoxTest, AnErrorBoxNeverHidesItself) {
    int pressed = 0;
    int tapped = 0;
    // Both buttons add to one counter and the tap to another: one press of each button and one tap
    // must give 2 and 1.
    GenericMessageBoxScreen* box = GenericMessageBoxScreen::ShowError(
        "Error", "Broken", "", "Retry", "Quit", [&] { ++pressed; }, [&] { ++pressed; }, [&] { ++tapped; },
        GenericMessageBoxDef::DefaultTemplateName);
    ASSERT_NE(box, nullptr);
    box->OnPressA();
    box->OnPressB();
    Tap(box);
    box->Close();
    // A destruction put off to the end of the frame would show up after this step, so the box is
    // checked only then.
    step().Step();
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(tapped, 1);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_FALSE(box->IsAutoHide());
}

TEST_F(MessageBoxTest, TheIdentityLineNamesTheDeviceThePlayerOrTheShortId) {
    auto identity = std::make_shared<FixedIdentity>();
    // The container shares this object with the test, so the fields written in the loop are what
    // the next box reads.
    container().RegisterInstance<IPlayerIdentity>(identity);
    GenericMessageBoxDef def;
    def.Caption = "Who";
    def.ShowIdentity = true;
    struct Case {
        int shortId;
        const char* player;
        const char* line;
    };
    // A short id other than 0 wins: the last case prints 4711 although a player id is set. Without
    // one, the player id is cut to its first group, here 0f8fad5b, and the first case falls back
    // to the device id.
    for (const Case& c : {Case{0, "00000000-0000-0000-0000-000000000000", "ID: device-7"},
                          Case{0, "0f8fad5b-d9cb-469f-a165-70867728950e", "ID: 0f8fad5b"},
                          Case{4711, "0f8fad5b-d9cb-469f-a165-70867728950e", "ID: 4711"}}) {
        SCOPED_TRACE(c.line);
        identity->shortId = c.shortId;
        identity->playerId = rt::Guid::Parse(c.player);
        GenericMessageBoxScreen* box = GenericMessageBoxScreen::Show(def);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->_playerId->text(), c.line);
        EXPECT_TRUE(box->_playerIdContainer->activeSelf());
        gui->Close(box->gameObject());
    }
    // The service is still registered and still holds 4711, so the empty line comes from the flag
    // alone.
    def.ShowIdentity = false;
    GenericMessageBoxScreen* box = GenericMessageBoxScreen::Show(def);
    EXPECT_FALSE(box->_playerIdContainer->activeSelf());
    EXPECT_EQ(box->PlayerIdLine(), "");
}

TEST_F(MessageBoxTest, TheIconIsTheLastSpriteOfItsName) {
    // Two sprites share the name "Info", so the lookup has to choose between them.
    engine::Sprite warn("Warn"), first("Info"), later("Info");
    GenericMessageBoxScreen* box = GenericMessageBoxScreen::Show(
        GenericMessageBoxScreen::GetTemplateName(GenericMessageBoxDef::DefaultTemplateName));
    ASSERT_NE(box, nullptr);
    GenericMessageBoxView& view = View(box);
    view._sprites = {engine::Ref<engine::Sprite>(&warn), engine::Ref<engine::Sprite>(&first),
                     engine::Ref<engine::Sprite>(&later)};
    // The sprites must be in the view before this call, because the icon is looked up by name
    // while the box is being set up.
    box->Setup(
        "c", "", "Info", "", "", [] {}, [] {}, nullptr, false, false);
    EXPECT_TRUE(view._icon->gameObject()->activeSelf());
    EXPECT_EQ(view._icon->overrideSprite(), &later);
    // A name without a match switches the icon off again; the sprite found before does not stay on
    // view.
    box->Setup(
        "c", "", "Missing", "", "", [] {}, [] {}, nullptr, false, false);
    EXPECT_FALSE(view._icon->gameObject()->activeSelf());
}

TEST_F(MessageBoxTest, AutoHideTurnsOffAfterItsDelayOfUnscaledTime) {
    GenericMessageBoxDef def;
    def.Caption = "Wait";
    GenericMessageBoxScreen* box = GenericMessageBoxScreen::Show(def);
    // Scaled time now stands still, so the delay can only run out if it counts unscaled time.
    engine().time().set_timeScale(0.0f);
    box->SetAutoHide(true, 2.0f);
    // 1.9 seconds is just short of the delay of 2, and the further 0.2 below makes 2.1, just past
    // it.
    step().RunFor(1.9);
    EXPECT_TRUE(box->IsAutoHide());
    step().RunFor(0.2);
    EXPECT_FALSE(box->IsAutoHide());
}

TEST_F(MessageBoxTest, ABoxThatCannotBeClosedEndsTheRunWhenDestroyed) {
    GenericMessageBoxDef def;
    def.Caption = "Banned";
    def.CantClose = true;
    GenericMessageBoxScreen* box = GenericMessageBoxScreen::Show(def);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(View(box).CantClose());
    box->Close();  // auto-hide on: closed through the manager
    // The step lets the destruction go through. That is what asks the application to quit with
    // exit code 1 and writes the log line.
    step().Step();
    EXPECT_TRUE(engine().application().isQuitRequested());
    EXPECT_EQ(engine().application().exitCode(), 1);
    EXPECT_TRUE(log().Contains(GenericMessageBoxView::QuitLogLine));
}

TEST_F(MessageBoxTest, WithoutATemplateOrAManagerNothingIsShown) {
    GenericMessageBoxDef def;
    def.Template = "NoSuchBox";
    EXPECT_EQ(GenericMessageBoxScreen::Show(def), nullptr);
    // One failure leaves two errors: the missing template by its name, then the null screen that
    // came of it.
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Cannot find screen NoSuchBox"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Screen is null!!!"));

    // The override is static and outlives this test, so it has to be cleared at the end or later
    // boxes would look for "OtherBox". It replaces the default template name only; "Custom" passes
    // through unchanged.
    GenericMessageBoxScreen::DefaultTemplateOverride = "OtherBox";
    EXPECT_EQ(GenericMessageBoxScreen::GetTemplateName("GenericMessageBoxScreen"), "OtherBox");
    EXPECT_EQ(GenericMessageBoxScreen::GetTemplateName("Custom"), "Custom");
    GenericMessageBoxScreen::DefaultTemplateOverride.clear();
}

}  // namespace
}  // namespace fox::core::testing
