/*
 * Steps a client into its menu, then looks at audio from two sides: what the list of unbound
 * start-up entries still names, and what the global container resolves. The sound check comes last
 * because it needs the resolved service, a track added to its pool and one more frame before the
 * play log is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/MenuRun.h"
#include "app/tests/TempFolder.h"
#include "cmake/TestPaths.h"
#include "core/data/IDataProvider.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/startup/InitializationParameters.h"
#include "engine/audio/AudioPlayLog.h"
#include "services/audio/AudioPoolData.h"
#include "services/audio/AudioService.h"
#include "services/audio/AudioSnapshots.h"
#include "services/audio/AudioSourcesHolder.h"

// The client's start-up binds the global audio objects, the mixer service and the audio service, and
// a sound played through the running client's service shows in its play log.
namespace fox::app {
namespace {

using fox::app::testing::TempFolder;

TEST(AudioStartupTest, TheAudioEntriesAreBoundAndTheirServicesRunFromTheMenu) {
    TempFolder folder;
    SteppedGame::Options options = testing::MenuRunOptions(folder.path());
    SteppedGame run(options);
    ASSERT_TRUE(testing::StepIntoMenu(run));

    const std::vector<std::string> unbound = core::InitializationParameters::UnboundEntries();
    // The check works by absence: an entry is taken as bound when its text is not in the list. The
    // strings therefore have to keep the spelling the start-up uses, or a count of 0 says nothing.
    for (const char* entry :
         {"load AudioSourcesHolder from Prefabs/Audio/AudioSources", "AudioMixerService", "AudioService"})
        EXPECT_EQ(std::count(unbound.begin(), unbound.end(), entry), 0) << entry;

    auto container = core::ContainerHolder::Container();
    auto holder = container->Resolve<core::IDataProvider<services::audio::AudioSourcesHolder>>()->Data();
    ASSERT_TRUE(holder);
    EXPECT_NE(holder->AudioListener(), nullptr);
    EXPECT_EQ(holder->MusicSource().size(), 2u);
    auto service = container->Resolve<services::audio::AudioService>();
    ASSERT_TRUE(service);
    ASSERT_NE(service->AudioMixerService()->Mixer(), nullptr);
    EXPECT_EQ(service->AudioMixerService()->Mixer()->currentSnapshot(),
              services::audio::AudioSnapshots::Default);
    EXPECT_NE(service->GlobalAudioPool()->GetTrack("AudioError", true), nullptr);

    // PlaySound2D is given the name that was just put into the pool, so the two strings must stay
    // the same.
    service->AudioPool()->AddTracks(services::audio::AudioPoolData("ui_click", 1, true));
    ASSERT_NE(service->PlaySound2D("ui_click"), nullptr);
    run.Frame();
    const auto plays = engine::AudioPlayLog::Of(run.game().engine()).Entries();
    ASSERT_FALSE(plays.empty());
    // Just the last entry is compared, so sounds logged earlier in the start-up do not disturb the
    // check.
    EXPECT_EQ(plays.back().clip, "ui_click");
    EXPECT_EQ(plays.back().group, "SFX");
}

}  // namespace
}  // namespace fox::app
