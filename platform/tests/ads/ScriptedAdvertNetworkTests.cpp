#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/ScriptedAdvertNetwork.h"

namespace fox::platform::ads {
namespace {

class RecordingAdvertListener final : public IAdvertListener {
public:
    void OnAdReady(const std::string& placement) override { heard.push_back("ready " + placement); }
    void OnAdError(const std::string&) override { heard.push_back("error"); }
    void OnAdStarted(const std::string& placement) override { heard.push_back("started " + placement); }
    void OnAdFinished(const std::string& placement, ShowResult result) override {
        heard.push_back(placement + " " + NameOf(result));
    }
    std::vector<std::string> heard;
};

// An advert ends with the scripted outcome once its delay has passed, Finished when none is scripted;
// a second one cannot start while one runs, nor one when the network is not ready.
TEST(ScriptedAdvertNetworkTest, AnAdvertEndsWithItsScriptedOutcomeAfterItsDelay) {
    ScriptedAdvertNetwork network;
    auto listener = std::make_shared<RecordingAdvertListener>();
    network.Initialize("game", false, listener);
    network.ScriptOutcome(ShowResult::Skipped, 2);
    ASSERT_TRUE(network.IsReady("p"));
    network.Show("p");
    EXPECT_FALSE(network.IsReady("p"));
    network.Show("p");
    network.Advance(1.5);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"started p", "error"}));
    network.Advance(0.5);
    network.Show("p");
    EXPECT_TRUE(network.Showing()) << "not even an undelayed outcome comes within Show";
    network.Advance(0);
    network.SetReady(false);
    network.Show("p");
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"started p", "error", "p Skipped", "started p",
                                                         "p Finished", "error"}));
    EXPECT_EQ(network.Shown(), 2);
}

// The network holds its listener weakly: one that is gone hears nothing.
TEST(ScriptedAdvertNetworkTest, AGoneListenerHearsNothing) {
    ScriptedAdvertNetwork network;
    auto listener = std::make_shared<RecordingAdvertListener>();
    network.Initialize("game", false, listener);
    network.ScriptOutcome(ShowResult::Finished, 1);
    network.Show("p");
    listener.reset();
    network.Advance(1);
    EXPECT_FALSE(network.Showing());
}

}  // namespace
}  // namespace fox::platform::ads
