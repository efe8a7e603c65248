/*
 * Exercises the Gui manager, which makes screens, dialogs and overlays from templates and keeps a
 * list of living screens beside a stack of names to go back to. The fixture's constructor only
 * registers templates; a test makes its own Gui through MakeGui, with fields set before it wakes
 * if need be. The screen classes differ by type alone, and the events they note show what the
 * manager told them. Much of the behaviour turns on one difference: Hide keeps a screen for reuse,
 * while Close destroys it and leaves its stack entry behind.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/di/EngineObjectPtr.h"
#include "core/tests/CoreEngineTest.h"
#include "core/ui/CanvasGroupFader.h"
#include "core/ui/Gui.h"
#include "core/ui/View.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/CanvasGroup.h"

namespace fox::core::testing {
namespace {

// A screen that notes the events it hears.
class NotedScreen : public View, public IScreen {
    FOX_INLINE_CLASS(NotedScreen, "Tests.Gui.NotedScreen", View)
public:
    // Kept in order of arrival with repeats, so a test can compare a screen's whole history.
    std::vector<ScreenEvent> events;
    void OnScreenEvent(ScreenEvent evt) override { events.push_back(evt); }
};
// Adds nothing but its type, which is what the typed Show and Get calls go by; the same holds for
// the three classes below.
class MenuScreen final : public NotedScreen {
    FOX_INLINE_CLASS(MenuScreen, "Tests.Gui.MenuScreen", NotedScreen)
};
class ShopScreen final : public NotedScreen {
    FOX_INLINE_CLASS(ShopScreen, "Tests.Gui.ShopScreen", NotedScreen)
};
class PopupDialog final : public NotedScreen {
    FOX_INLINE_CLASS(PopupDialog, "Tests.Gui.PopupDialog", NotedScreen)
};
class StatusOverlay final : public NotedScreen {
    FOX_INLINE_CLASS(StatusOverlay, "Tests.Gui.StatusOverlay", NotedScreen)
};
// A background whose switch fails, so that sorting fails.
class BrokenFader final : public CanvasGroupFader {
    FOX_INLINE_CLASS(BrokenFader, "Tests.Gui.BrokenFader", CanvasGroupFader)
public:
    void SetPopupBackgroundState(bool state) override {
        // Only switching on fails. Switching off still reaches the base class, so the fader can be
        // set up normally and first fails when a dialog needs it.
        if (state) throw std::runtime_error("no background");
        CanvasGroupFader::SetPopupBackgroundState(state);
    }
};

template <class T>
void Template(engine::ResourceStore& resources, const std::string& name) {
    // The folder is put in front here, so tests can use the bare name. Name and class are
    // independent, which lets several templates share one screen class.
    resources.RegisterPrefab(std::string(Gui::TemplateFolder) + name,
                             [](engine::GameObject& root) { root.AddComponent<T>(); });
}

class GuiTest : public CoreEngineTest {
protected:
    GuiTest() {
        // One class stands behind three names: the usual one, a second template for telling name
        // from class, and a root screen that clears the stack.
        Template<MenuScreen>(engine().resources(), "MenuScreen");
        Template<MenuScreen>(engine().resources(), "MenuScreenAlt");
        Template<MenuScreen>(engine().resources(), "MainMenuScreen");
        Template<ShopScreen>(engine().resources(), "ShopScreen");
        Template<PopupDialog>(engine().resources(), "PopupDialog");
        Template<StatusOverlay>(engine().resources(), "StatusOverlay");
    }

    Gui& MakeGui(const std::function<void(Gui&)>& editor = nullptr) {
        engine::GameObject* object = engine::GameObject::Create("Gui");
        // The Gui wakes at the SetActive(true) below, after editor has written its fields; a field
        // set later would miss whatever is read at awake.
        object->SetActive(false);
        Gui* gui = object->AddComponent<Gui>();
        if (editor) editor(*gui);
        object->SetActive(true);
        return *gui;
    }
};

TEST_F(GuiTest, ScreensReplaceEachOtherAndGoBackReusesTheHiddenOne) {
    Gui& gui = MakeGui();
    auto* menu = gui.Show<MenuScreen>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->gameObject()->name(), "MenuScreen");
    EXPECT_EQ(menu->transform()->parent(), gui.Canvas()->transform());
    // The top screen's own class again: the same screen, nothing changes.
    EXPECT_EQ(gui.Show<MenuScreen>(), menu);
    EXPECT_EQ(gui.Stack().size(), 1u);
    // The stack holds only the current screen, so there is no previous one and the name is empty.
    EXPECT_EQ(gui.GetPreviousScreen(), "");

    auto* shop = gui.Show<ShopScreen>();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EXPECT_EQ(gui.AllScreens().size(), 2u);
    EXPECT_EQ(gui.TopScreen(), shop);
    EXPECT_EQ(gui.GetPreviousScreen(), "MenuScreen");
    // A single Show before the Hide: asking for the menu while it was on top sent it no second
    // event.
    EXPECT_EQ(menu->events, (std::vector<ScreenEvent>{ScreenEvent::Show, ScreenEvent::Hide}));

    gui.GoBack();
    EXPECT_EQ(gui.TopScreen(), menu);
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    // Going back takes the shop off the stack, from two entries to one, but its hidden object
    // stays in the list for later use.
    EXPECT_EQ(gui.AllScreens().size(), 2u);
    EXPECT_EQ(gui.Stack().size(), 1u);
    EXPECT_EQ(menu->events.back(), ScreenEvent::Show);
}

TEST_F(GuiTest, TwoTemplatesOfOneClassGoBackToTheSameScreen) {
    Gui& gui = MakeGui();
    auto* first = gui.Show<MenuScreen>("MenuScreen");
    // Hidden, not closed: the first screen stays alive and its entry stays on the stack. The other
    // template name below still produces a new screen, although the class is the same.
    gui.Hide(first->gameObject(), false);
    auto* second = gui.Show<MenuScreen>("MenuScreenAlt");
    ASSERT_NE(second, first);
    ASSERT_EQ(gui.Stack().size(), 2u);
    // The entry that remains names the first template, but the screen on top already has the
    // wanted class. It therefore stays up, and only the stack shrinks.
    gui.GoBack();
    EXPECT_EQ(gui.Stack().size(), 1u);
    EXPECT_EQ(gui.TopScreen(), second);
    EXPECT_FALSE(first->gameObject()->activeSelf());
}

TEST_F(GuiTest, ARootScreenClearsTheStackAndTheStackKeepsItsNewestEntries) {
    Gui& gui = MakeGui();
    gui.Show<MenuScreen>();
    gui.Show<ShopScreen>();
    ASSERT_EQ(gui.Stack().size(), 2u);
    // A root screen empties the stack before its own entry goes on, so the count falls from 2 to 1
    // and does not rise to 3.
    gui.Show<MenuScreen>("MainMenuScreen");
    ASSERT_EQ(gui.Stack().size(), 1u);
    EXPECT_EQ(gui.Stack()[0].Name, "MainMenuScreen");

    // Each pass changes the top screen twice, 80 changes in all, which fills the stack to its
    // limit. The oldest entries are the ones dropped, as the last one is still the newest.
    for (int i = 0; i < 40; ++i) {
        gui.Show<ShopScreen>();
        gui.Show<MenuScreen>();
    }
    EXPECT_EQ(gui.Stack().size(), Gui::MaxStackEntries);
    EXPECT_EQ(gui.Stack().back().Name, "MenuScreen");
    // A closed screen stays on the stack: going back makes it again from its template.
    auto* shop = gui.Get<ShopScreen>();
    gui.Close(shop->gameObject());
    // Close takes full effect with this frame, so GoBack cannot pick up the old object and has to
    // build a new shop.
    step().Step();
    gui.GoBack();
    auto* again = gui.Get<ShopScreen>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->gameObject()->activeSelf());
}

TEST_F(GuiTest, DialogsDuplicateUntilOneIsHiddenAndOnlyTheNewestIsOnThePopUpCanvas) {
    Gui& gui = MakeGui();
    gui.Show<MenuScreen>();
    auto* first = gui.Show<PopupDialog>(GuiScreenType::Dialog);
    // The first dialog is still visible, so a second object is made; a screen asked for again
    // while on top would have come back as the same one.
    auto* second = gui.Show<PopupDialog>(GuiScreenType::Dialog);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(gui.TopDialog(), second);
    EXPECT_EQ(second->transform()->parent(), gui.PopUpCanvas()->transform());
    EXPECT_EQ(first->transform()->parent(), gui.Canvas()->transform());
    CanvasGroupFader* background = gui.PopUpBackgroundInstance();
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->gameObject()->activeSelf());
    EXPECT_EQ(background->transform()->parent(), gui.Canvas()->transform());
    // Being the last child of the main canvas puts the background over the menu and the older
    // dialog, yet under the newest dialog on the pop-up canvas.
    EXPECT_EQ(background->transform()->GetSiblingIndex(), gui.Canvas()->transform()->childCount() - 1);
    EXPECT_TRUE(gui.Stack().size() == 1u);  // dialogs do not stack

    // A hidden one is reused.
    gui.Hide(second->gameObject(), false);
    // With the second dialog hidden, the first is the newest visible one and moves up to the
    // pop-up canvas.
    EXPECT_EQ(first->transform()->parent(), gui.PopUpCanvas()->transform());
    EXPECT_EQ(gui.Show<PopupDialog>(GuiScreenType::Dialog), second);
    // The menu and two dialogs: the third request made no new object.
    EXPECT_EQ(gui.AllScreens().size(), 3u);
}

TEST_F(GuiTest, TheBackgroundFadesOutAfterTheLastDialog) {
    Gui& gui = MakeGui();
    auto* dialog = gui.Show<PopupDialog>(GuiScreenType::Dialog);
    CanvasGroupFader* background = gui.PopUpBackgroundInstance();
    step().RunFor(1.1);
    EXPECT_FLOAT_EQ(background->CurrentAlpha(), 1.0f);
    gui.Hide(dialog->gameObject(), false);
    // The background goes behind its siblings at once but stays switched on, because it still has
    // to fade.
    EXPECT_EQ(background->transform()->GetSiblingIndex(), 0);
    EXPECT_TRUE(background->gameObject()->activeSelf());
    // Half a second into the fade the alpha is near 0.5. The next 0.7 makes 1.2 seconds in all,
    // past the end, where the background switches its object off.
    step().RunFor(0.5);
    EXPECT_NEAR(background->CurrentAlpha(), 0.5f, 0.05f);
    step().RunFor(0.7);
    EXPECT_FALSE(background->gameObject()->activeSelf());
    EXPECT_FALSE(gui.AnyVisibleDialog());
}

TEST_F(GuiTest, AnOverlayShownAgainIsDrawnOnTopAndHearsShowAgain) {
    Gui& gui = MakeGui();
    auto* overlay = gui.Show<StatusOverlay>(GuiScreenType::Overlay);
    // Copied out before the second Show, since that call gives the entry a new and higher number.
    const int serial = gui.AllScreens().back().SerialNumber;
    EXPECT_EQ(gui.Show<StatusOverlay>(GuiScreenType::Overlay), overlay);
    EXPECT_GT(gui.AllScreens().back().SerialNumber, serial);
    // Unlike a screen that is already on top, an overlay hears Show each time it is asked for.
    EXPECT_EQ(overlay->events, (std::vector<ScreenEvent>{ScreenEvent::Show, ScreenEvent::Show}));
    EXPECT_EQ(gui.TopOverlay(), overlay);
    EXPECT_EQ(gui.AllScreens().size(), 1u);
}

TEST_F(GuiTest, TweenSwitchingLeavesTheFirstScreenAlone) {
    Gui& gui = MakeGui([](Gui& g) { g._useTweenToSwitchScreen = true; });
    auto* menu = gui.Show<MenuScreen>();
    // There is no earlier screen to switch from, so the first one gets no canvas group.
    EXPECT_EQ(menu->GetComponent<engine::CanvasGroup>(), nullptr);
    auto* shop = gui.Show<ShopScreen>();
    auto* group = shop->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // No frame has been stepped since Show, so the new screen is opaque and takes input straight
    // away.
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->interactable());
    EXPECT_TRUE(group->blocksRaycasts());
    // The hidden first screen went through the hide switch.
    auto* hidden = menu->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(hidden, nullptr);
    EXPECT_FLOAT_EQ(hidden->alpha(), 0.0f);
    EXPECT_FALSE(hidden->blocksRaycasts());
    EXPECT_FALSE(menu->gameObject()->activeSelf());
}

TEST_F(GuiTest, FailuresAreLogged) {
    Gui& gui = MakeGui();
    EXPECT_EQ(gui.Show<MenuScreen>("Nowhere"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Cannot find screen Nowhere"));
    // A failed Show leaves no entry behind that GoBack would trip over.
    EXPECT_TRUE(gui.Stack().empty());

    auto* broken = engine::GameObject::Create("BrokenBackground")->AddComponent<BrokenFader>();
    Gui& other = MakeGui([&](Gui& g) { g._popUpBackground = engine::Ref<CanvasGroupFader>(broken); });
    step().StepFrames(2);  // the faded-out background switches itself off
    // Cleared so that a match below can only come from the Show that follows.
    log().Clear();
    // The exception is caught and logged while the screens are sorted. By then the dialog exists,
    // so the caller still gets it.
    EXPECT_NE(other.Show<PopupDialog>(GuiScreenType::Dialog), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Unable to sort screens: no background"));
}

TEST_F(GuiTest, TheFocusedScreenIsDrawnLast) {
    Gui& gui = MakeGui();
    gui.Show<PopupDialog>(GuiScreenType::Dialog);
    // No menu has been shown yet, so focusing it also brings it into the list. The list is in
    // drawing order, and its last entry is drawn on top, here even over a dialog.
    gui.FocusScreen<MenuScreen>();
    EXPECT_EQ(gui.AllScreens().back().Name, "MenuScreen");
    gui.ResetFocusScreen(true);
    EXPECT_EQ(gui.AllScreens().back().Name, "PopupDialog");
}

TEST_F(GuiTest, TheCanvasesSurviveSceneLoads) {
    Gui& gui = MakeGui();
    // Objects that outlive a scene load are kept in a scene of this name, so the test checks the
    // name and need not load a scene.
    EXPECT_EQ(gui.Canvas()->gameObject()->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(gui.PopUpCanvas()->gameObject()->scene().name(), "DontDestroyOnLoad");
    // The higher sorting order is what keeps pop-ups above everything on the main canvas.
    EXPECT_EQ(gui.PopUpCanvas()->sortingOrder(), gui.Canvas()->sortingOrder() + 10);
    EXPECT_EQ(gui.Canvas()->gameObject()->name(), "CorvidLib.Canvas");
}

}  // namespace
}  // namespace fox::core::testing
