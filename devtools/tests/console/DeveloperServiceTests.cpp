/*
 * Checks that developer flags are kept as bits of a stored preference word, and that the lowest
 * bit locks analytics. The fixture deletes the stored word, then each fixture test builds a
 * service through the container, drives it by direct calls or by bus signals, and reads the
 * outcome from the preferences, the log or the printed console lines. The service has to be built
 * up and loaded before it can answer, which Load does in that order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/common/signals/DevConsoleSignals.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "devtools/console/DevConsoleSignals.h"
#include "devtools/console/DeveloperService.h"
#include "devtools/test-scenes/BoolSwitcher.h"
#include "engine/settings/PlayerPrefs.h"
#include "menu/purchases/PurchaseSignals.h"

namespace fox::devtools {
namespace flag_tests {

class DeveloperFlagsTest : public core::testing::CoreEngineTest {
protected:
    DeveloperFlagsTest() {
        // The stored word outlives a single test. The restart test ends with 1 in it, which would
        // make a later test start with analytics locked.
        engine::PlayerPrefs::Current().DeleteKey("debugKeys_0");
        container().RegisterInstance(bus_);
        links_ += bus_->SubscribeScoped<battle::PrintDevConsoleSignal>(
            [this](const std::shared_ptr<battle::PrintDevConsoleSignal>& s) { printed_.push_back(s->Data); },
            this);
    }
    // Each call makes a new service over the same stored word, so a second call in one test stands
    // for a restart.
    std::shared_ptr<DeveloperService> Load() {
        auto service = std::make_shared<DeveloperService>();
        container().BuildUp(service);
        service->LoadService();
        return service;
    }
    // Clears the list first, so that only the reply to this query is left to compare. A loaded
    // service has to be on the bus, or the list stays empty.
    void State() {
        printed_.clear();
        bus_->FireSignal(std::make_shared<AnalyticsStateDevSignal>());
    }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::vector<std::string> printed_;
    // Declared after printed_, so it is destroyed first and the handler cannot write to a dead
    // list.
    rt::ScopedSubscriptions links_;
};

TEST(DeveloperFlagPositions, ThirtyFlagsShareAWord) {
    EXPECT_EQ(KeyPos::Of(0).Group, 0);
    EXPECT_EQ(KeyPos::Of(0).Mask, 1);
    EXPECT_EQ(KeyPos::Of(1).Mask, 2);
    EXPECT_EQ(KeyPos::Of(29).Mask, 1 << 29);
    // 31 = 1 * 30 + 1, so flag 31 is bit 1 of group 1 and its mask is 1 << 1 = 2.
    EXPECT_EQ(KeyPos::Of(31).Group, 1);
    EXPECT_EQ(KeyPos::Of(31).Mask, 2);
}

TEST_F(DeveloperFlagsTest, FlagsAreBitsOfTheStoredWordAndSurviveARestart) {
    auto service = Load();
    ASSERT_EQ(service->FlagsData().size(), 1u);
    EXPECT_FALSE(service->LockAnalytics());
    service->SetFlag(DeveloperFlags::Debug_Panel, true);
    EXPECT_EQ(engine::PlayerPrefs::Current().GetInt("debugKeys_0"), 2);
    // Clearing a clear bit must not flip it: a toggle would turn 2 into 3 here.
    service->SetFlag(DeveloperFlags::Analytics_Lock, false);  // false stays false
    EXPECT_EQ(engine::PlayerPrefs::Current().GetInt("debugKeys_0"), 2);
    EXPECT_FALSE(service->LockAnalytics());
    service->SetFlag(DeveloperFlags::Analytics_Lock, true);
    EXPECT_EQ(engine::PlayerPrefs::Current().GetInt("debugKeys_0"), 3);

    auto next = Load();
    EXPECT_TRUE(next->LockAnalytics());
    EXPECT_TRUE(next->CheckFlag(DeveloperFlags::Debug_Panel));
    next->SetFlag(DeveloperFlags::Debug_Panel, false);
    EXPECT_EQ(engine::PlayerPrefs::Current().GetInt("debugKeys_0"), 1);
}

TEST_F(DeveloperFlagsTest, ATestPurchaseLocksAnalytics) {
    auto service = Load();
    bus_->FireSignal(menu::purchases::TestPurchaseCompleteSignal{});
    EXPECT_TRUE(log().Contains("disable analytics on test purchase"));
    State();
    EXPECT_EQ(printed_, std::vector<std::string>{"LockAnalytic: True"});
}

TEST_F(DeveloperFlagsTest, AnalOnUnlocksAndAnyOtherWordLocks) {
    auto service = Load();
    struct Row {
        const char* word;
        bool locked;
        bool hint;
    };
    // "on" stands before "maybe" so that the lock seen there comes from that word and is not left
    // over from "off".
    for (const Row& row : {Row{"off", true, false}, Row{"on", false, false}, Row{"maybe", true, true},
                           Row{"on", false, false}, Row{"", true, true}}) {
        SCOPED_TRACE(row.word);
        printed_.clear();
        bus_->FireSignal(std::make_shared<AnalyticsActivitySignal>(row.word));
        EXPECT_EQ(service->LockAnalytics(), row.locked);
        EXPECT_EQ(printed_, row.hint ? std::vector<std::string>{std::string(BoolSwitcher::kHint)}
                                     : std::vector<std::string>{});
        State();
        EXPECT_EQ(printed_,
                  std::vector<std::string>{row.locked ? "LockAnalytic: True" : "LockAnalytic: False"});
    }
}

}  // namespace flag_tests
}  // namespace fox::devtools
