/*
 * Exercises a queue of pop-up notices in which one screen is visible at a time and later ones wait
 * inactive until a Close lets the next one through. The fixture registers a prefab for two of the
 * three view classes, puts a Gui into the container and then creates the NotificationGui that the
 * tests call. Show and Close take effect within the call, so no test steps a frame. The shared
 * background is judged by the alpha it is heading for.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/di/EngineObjectPtr.h"
#include "core/ui/CanvasGroupFader.h"
#include "core/ui/View.h"
#include "engine/resources/ResourceStore.h"
#include "ui/notifications/NotificationGui.h"
#include "ui/tests/UiTest.h"

namespace fox::ui::testing {
namespace {

class RewardNotice final : public core::View {
    FOX_INLINE_CLASS(RewardNotice, "RewardNotice", core::View)
};
class LeagueNotice final : public core::View {
    FOX_INLINE_CLASS(LeagueNotice, "LeagueNotice", core::View)
};
class UnknownNotice final : public core::View {
    FOX_INLINE_CLASS(UnknownNotice, "UnknownNotice", core::View)
};

class NotificationGuiTest : public UiTest {
protected:
    NotificationGuiTest() {
        // UnknownNotice is left out of this list on purpose: without a prefab under "Screens/"
        // plus its class name, Show has nothing to build.
        for (const char* name : {"RewardNotice", "LeagueNotice"}) {
            // The std::string copy lives in the callback and makes the later comparison with
            // "RewardNotice" one of text, not of pointers.
            const std::string type = name;
            engine().resources().RegisterPrefab(std::string("Screens/") + name,
                                                [type](engine::GameObject& root) {
                                                    if (type == "RewardNotice") {
                                                        root.AddComponent<RewardNotice>();
                                                    } else {
                                                        root.AddComponent<LeagueNotice>();
                                                    }
                                                });
        }
        // The Gui is in the container before the NotificationGui component exists, so it can be
        // resolved from that component's first moment.
        gui = engine::GameObject::Create("Gui")->AddComponent<core::Gui>();
        container().RegisterInstance<core::Gui>(core::ShareEngineObject(gui));
        notifications = engine::GameObject::Create("Notifications")->AddComponent<NotificationGui>();
    }

    // Reads the target of the fade and not its current alpha, which would need frames to move.
    bool BackgroundTarget() const { return gui->PopUpBackgroundInstance()->_targetAlpha > 0.5f; }

    core::Gui* gui = nullptr;
    NotificationGui* notifications = nullptr;
};

TEST_F(NotificationGuiTest, OneOfAClassWaitsForTheOtherAndTheLastCloseFadesTheBackground) {
    RewardNotice* first = notifications->Show<RewardNotice>();
    RewardNotice* second = notifications->Show<RewardNotice>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());
    // A waiting notice is already built under the pop-up canvas; only its active flag holds it
    // back.
    EXPECT_EQ(second->transform()->parent(), gui->PopUpCanvas()->transform());
    EXPECT_EQ(second->gameObject()->name(), "RewardNotice");
    EXPECT_TRUE(BackgroundTarget());

    notifications->Close(first);
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_EQ(notifications->ActiveScreen(), second->gameObject());
    notifications->Close(second);
    // Closing the last notice of a class removes the queue itself, not just its entry.
    EXPECT_FALSE(notifications->HasQueue(rt::TypeOf<RewardNotice>()));
    EXPECT_FALSE(BackgroundTarget());
    // Sibling index 0 draws the background behind its siblings.
    EXPECT_EQ(gui->PopUpBackgroundInstance()->transform()->GetSiblingIndex(), 0);
}

TEST_F(NotificationGuiTest, AnotherClassWaitsForTheVisibleOne) {
    RewardNotice* reward = notifications->Show<RewardNotice>();
    LeagueNotice* league = notifications->Show<LeagueNotice>();
    EXPECT_FALSE(league->gameObject()->activeSelf());
    notifications->Close(reward);
    EXPECT_TRUE(league->gameObject()->activeSelf());
    // The background stays lit because a notice of another class took over.
    EXPECT_TRUE(BackgroundTarget());
}

TEST_F(NotificationGuiTest, QueuedGivesTheWaitingOnesThenTheVisibleOne) {
    // A class that was never shown gives an empty list, not an error.
    EXPECT_TRUE(notifications->GetQueued<RewardNotice>().empty());
    RewardNotice* visible = notifications->Show<RewardNotice>();
    RewardNotice* a = notifications->Show<RewardNotice>();
    RewardNotice* b = notifications->Show<RewardNotice>();
    // The visible notice comes last although it was shown first; the waiting ones keep their order
    // of arrival.
    EXPECT_EQ(notifications->GetQueued<RewardNotice>(), (std::vector<RewardNotice*>{a, b, visible}));
}

TEST_F(NotificationGuiTest, AClassWithoutATemplateShowsNothing) {
    EXPECT_EQ(notifications->Show<UnknownNotice>(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Cannot find screen UnknownNotice"));
    // A failed Show must leave no empty queue behind.
    EXPECT_FALSE(notifications->HasQueue(rt::TypeOf<UnknownNotice>()));
}

}  // namespace
}  // namespace fox::ui::testing
