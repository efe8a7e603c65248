#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/ScriptedAdvertNetwork.h"
#include "runtime/Hashes.h"
#include "runtime/Json.h"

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

// Each advert's outcome is told to the poster before the listener hears it: the token names the user,
// the placement, the outcome, a token of its own and the network's time, and the signature is the
// signer's over the token's bytes.
TEST(ScriptedAdvertNetworkTest, EachOutcomeIsToldSignedBeforeTheListenerHearsIt) {
    auto listener = std::make_shared<RecordingAdvertListener>();
    std::vector<std::string> posted;
    ScriptedAdvertNetwork network(
        [](std::span<const std::uint8_t> message) { return rt::Bytes(message.begin(), message.begin() + 4); },
        [&](const std::string& body) {
            posted.push_back(body);
            EXPECT_EQ(listener->heard.back().rfind("started", 0), 0u) << "told before it is heard";
        },
        [] { return std::int64_t{42}; });
    network.Initialize("game", false, listener);
    network.SetUserId("player-1");
    network.ScriptOutcome(ShowResult::Skipped);
    for (int i = 0; i < 2; ++i) {
        network.Show("rewardedVideo");
        network.Advance(0);
    }
    ASSERT_EQ(posted.size(), 2u);
    std::vector<std::string> tokens;
    for (const std::string& body : posted) {
        const auto json = nlohmann::json::parse(body);
        const std::string token = json.at("token").get<std::string>();
        EXPECT_EQ(json.at("signature").get<std::string>(),
                  rt::Base64Encode(std::string_view(token).substr(0, 4)));
        const auto fields = nlohmann::json::parse(token);
        EXPECT_EQ(fields.at("playerId"), "player-1");
        EXPECT_EQ(fields.at("placement"), "rewardedVideo");
        EXPECT_EQ(fields.at("time"), 42);
        tokens.push_back(fields.at("outcome").get<std::string>() + " " +
                         fields.at("tokenId").get<std::string>());
    }
    EXPECT_EQ(tokens[0].substr(0, 8), "Skipped ");
    EXPECT_EQ(tokens[1].substr(0, 9), "Finished ");
    EXPECT_NE(tokens[0].substr(8), tokens[1].substr(9)) << "a token of its own for each advert";
    EXPECT_EQ(network.LastPosted(), posted.back());
}

}  // namespace
}  // namespace fox::platform::ads
