/*
 * Drives the loading screen service through signals and checks it against a fake view that records
 * each call as text. Scene loads and check signals add to a record of what has been reported, and
 * the screen hides once the record is complete for the menu. Show and force-close signals start
 * that record over. The fixture registers the bus and the view before it creates the service, and
 * counts the hide and finished signals that come back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/scenes/AccountInfoServiceLoaded.h"
#include "core/scenes/ForceCloseLoadingScreen.h"
#include "core/scenes/LoadedSceneSignal.h"
#include "core/scenes/LoadingFinishedSignal.h"
#include "core/scenes/LoadingScreenHideSignal.h"
#include "core/scenes/LoadingScreenService.h"
#include "core/scenes/PlayerIDContainerClickedSignal.h"
#include "core/scenes/ShowLoadingScreenSignal.h"
#include "core/tests/CoreEngineTest.h"

namespace fox::core::testing {
namespace {

using EventType = LoadingScreenCheckSignal::EventType;

class FakeLoadingScreenView : public rt::Object, public ILoadingScreenView {
    FOX_INLINE_CLASS(FakeLoadingScreenView, "Test.Scenes.FakeLoadingScreenView", rt::Object,
                     ILoadingScreenView)
public:
    void Show(const std::string& version) override { calls.push_back("show " + version); }
    void Hide() override { calls.push_back("hide"); }
    void ShowPlayerId(const std::string& id, float fade) override {
        // The fade is written as whole hundredths, so 0.21 becomes "21" and the comparison does
        // not depend on how a float is printed.
        calls.push_back("id " + id + " " + std::to_string(std::lround(fade * 100)));
    }
    void CopyToClipboard(const std::string& text) override { calls.push_back("copy " + text); }
    std::vector<std::string> calls;
};

class LoadingScreenTest : public CoreEngineTest {
protected:
    // The bus and view must be in the container before the service is built, since it works with
    // both. The counters subscribe first too, so signals sent during its loading are not missed.
    LoadingScreenTest() {
        container().RegisterInstance<SignalBus>(bus_);
        container().RegisterInstance<ILoadingScreenView>(view_);
        links_ += bus_->SubscribeScoped<LoadingScreenHideSignal>(
            [this](const LoadingScreenHideSignal&) { ++hides_; }, this);
        links_ += bus_->SubscribeScoped<LoadingFinishedSignal>(
            [this](const LoadingFinishedSignal&) { ++finished_; }, this);
        screen_ =
            ServiceInitializationExtensions::RegisterAndLoadNewService<LoadingScreenService>(container());
        // Calls made while the service was starting are dropped, so each test compares only the
        // calls it caused itself.
        view_->calls.clear();
    }

    void Check(EventType type) { bus_->FireSignal(LoadingScreenCheckSignal{type}); }
    void Loaded(SceneType type) { bus_->FireSignal(LoadedSceneSignal{type}); }

    std::shared_ptr<SignalBus> bus_ = std::make_shared<SignalBus>();
    std::shared_ptr<FakeLoadingScreenView> view_ = std::make_shared<FakeLoadingScreenView>();
    std::shared_ptr<LoadingScreenService> screen_;
    int hides_ = 0;
    int finished_ = 0;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

TEST_F(LoadingScreenTest, MenuHidesOnceItsWeaponHasReportedIn) {
    EXPECT_TRUE(screen_->IsShown());
    Loaded(SceneType::Menu);
    // The finished signal comes with the scene's load, independently of the screen, which is still
    // waiting for the weapon.
    EXPECT_EQ(finished_, 1);
    EXPECT_TRUE(screen_->IsShown());
    Check(EventType::MenuLoaded);  // already counted by the menu's load
    EXPECT_EQ(screen_->Events().size(), 3u);
    Check(EventType::WeaponLoaded);
    EXPECT_FALSE(screen_->IsShown());
    EXPECT_EQ(hides_, 1);
    EXPECT_EQ(view_->calls, (std::vector<std::string>{"hide"}));
    // Hiding leaves the record in place, so these repeated reports add nothing and cannot hide the
    // screen a second time. The finished signal is still sent for the second load, hence its count
    // of 2.
    Check(EventType::WeaponLoaded);
    Loaded(SceneType::Menu);
    EXPECT_EQ(hides_, 1) << "nothing new was recorded";
    EXPECT_EQ(finished_, 2);
}

TEST_F(LoadingScreenTest, EveryKindCountsOnce) {
    // An early camera report must neither hide the menu's screen before the weapon nor keep it up.
    Check(EventType::CameraSet);
    Check(EventType::CameraSet);
    Loaded(SceneType::Menu);
    EXPECT_EQ(hides_, 0);
    Check(EventType::WeaponLoaded);
    EXPECT_EQ(hides_, 1);
    // A battle scene's load records nothing.
    bus_->FireSignal(ShowLoadingScreenSignal{});
    Loaded(SceneType::Lab);
    EXPECT_TRUE(screen_->Events().empty());
}

TEST_F(LoadingScreenTest, ForceCloseHidesWhateverWasRecorded) {
    // One report alone does not hide the screen; it only gives the force close something to
    // discard.
    Check(EventType::UnitLoaded);
    bus_->FireSignal(ForceCloseLoadingScreen{});
    EXPECT_FALSE(screen_->IsShown());
    EXPECT_EQ(hides_, 1);
    EXPECT_TRUE(screen_->Events().empty());
    bus_->FireSignal(ShowLoadingScreenSignal{});
    EXPECT_TRUE(screen_->IsShown());
    ASSERT_EQ(view_->calls.size(), 2u);
    // Only the prefix is compared, because the text after it is the version. Entry 0 is the hide
    // from the force close.
    EXPECT_EQ(view_->calls[1].rfind("show ", 0), 0u);
}

TEST_F(LoadingScreenTest, ShowsAndCopiesThePlayerId) {
    // The account signal must come first: it supplies the id that the click then copies.
    bus_->FireSignal(AccountInfoServiceLoaded{"P-1234"});
    bus_->FireSignal(PlayerIDContainerClickedSignal{});
    EXPECT_EQ(screen_->PlayerID(), "P-1234");
    EXPECT_EQ(view_->calls, (std::vector<std::string>{"id P-1234 21", "copy P-1234"}));
}

}  // namespace
}  // namespace fox::core::testing
