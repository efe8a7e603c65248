#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/TempFolder.h"
#include "core/data/IDataProvider.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/startup/InitializationParameters.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "services/audio/AudioService.h"
#include "services/audio/AudioSnapshots.h"
#include "services/audio/AudioSourcesHolder.h"

// The music follows a player from the start-up through the menu, the search and a match back to the
// menu, each part starting on a bar of the one before while that one fades out; the mixer ends the
// match in its end snapshot.
namespace fox::app {
namespace {

namespace fs = std::filesystem;
using fox::app::testing::TempFolder;

// One frame's look at a music source.
struct MusicSample {
    double time = 0;
    std::string source;
    float volume = 0;
    bool playing = false;
};

TEST(MusicMatchTest, TheMusicSwitchesOnTheBarFromTheMenuThroughTheSearchAndTheMatchBackToTheMenu) {
    TempFolder folder;
    const fs::path content = folder.path() / "content";
    WriteContentWithMatchLength(content, 30);
    fs::create_directories(folder.path() / "data");
    SteppedGame::Options options;
    options.content = content.string();
    options.data = (folder.path() / "data").string();
    options.matches = 1;
    SteppedGame run(options);
    std::vector<engine::AudioPlayLog::Entry> music;
    engine::AudioPlayLog::Of(run.game().engine()).SetWriter([&music](const auto& e) {
        if (e.source.starts_with("Music_")) music.push_back(e);
    });

    std::vector<MusicSample> samples;
    bool inMatch = false;
    std::string lastSnapshot;
    // Once the run is over, a few seconds more: a part asked for at its end starts on the next bar.
    int after = 30 * 6;
    for (int frame = 0; frame < 30 * 400 && after > 0; ++frame) {
        if (!run.Frame()) --after;
        inMatch = inMatch || run.host();
        auto container = core::ContainerHolder::Container();
        auto provider = container
                            ? container->Resolve<core::IDataProvider<services::audio::AudioSourcesHolder>>()
                            : nullptr;
        auto holder = provider ? provider->Data() : nullptr;
        if (holder)
            for (const auto& source : holder->MusicSource())
                samples.push_back({engine::Time::unscaledTimeAsDouble(), source->gameObject()->name(),
                                   source->volume, source->isPlaying()});
        auto audio = container ? container->Resolve<services::audio::AudioService>() : nullptr;
        if (audio && audio->AudioMixerService()->Mixer())
            lastSnapshot = audio->AudioMixerService()->Mixer()->currentSnapshot();
    }
    ASSERT_TRUE(inMatch);
    ASSERT_TRUE(run.game().InMenu());

    const std::vector<std::string> unbound = core::InitializationParameters::UnboundEntries();
    for (const char* entry : {"MusicAudioService", "MusicPartsAudioService", "MatchmakingMusicChangeTask"})
        EXPECT_EQ(std::count(unbound.begin(), unbound.end(), entry), 0) << entry;

    std::vector<std::string> clips;
    std::string heard;
    for (const auto& e : music) {
        clips.push_back(e.clip);
        heard += engine::AudioPlayLog::FormatLine(e) + "\n";
    }
    SCOPED_TRACE(heard);
    ASSERT_GE(clips.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(clips.begin(), clips.begin() + 4),
              (std::vector<std::string>{"MainTheme", "Matchmaking", "MatchmakingEnd", "EndGame"}));
    // Back in the menu its theme is asked for again.
    if (clips.size() > 4) {
        EXPECT_EQ(clips[4], "MainTheme");
    }
    // The sources take turns; every part after the first starts on a bar (2 s at 120 bpm) of the one
    // before.
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_NE(music[i].source, music[i - 1].source) << clips[i];
        const double since = music[i].time - music[i - 1].time;
        const double bars = since / 2.0;
        EXPECT_NEAR(bars, std::round(bars), 1e-3) << clips[i] << " after " << since << " s";
    }
    // The old part fades over half its beat (0.25 s at 120 bpm) and stops as the new one starts.
    for (std::size_t i = 1; i < 4; ++i) {
        const double start = music[i].time;
        bool faded = false, stopped = false, loudBefore = false;
        for (const auto& s : samples) {
            if (s.source != music[i - 1].source) continue;
            if (s.time > start - 0.5 && s.time < start - 0.3) loudBefore = loudBefore || s.volume == 1.0f;
            if (s.time > start - 0.25 && s.time < start) faded = faded || (s.volume < 1.0f && s.playing);
            if (s.time > start + 0.07 && s.time < start + 0.2) stopped = stopped || !s.playing;
        }
        EXPECT_TRUE(loudBefore) << clips[i - 1];
        EXPECT_TRUE(faded) << clips[i - 1];
        EXPECT_TRUE(stopped) << clips[i - 1];
    }
    EXPECT_EQ(lastSnapshot, services::audio::AudioSnapshots::EndGame);
}

}  // namespace
}  // namespace fox::app
