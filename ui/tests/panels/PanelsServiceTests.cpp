/*
 * Tests the service that maps UI states to sets of panels, keeps a stack for going back and a
 * short history, and runs callbacks on entry and exit. The fixture builds a canvas with four
 * panels, and Load registers the canvas provider and then loads the service. A switch compares
 * panels by exact class, leaves ignored ones alone and updates shared elements from the panels
 * that own them. The last tests cover a second, global service on the same canvas and how a single
 * panel shows and hides itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/contexts/MatchMakingContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/signals/SignalBus.h"
#include "core/ui/PanelsContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/building/SharedElements.h"
#include "ui/panels/DefaultPanelAnimationView.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/PanelTypes.h"
#include "ui/panels/RequestUIStateHistorySignal.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/panels/SharedPanel.h"
#include "ui/panels/UiPanelsService.h"
#include "ui/tests/UiTest.h"

namespace fox::ui::testing {
namespace {

using engine::GameObject;

// Messages of every level go into one list, so tests compare the text and its order but cannot
// tell an error from a plain line.
class PanelLines : public rt::Object, public core::ILogger {
    FOX_INLINE_CLASS(PanelLines, "Tests.PanelsLines", rt::Object, core::ILogger)
public:
    void Log(std::string_view message) override { lines.emplace_back(message); }
    void LogError(std::string_view message) override { lines.emplace_back(message); }
    void LogWarning(std::string_view message) override { lines.emplace_back(message); }
    std::vector<std::string> lines;
};

// Counts its shows and hides.
class PanelA : public core::Panel {
    FOX_INLINE_CLASS(PanelA, "Tests.PanelA", core::Panel)
public:
    void CanvasEnabled(bool val, bool change) override {
        // Counted before the base call, so a request is recorded even if it changes nothing.
        ++calls;
        core::Panel::CanvasEnabled(val, change);
    }
    int calls = 0;
};
// Derives from PanelA so that a test can tell a match on the exact class from one that accepts
// subclasses.
class PanelB final : public PanelA {
    FOX_INLINE_CLASS(PanelB, "Tests.PanelB", PanelA)
};
class IgnoredPanel final : public core::Panel {
    FOX_INLINE_CLASS(IgnoredPanel, "Tests.IgnoredPanel", core::Panel)
};

// Only AState derives from this, which separates queries that accept a base class from callbacks
// that do not.
class BaseState : public UIState {
    FOX_INLINE_CLASS(BaseState, "Tests.BaseState", UIState)
protected:
    using UIState::UIState;
};
class AState final : public BaseState {
    FOX_INLINE_CLASS(AState, "Tests.AState", BaseState)
public:
    // IgnoredPanel is listed although the service ignores it, to show that the ignore list wins
    // over the state.
    AState() : BaseState(PanelTypes<PanelA, IgnoredPanel>()) {}
};
class BState final : public UIState {
    FOX_INLINE_CLASS(BState, "Tests.BState", UIState)
public:
    BState() : UIState(PanelTypes<PanelB, SharedPanel>()) {}
};
class CState final : public UIState {
    FOX_INLINE_CLASS(CState, "Tests.CState", UIState)
public:
    CState() : UIState(PanelTypes<SharedPanel>()) {}
};
class DState final : public UIState {
    FOX_INLINE_CLASS(DState, "Tests.DState", UIState)
public:
    // An empty list means that no panel belongs to this state.
    DState() : UIState({}) {}
};
class LiveState final : public UIState {
    FOX_INLINE_CLASS(LiveState, "Tests.LiveState", UIState)
public:
    LiveState() : UIState(PanelTypes<PanelA, PanelB>()) {}
};

class TestPanelsService final : public UiPanelsService<core::MatchMakingContext> {
    FOX_INLINE_CLASS(TestPanelsService, "Tests.TestPanelsService", UiPanelsService<core::MatchMakingContext>)
public:
    // Lets the service switch the panels' objects as well as their visibility, which the
    // activeSelf checks rely on.
    bool NeedToChangeSceneObjectActivity() const override { return true; }
    std::vector<const rt::Type*> IgnoreAll() const override { return PanelTypes<IgnoredPanel>(); }
    std::vector<std::shared_ptr<UIState>> States() const override { return states; }
    // One instance of each state the tests switch this service to; SetStateGeneric names the class
    // only.
    std::vector<std::shared_ptr<UIState>> states{std::make_shared<AState>(), std::make_shared<BState>(),
                                                 std::make_shared<CState>(), std::make_shared<DState>(),
                                                 std::make_shared<LiveState>()};
};

class PanelsServiceTest : public UiTest {
protected:
    // Bus, logger and context must be registered before Load creates the service. The panels
    // already exist by now, since member initialisers run before this body.
    PanelsServiceTest() {
        container().RegisterInstance(bus);
        container().RegisterInstance<core::ILogger>(logger);
        container().RegisterInstance(context);
    }
    ~PanelsServiceTest() override { context->UnloadService(); }

    template <class T>
    T* Add(const std::string& name) {
        T* panel = GameObject::Create(name, canvas->transform())->template AddComponent<T>();
        // A panel has to join the canvas list as well as the hierarchy, because Load hands the
        // service that canvas.
        canvas->AddView(panel);
        return panel;
    }

    // A shared element in the shared panel, shown with panels A and B.
    core::View* AddSharedElement(const std::string& name, bool withCanvasView = true) {
        GameObject* element = GameObject::Create(name, shared->transform());
        element->AddComponent<engine::CanvasGroup>();
        core::View* view = withCanvasView
                               ? static_cast<core::View*>(element->AddComponent<SharedElementCanvasView>())
                               : element->AddComponent<core::View>();
        // Only the canvas form has something to validate; a plain view is left as it is.
        if (auto* canvasView = dynamic_cast<SharedElementCanvasView*>(view)) canvasView->OnValidate();
        // Each owner gets a record of its own pointing to the same element, so the element belongs
        // to both A and B.
        for (core::Panel* owner : {static_cast<core::Panel*>(a), static_cast<core::Panel*>(b)}) {
            auto* record = shared->gameObject()->AddComponent<SharedDataView>();
            record->Data = {engine::Ref<core::View>(view), engine::Ref<core::Panel>(owner)};
            shared->SharedViews.emplace_back(record);
        }
        return view;
    }

    void Load(bool withShared = true) {
        if (!withShared) {
            // The shared panel is the first entry because its member is initialised before the
            // other panels. Reordering those members would erase the wrong one.
            canvas->Views.erase(canvas->Views.begin());
            shared = nullptr;
        }
        // The empty first argument makes a shared pointer that points at the canvas without owning
        // it, so releasing the provider does not delete an engine object.
        container().RegisterInstance<core::IDataProvider<core::PanelsContainer>>(
            std::shared_ptr<core::IDataProvider<core::PanelsContainer>>(std::shared_ptr<void>(), canvas));
        service =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<TestPanelsService>(container());
    }

    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<PanelLines> logger = std::make_shared<PanelLines>();
    std::shared_ptr<core::MatchMakingContext> context = std::make_shared<core::MatchMakingContext>();
    // Must stay above the panel members: their initialisers call Add, which uses this pointer.
    core::PanelsContainer* canvas = GameObject::Create("Canvas")->AddComponent<core::PanelsContainer>();
    SharedPanel* shared = Add<SharedPanel>("Shared");
    PanelA* a = Add<PanelA>("A");
    PanelB* b = Add<PanelB>("B");
    IgnoredPanel* ignored = Add<IgnoredPanel>("Ignored");
    std::shared_ptr<TestPanelsService> service;
};

TEST_F(PanelsServiceTest, AStateShowsExactlyItsClassesAndRenamesTheCanvas) {
    Load();
    // Hidden by hand first, so that it would become visible if the service wrongly followed the
    // list of AState.
    ignored->CanvasEnabled(false, true);
    service->SetStateGeneric<AState>();
    // Exact classes: PanelB derives from PanelA and stays hidden; the ignored panel is never switched.
    EXPECT_TRUE(a->IsPanelActive());
    EXPECT_FALSE(b->IsPanelActive());
    EXPECT_FALSE(shared->IsPanelActive());
    EXPECT_FALSE(ignored->IsPanelActive());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(canvas->gameObject()->name(), "Canvas in state: AState");

    // The current class again: no panel call, no push, no callback.
    int exits = 0;
    service->AddCallbackToState<AState>(CallbackType::OnExit, [&] { ++exits; });
    // The count is taken after the first switch; an unchanged count shows that the repeat did not
    // even ask the panel to show again.
    const int calls = a->calls;
    service->SetStateGeneric<AState>();
    EXPECT_EQ(a->calls, calls);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(service->IsCurrentState<AState>());
    // This query accepts a base class of the current state, unlike the callbacks.
    EXPECT_TRUE(service->IsCurrentState<BaseState>());
}

TEST_F(PanelsServiceTest, BackToPreviousSkipsEntriesOnlyWhenTheStackIsDeepEnough) {
    struct Case {
        int skipped;
        std::string current;
    };
    // With A and B on the stack, skipping 0 returns to B and skipping 1 drops B and returns to A.
    // Skipping 5 is more than the stack holds, so nothing is skipped and B comes back.
    for (const Case& c : {Case{0, "BState"}, Case{1, "AState"}, Case{5, "BState"}}) {
        SCOPED_TRACE(c.skipped);
        service = nullptr;
        if (!service) Load();
        service->SetStateGeneric<AState>();
        service->SetStateGeneric<BState>();
        service->SetStateGeneric<CState>();  // pushes A, then B
        service->BackToPrevious(c.skipped);
        EXPECT_EQ(service->CurrentState()->GetType().Name(), c.current);
        // The container is brought back to the fixture's starting point for the next round: the
        // service goes first, then its context is unloaded and replaced. The provider is removed
        // last because Load registers it again.
        container().Unregister<TestPanelsService>();
        context->UnloadService();
        context = std::make_shared<core::MatchMakingContext>();
        container().Unregister<core::MatchMakingContext>();
        container().RegisterInstance(context);
        container().Unregister<core::IDataProvider<core::PanelsContainer>>();
    }
}

TEST_F(PanelsServiceTest, BackNavigationLogsAndAnEmptyStackChangesNothing) {
    Load();
    // No state was ever set, so going back only logs and the current state stays null.
    service->BackToPrevious(0);
    EXPECT_EQ(logger->lines.back(), "There is no previous states");
    EXPECT_EQ(service->CurrentState(), nullptr);
    service->SetStateGeneric<LiveState>();
    // Leaving LiveState puts it on the stack, and that single entry is what the next call takes.
    service->SetStateGeneric<DState>();
    service->BackToPrevious(0);
    EXPECT_EQ(logger->lines.back(), "Back to previous UI State is : <b>LiveState</b>");
    EXPECT_EQ(canvas->gameObject()->name(), "Canvas in state: LiveState");
    EXPECT_TRUE(a->IsPanelActive());
    // Going back pushes nothing: the stack is empty again.
    service->BackToPrevious(0);
    EXPECT_EQ(logger->lines.back(), "There is no previous states");
}

TEST_F(PanelsServiceTest, HistoryKeepsTheLastThreeStatesLeftAndAnswersItsRequest) {
    Load();
    service->SetStateGeneric<AState>();
    service->SetStateGeneric<BState>();
    service->SetStateGeneric<CState>();
    service->SetStateGeneric<DState>();
    service->SetStateGeneric<LiveState>();
    std::string path;
    bus->FireSignal(RequestUIStateHistorySignal{[&](const History<UIState>& h) { path = h.ToString(); }});
    // Four states were left: A, B, C and D. With room for three the oldest falls out, and the
    // current LiveState is not part of the path.
    EXPECT_EQ(path, "B/C/D/");
    EXPECT_TRUE(service->IsPreviousState<DState>());

    History<UIState> menu(3);
    menu.Add(std::make_shared<MainMenuState>());
    // A null entry is skipped, so it takes up no place and adds no empty part to the text.
    menu.Add(nullptr);
    menu.Add(std::make_shared<ShopState>());
    EXPECT_EQ(menu.ToString(), "MainMenu/Shop/");
}

TEST_F(PanelsServiceTest, CallbacksMatchExactClassesAndSeeTheNextState) {
    Load();
    std::vector<std::string> seen;
    // Must never run: AState derives from BaseState, but a callback fires only for the very class
    // it was registered with.
    service->AddCallbackToState<BaseState>(CallbackType::OnEnter, [&] { seen.push_back("base"); });
    service->AddCallbackToState<AState>(CallbackType::OnExit, [&] {
        // During an exit the next state is already known while the current one is still the old,
        // so a callback can decide by where it is going.
        seen.push_back(service->IsNextState<BState>() ? "exit A into B" : "exit A");
        seen.push_back(service->IsCurrentState<AState>() ? "still A" : "not A");
    });
    service->AddCallbackToState<BState>(CallbackType::OnEnter, [&] { seen.push_back("enter B"); });
    service->SetStateGeneric<AState>();
    service->SetStateGeneric<BState>();
    EXPECT_EQ(seen, (std::vector<std::string>{"exit A into B", "still A", "enter B"}));
    // The next state is not cleared after the switch; it keeps naming the state that was just
    // entered.
    EXPECT_TRUE(service->IsNextState<BState>());
    // A state marked for the arsenal's preview is found through its interface.
    EXPECT_TRUE(std::dynamic_pointer_cast<IWeaponPreviewUpdateIgnore>(std::make_shared<ShopState>()));
}

TEST_F(PanelsServiceTest, ASharedElementShowsWhileAnyOfItsPanelsIsShown) {
    auto* element = dynamic_cast<SharedElementCanvasView*>(AddSharedElement("TopBar"));
    // An element without a canvas view cannot be shown or hidden by the service. It is reported by
    // name, and the other element is still managed.
    AddSharedElement("Plain", false);
    Load();
    service->SetStateGeneric<AState>();
    EXPECT_TRUE(element->PrevState());
    EXPECT_EQ(logger->lines.back(), "Cant get canvas view from <b>Plain</b>");
    // CState shows the shared panel but neither A nor B. The element hides, because its owners
    // count and not the panel it sits in.
    service->SetStateGeneric<CState>();
    EXPECT_FALSE(element->PrevState());
    service->SetStateGeneric<BState>();
    EXPECT_TRUE(element->PrevState());
    // Additive panels leave the shared elements as they are until the next switch.
    service->DisplayAdditive<PanelA>(nullptr, false);
    // False hides the panels of the class, here PanelB through its base PanelA. Additive display
    // accepts subclasses, where a state does not.
    EXPECT_FALSE(b->IsPanelActive());
    EXPECT_TRUE(element->PrevState());
    // The lookup accepts subclasses too, so it finds both the PanelA and the PanelB.
    EXPECT_EQ(service->GetPanels<PanelA>().size(), 2u);
    EXPECT_EQ(service->GetViews<SharedDataView>().size(), 0u);  // records sit outside the view lists
}

TEST_F(PanelsServiceTest, PanelsThatJoinAfterTheLoadBringTheirSharedElements) {
    auto* element = dynamic_cast<SharedElementCanvasView*>(AddSharedElement("TopBar"));
    // No canvas at load: nothing to look for yet, so nothing is logged.
    service =
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<TestPanelsService>(container());
    EXPECT_TRUE(logger->lines.empty());
    // The panels arrive one at a time in canvas order, the shared one first and its owners after
    // it. The element must be connected without a reload.
    for (const auto& panel : canvas->Views) service->AddPanel(panel.get());
    service->SetStateGeneric<AState>();
    EXPECT_TRUE(element->PrevState());
    service->SetStateGeneric<CState>();
    EXPECT_FALSE(element->PrevState());
    // Joining late is an ordinary case and must not leave a complaint behind.
    EXPECT_TRUE(logger->lines.empty());
}

TEST_F(PanelsServiceTest, WithoutASharedPanelElementsAreNotManaged) {
    Load(false);
    EXPECT_EQ(logger->lines, std::vector<std::string>{"Cant find SharedPanel"});
    service->SetStateGeneric<AState>();
    // The missing shared panel is reported once at load; a switch does not repeat the message.
    EXPECT_EQ(logger->lines.size(), 1u);
}

TEST_F(PanelsServiceTest, TheGlobalServiceStartsOnTheLoadingScreen) {
    auto global = std::make_shared<core::CoreContext>();
    container().RegisterInstance(global);
    // Both panels join the canvas before Load and before the global service, so they are in its
    // list from the start.
    auto* loading = Add<LoadingScreenPanel>("Loading");
    auto* blocker = Add<ScreenBlockerPanel>("Blocker");
    Load();
    auto service2 =
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<GlobalUiPanelsService>(container());
    // No state was set by the test: loading the service already puts it into this one.
    EXPECT_TRUE(service2->IsCurrentState<GameLoadingState>());
    EXPECT_TRUE(loading->IsPanelActive());
    EXPECT_FALSE(blocker->IsPanelActive());
    service2->SetStateGeneric<GlobalDefaultState>();
    EXPECT_TRUE(blocker->IsPanelActive());
    EXPECT_TRUE(shared->IsPanelActive());
    // The fixture unloads only its own context, so the test has to unload this one itself.
    global->UnloadService();
}

// A panel hands its visibility to its animation view, else its canvas group, else its object.
class PanelVisibilityTest : public UiTest {};

TEST_F(PanelVisibilityTest, EachFormOfPanelShowsAndHidesItsOwnWay) {
    auto* bare = GameObject::Create("Bare")->AddComponent<core::Panel>();
    // With neither animation view nor canvas group, the object's activity is the only way to hide.
    // It is used even though the second argument is false.
    bare->CanvasEnabled(false, false);
    EXPECT_FALSE(bare->gameObject()->activeSelf());
    bare->CanvasEnabled(true, false);
    EXPECT_TRUE(bare->gameObject()->activeSelf());
    EXPECT_TRUE(bare->IsPanelActive());

    GameObject* groupObject = GameObject::Create("Grouped");
    auto* group = groupObject->AddComponent<engine::CanvasGroup>();
    auto* raycaster =
        GameObject::Create("Child", groupObject->transform())->AddComponent<engine::GraphicRaycaster>();
    auto* grouped = groupObject->AddComponent<core::Panel>();
    // Called after the group and the child's raycaster exist, both of which the panel is expected
    // to switch.
    grouped->OnValidate();
    grouped->CanvasEnabled(false, false);
    EXPECT_TRUE(groupObject->activeSelf());  // the object stays when the caller says so
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->blocksRaycasts());
    // Hiding also disables raycasters on child objects, not just the group's own blocking.
    EXPECT_FALSE(raycaster->enabled());
    // The same hide with true as second argument now takes the object down as well.
    grouped->CanvasEnabled(false, true);
    EXPECT_FALSE(groupObject->activeSelf());
    // The panel's own flag overrides the caller: the request passes true, yet the object stays
    // inactive while alpha and raycaster are switched back on.
    grouped->_ChangeObjectActivity = false;
    grouped->CanvasEnabled(true, true);
    EXPECT_FALSE(groupObject->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(raycaster->enabled());
}

}  // namespace
}  // namespace fox::ui::testing
