/*
 * Exercises the audio and icon registries: an id leads through the metas to a library, and from
 * there to a variant of the asked type or size, with a fallback where that variant is absent. Both
 * registries are process-wide singletons, so the fixture resets them around each test. The
 * captured engine log is checked as well, since some misses must be silent and others must report
 * an error.
 */
#include <gtest/gtest.h>

#include "core/libraries/AudioLibraries.h"
#include "core/libraries/IconLibraries.h"
#include "core/tests/CoreEngineTest.h"
#include "runtime/Nullable.h"

namespace fox::core::testing {
namespace {

// The registries live for the process: each test reads the fixtures' metas afresh.
class LibrariesTest : public CoreEngineTest {
protected:
    LibrariesTest() {
        AudioLibraries::ResetInstance();
        IconLibraries::ResetInstance();
    }
    // Runs before the CoreEngineTest destructor, so the singletons are dropped while the base
    // fixture still stands, and the next test can't meet libraries loaded here.
    ~LibrariesTest() override {
        AudioLibraries::ResetInstance();
        IconLibraries::ResetInstance();
    }
};

// Has just the SoundsName field, which is all that the lookup by definition needs; the default
// value is null.
struct NameDef {
    rt::Nullable<std::string> SoundsName;
};

TEST_F(LibrariesTest, LooksUpByIdThroughTheFirstMetaAndTheLastContainer) {
    AudioLibraries& audio = AudioLibraries::Instance();
    ASSERT_EQ(audio.LibraryMetas().size(), 3u);
    // The first meta that lists the id decides, which makes this LibA. Inside that library the id
    // occurs twice, and there the later container wins, giving "a/shared2".
    AudioLibrary* a = audio.LoadLibraryBy("shared");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "LibA");
    EXPECT_EQ(audio.LoadLibrary("LibA"), a);
    EXPECT_EQ(audio.GetAudio("shared", AudioTrackType::Stereo), "a/shared2");
    EXPECT_EQ(audio.GetAudio("b_only", AudioTrackType::Stereo), "b/only");
    // Ids are kept as listed, with the duplicate, and not reduced to a set.
    EXPECT_EQ(a->GetMeta().Ids,
              (std::vector<std::string>{"shared", "shared", "mono_only", "stereo_only", "empty_mono"}));
}

TEST_F(LibrariesTest, AudioFallsBackToTheFirstStereoVariant) {
    AudioLibraries& audio = AudioLibraries::Instance();
    struct Case {
        const char* id;
        AudioTrackType type;
        const char* expected;
    };
    // The fallback goes one way: a missing or empty mono variant is replaced by stereo, but a
    // missing stereo variant yields an empty text and never the mono one.
    for (const Case& c :
         {Case{"stereo_only", AudioTrackType::Mono, "a/stereo"},
          Case{"mono_only", AudioTrackType::Stereo, ""}, Case{"mono_only", AudioTrackType::Mono, "a/mono"},
          Case{"empty_mono", AudioTrackType::Mono, "a/fallback"}}) {
        EXPECT_EQ(audio.GetAudio(c.id, c.type), c.expected) << c.id;
    }
    // A missing variant of a known id is no error; only the unknown id below gets logged.
    EXPECT_EQ(log().Count(engine::LogType::Error), 0u);
    EXPECT_EQ(audio.GetAudio("unknown", AudioTrackType::Mono), "");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Meta was not found"));
}

TEST_F(LibrariesTest, AFailedLoadIsKeptAndNotRetried) {
    AudioLibraries& audio = AudioLibraries::Instance();
    // The id is known, but its library "Missing" can't be loaded. The null result still counts as
    // loaded, so callers must check the pointer and not rely on IsLoaded.
    EXPECT_EQ(audio.LoadLibraryBy("ghost"), nullptr);
    EXPECT_TRUE(audio.IsLoaded("Missing"));
    EXPECT_EQ(audio.LoadLibrary("Missing"), nullptr);
}

TEST_F(LibrariesTest, ItemSoundLibraryByItsSoundsNameSilently) {
    AudioLibraries& audio = AudioLibraries::Instance();
    EXPECT_EQ(audio.LoadLibraryBy(NameDef{std::string("LibB")})->name(), "LibB");
    // Neither an unknown name nor a null one is logged, unlike the lookup by id.
    EXPECT_EQ(audio.LoadLibraryBy(NameDef{std::string("Nothing")}), nullptr);
    EXPECT_EQ(audio.LoadLibraryBy(NameDef{}), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0u);
}

TEST_F(LibrariesTest, IconsFallBackToTheDefaultSizeWithErrors) {
    IconLibraries& icons = IconLibraries::Instance();
    EXPECT_EQ(icons.GetIcon("both", IconSizeType::Item), "i/both_item");
    EXPECT_EQ(log().Count(engine::LogType::Error), 0u);

    EXPECT_EQ(icons.GetIcon("def_only", IconSizeType::Item), "i/def");
    EXPECT_EQ(log().Lines(engine::LogType::Error),
              (std::vector<std::string>{"Can't find icon def_only, with size Item. Loading default size"}));
    // Lines returns everything logged so far, so the first message must go before the next exact
    // comparison.
    log().Clear();

    // Asking for the default size doesn't skip the fallback: the first miss is logged, the default
    // is tried again, and the second miss adds its own line.
    EXPECT_EQ(icons.GetIcon("item_only", IconSizeType::Default), "");
    EXPECT_EQ(log().Lines(engine::LogType::Error),
              (std::vector<std::string>{"Can't find icon item_only, with size Default. Loading default size",
                                        "Can't find default icon with id item_only"}));
}

}  // namespace
}  // namespace fox::core::testing
