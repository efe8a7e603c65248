/*
 * Covers three separate helpers: config singletons loaded from resources, a caching layer over
 * PlayerPrefs, and the conversion between identifiers and their short text form. The config types
 * count and derive values in Initialize, so the test can see when it ran. The cache test changes
 * the store directly to show which reads reach it and which are answered from memory.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/config/PlayerPrefsCached.h"
#include "core/config/SingletonScriptableObject.h"
#include "core/extensions/GuidExtensions.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/tests/settings/SettingsTestFolder.h"
#include "runtime/FormatException.h"
#include "runtime/Json.h"

namespace fox::core {
namespace {

// ReadJson fills size and Initialize derives doubled from it, so 12 and 24 together show that
// initialization ran after the data was read.
class TuningConfig : public SingletonScriptableObject<TuningConfig> {
    FOX_INLINE_CLASS(TuningConfig, "Tests.Core.TuningConfig", SingletonScriptableObject<TuningConfig>)
public:
    int size = 0;
    int doubled = 0;
    int initializations = 0;
    void ReadJson(const nlohmann::json& j) override { size = j.value("size", 0); }
    void Initialize() override {
        doubled = size * 2;
        ++initializations;
    }
};

// Has no loadable asset, so Instance gives null and logs an error naming the expected path.
class MissingConfig : public SingletonScriptableObject<MissingConfig> {
    FOX_INLINE_CLASS(MissingConfig, "Tests.Core.MissingConfig", SingletonScriptableObject<MissingConfig>)
};

class ConfigSingletonTest : public testing::CoreEngineTest {};

TEST_F(ConfigSingletonTest, LoadsOnceFromConfigFolderAndInitializesOnce) {
    TuningConfig* first = TuningConfig::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size, 12);
    EXPECT_EQ(first->doubled, 24);
    EXPECT_EQ(TuningConfig::Instance(), first);
    EXPECT_EQ(first->initializations, 1);

    // After the unload, Instance must again give a usable config. A count of 1 means the returned
    // object was initialized exactly once.
    engine::Resources::UnloadAsset(first);
    TuningConfig* again = TuningConfig::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->initializations, 1);
    EXPECT_EQ(again->doubled, 24);

    EXPECT_EQ(MissingConfig::Instance(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Config/MissingConfig"));
}

TEST(PlayerPrefsCachedTest, FirstReadsDefaultSticksUntilAWrite) {
    engine::testing::TestFolder folder;
    engine::PlayerPrefs prefs(folder.path());
    // The cache reads through the current PlayerPrefs, so this must be set before its first use.
    engine::PlayerPrefs::SetCurrent(&prefs);
    EXPECT_EQ(PlayerPrefsCached::GetInt("k", 5), 5);
    // The first read stored its default 5 under the key. The new default 7 is ignored, and so is
    // the 100 written directly to the store below.
    EXPECT_EQ(PlayerPrefsCached::GetInt("k", 7), 5);
    prefs.SetInt("k", 100);  // behind the cache's back
    EXPECT_EQ(PlayerPrefsCached::GetInt("k"), 5);
    PlayerPrefsCached::SetInt("k", 9);
    EXPECT_EQ(PlayerPrefsCached::GetInt("k", 5), 9);
    EXPECT_EQ(PlayerPrefsCached::GetInt("k", 7), 9);
    EXPECT_EQ(prefs.GetInt("k"), 9);  // written through at once

    // This key has not been read through the cache yet, so the stored 3 wins over the default 1.
    prefs.SetInt("stored", 3);
    EXPECT_EQ(PlayerPrefsCached::GetInt("stored", 1), 3);
    // prefs is a local, so the current pointer must be cleared before it goes out of scope.
    engine::PlayerPrefs::SetCurrent(nullptr);
}

TEST(GuidExtensionsTest, ShortFormOfTheDocumentedIdentifier) {
    EXPECT_EQ(GuidExtensions::ToShortGuid("00112233-4455-6677-8899-aabbccddeeff"), "MyIRAFVEd2aImaq7zN3u/w");
    EXPECT_EQ(GuidExtensions::FromShortGuidToString("MyIRAFVEd2aImaq7zN3u/w"),
              "00112233-4455-6677-8899-aabbccddeeff");
}

TEST(GuidExtensionsTest, EveryTextFormGivesTheSameShortFormAndRoundTrips) {
    const std::string d = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
    const std::string expected = GuidExtensions::ToShortGuid(d);
    // An identifier has 128 bits; at six bits per character that takes 22 characters.
    EXPECT_EQ(expected.size(), 22u);
    for (const std::string& form : {std::string("{6f9619ff-8b86-d011-b42d-00c04fc964ff}"),
                                    std::string("(6F9619FF-8B86-D011-B42D-00C04FC964FF)"),
                                    std::string("6f9619ff8b86d011b42d00c04fc964ff")}) {
        EXPECT_EQ(GuidExtensions::ToShortGuid(form), expected) << form;
    }
    // The way back gives lower case with hyphens, whatever form went in.
    EXPECT_EQ(GuidExtensions::FromShortGuidToString(expected), "6f9619ff-8b86-d011-b42d-00c04fc964ff");
    const rt::Guid fresh = rt::Guid::NewGuid();
    EXPECT_EQ(GuidExtensions::FromShortGuid(GuidExtensions::ToShortGuid(fresh)), fresh);
}

TEST(GuidExtensionsTest, NonIdentifiersPassAndMalformedShortFormsFail) {
    EXPECT_EQ(GuidExtensions::ToShortGuid("abc"), "abc");
    EXPECT_EQ(GuidExtensions::ToShortGuid(""), "");
    // Two characters too few, two too many and empty text all throw. ToShortGuid is more lenient
    // and returns text that is no identifier unchanged, empty text included.
    EXPECT_THROW(GuidExtensions::FromShortGuid("MyIRAFVEd2aImaq7zN3u"), rt::FormatException);
    EXPECT_THROW(GuidExtensions::FromShortGuid("MyIRAFVEd2aImaq7zN3u/w!!"), rt::FormatException);
    EXPECT_THROW(GuidExtensions::FromShortGuid(""), rt::FormatException);
}

}  // namespace
}  // namespace fox::core
