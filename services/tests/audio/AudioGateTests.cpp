/*
 * Steps a simulated clock and asks an AudioGateSystem whether events pass, so the throttling is
 * checked without real waiting. The fixture sets the gates up and runs one frame before each test,
 * and a helper plays a list of event times against the clock and hands back those that got
 * through.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "services/audio/AudioGateSystem.h"
#include "services/tests/audio/AudioTestSupport.h"

namespace fox::services::audio {
namespace {

class AudioGateTest : public testing::AudioTest {
protected:
    AudioGateTest() {
        gates.Setup();
        step().Step();
    }
    // Which of the events, at these seconds from now, pass the gate.
    std::vector<double> Passed(const char* soundId, const char* gateId, const std::vector<double>& at) {
        std::vector<double> passed;
        const double start = engine().time().time();
        for (double t : at) {
            // Frames shorter than the engine's longest delta, so game time keeps up with the clock.
            for (double wait = start + t - engine().time().time(); wait > 1e-9;
                 wait = start + t - engine().time().time())
                step().Step(std::min(wait, 0.1));
            // A blocked event leaves no mark in the result, so a test compares the returned times
            // with the full list it sent.
            if (gates.PassThrow(soundId, gateId)) passed.push_back(t);
        }
        return passed;
    }
    AudioGateSystem gates;
};

TEST_F(AudioGateTest, AGatePassesOncePerCropTimeMeasuredFromTheLastPass) {
    // 0.7 comes only 0.1 s after the pass at 0.6 and is blocked, though 0.7 s have gone by since
    // the first pass. 1.2 is 0.6 s after that pass and gets through.
    EXPECT_EQ(Passed("Half", "shots", {0.0, 0.3, 0.6, 0.7, 1.2}), (std::vector<double>{0.0, 0.6, 1.2}));
}

TEST_F(AudioGateTest, ACropOfZeroPassesOncePerFrame) {
    EXPECT_TRUE(gates.PassThrow("Zero", "z"));
    EXPECT_FALSE(gates.PassThrow("Zero", "z"));
    step().Step();
    EXPECT_TRUE(gates.PassThrow("Zero", "z"));
}

TEST_F(AudioGateTest, GatesOfOneSoundIdThrottleApartAndKeepTheirFirstSettings) {
    EXPECT_TRUE(gates.PassThrow("Half", "a"));
    EXPECT_TRUE(gates.PassThrow("Half", "b"));
    EXPECT_FALSE(gates.PassThrow("Half", "a"));
    EXPECT_FALSE(gates.PassThrow("Zero", "b"));  // "b" was made from "Half"
}

TEST_F(AudioGateTest, ASoundIdWithoutSettingsPassesEveryEventAndWarnsOnce) {
    EXPECT_TRUE(gates.PassThrow("Unlisted", "u1"));
    EXPECT_TRUE(gates.PassThrow("Unlisted", "u1"));
    EXPECT_TRUE(gates.PassThrow("Unlisted", "u2"));
    // Three events over two gates share one warning, so it is counted by sound id and not by gate.
    EXPECT_EQ(log().Count(engine::LogType::Warning), 1u);
    AudioGateSystem unset;
    EXPECT_THROW(unset.PassThrow("Half", "x"), std::logic_error);
}

}  // namespace
}  // namespace fox::services::audio
