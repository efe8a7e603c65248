/*
 * Checks the tuning records from their starting values to the sample game's assets. Records are
 * turned into JSON with DumpTuning and compared with expected JSON, numbers as 32-bit floats, so
 * one comparison serves every record type. The tests that read JSON run on the engine fixture,
 * because a refused member shows up as an error in its log while the record keeps its starting
 * value. The last test loads the real assets through the resource system and expects a log without
 * warnings or errors.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "cmake/TestPaths.h"
#include "core/settings/ReferenceContainer.h"
#include "core/settings/records/AimDepthOverrideSettings.h"
#include "core/settings/records/AudioSettings.h"
#include "core/settings/records/DamageArrowSettings.h"
#include "core/settings/records/DisplaySettings.h"
#include "core/settings/records/GodModeSettings.h"
#include "core/settings/records/MovementInputSettings.h"
#include "core/settings/records/MusicAudioSettings.h"
#include "core/settings/records/PreviewDollSettings.h"
#include "core/settings/records/ScreenDamageArrowSettings.h"
#include "core/settings/records/ScreenFeedbackSettings.h"
#include "core/settings/records/SpawnSettings.h"
#include "core/settings/records/TpsCameraSettings.h"
#include "core/tests/CoreEngineTest.h"
#include "core/tests/settings/TuningTestSupport.h"
#include "engine/resources/Resources.h"
#include "runtime/Json.h"

namespace fox::core {
namespace {

using testing::ExpectStartingValues;

TEST(TuningRecords, EveryFieldStartsWithItsValueInOrder) {
    // Each case holds a name for the failure trace, a closure that builds the record under its own
    // type, and the expected fields as JSON. The member order in the JSON counts: renaming, adding
    // or moving a field in a record means changing its line here. Decimals can be written plainly:
    // 0.3 read as a double differs from the float 0.3f, but both sides are cast to float before
    // they are compared.
    const struct {
        const char* record;
        std::function<void(const char*)> check;
        const char* fields;
    } cases[] = {
        {"AimDepthOverrideSettings",
         [](const char* f) { ExpectStartingValues(AimDepthOverrideSettings(), f); },
         R"({"OverrideDepth": false, "Depth": 0})"},
        {"SpawnSettings", [](const char* f) { ExpectStartingValues(SpawnSettings(), f); },
         R"({"BlockTime": 5, "AutoRespawnDelay": 10})"},
        {"MovementInputSettings", [](const char* f) { ExpectStartingValues(MovementInputSettings(), f); },
         R"({"SensitivityX": 1, "SensitivityY": 1})"},
        {"TpsCameraSettings", [](const char* f) { ExpectStartingValues(TpsCameraSettings(), f); },
         R"({"ArmOffset": [0, 0, 0], "CameraOffset": [0, 0, 0], "MoveSpeed": 0.3, "RotationSpeed": 0.2})"},
        {"DamageArrowSettings", [](const char* f) { ExpectStartingValues(DamageArrowSettings(), f); },
         R"({"FadeTime": 1, "MaxArrowCount": 5})"},
        {"ScreenDamageArrowSettings",
         [](const char* f) { ExpectStartingValues(ScreenDamageArrowSettings(), f); },
         R"({"FadeTime": 5, "MaxArrowCount": 5, "StartIntensity": 1, "FromScale": [1, 1, 1], "ToScale": [1, 1, 1]})"},
        {"GodModeSettings", [](const char* f) { ExpectStartingValues(GodModeSettings(), f); },
         R"({"EnableTime": 1, "EnableCurve": [], "DisableTime": 1, "DisableCurve": []})"},
        {"ScreenFeedbackSettings", [](const char* f) { ExpectStartingValues(ScreenFeedbackSettings(), f); },
         R"({"ScaleCurve": [], "AlphaCurve": []})"},
        {"PreviewDollSettings", [](const char* f) { ExpectStartingValues(PreviewDollSettings(), f); },
         R"({"Color": [1, 1, 1, 1], "Metalic": 1, "Smoothness": 1, "Occlusion": 1, "Albedo": 1, "DollAnimator": null, "GroupLinkDatas": []})"},
        {"GroupLinkData", [](const char* f) { ExpectStartingValues(GroupLinkData(), f); },
         R"({"Group": null, "Link": null})"},
        {"AudioSettings", [](const char* f) { ExpectStartingValues(AudioSettings(), f); },
         R"({"AudioMixer": null, "DefaultAudioTrack": null, "DefaultSoundId": null, "FootstepsAudioData": [], "WalkInterval": 0.4, "WalkVolume": -20, "RunInterval": 0, "RunVolume": 0, "DefaultToEndGameTime": 0, "StartGameToDefaultTime": 0})"},
        {"SurfaceAudioData", [](const char* f) { ExpectStartingValues(SurfaceAudioData(), f); },
         R"({"Type": 0, "SoundId": null})"},
        {"MusicAudioSettings", [](const char* f) { ExpectStartingValues(MusicAudioSettings(), f); },
         R"({"StopCutTime": 0.1, "MusicPartrs": []})"},
        {"MusicPartData", [](const char* f) { ExpectStartingValues(MusicPartData(), f); },
         R"({"Name": null, "Bpm": 0, "Loop": false, "QuadWaitCount": 1, "Clip": null, "SmoothStopCurve": []})"},
        {"DisplaySettings", [](const char* f) { ExpectStartingValues(DisplaySettings(), f); },
         R"({"BlurColor": [0, 0, 0, 0]})"},
        {"AudioClipReference", [](const char* f) { ExpectStartingValues(AudioClipReference(), f); },
         R"({"_Reference": null, "_Volume": 1, "_Pitch": 1})"},
        {"AvatarReference", [](const char* f) { ExpectStartingValues(AvatarReference(), f); },
         R"({"_Reference": null, "_Id": 0})"},
        {"IdsReference", [](const char* f) { ExpectStartingValues(IdsReference(), f); },
         R"({"_Reference": []})"},
        {"MaterialReference", [](const char* f) { ExpectStartingValues(MaterialReference(), f); },
         R"({"_Reference": null, "Link": null})"},
        {"AnimationCurveReference", [](const char* f) { ExpectStartingValues(AnimationCurveReference(), f); },
         R"({"_Reference": []})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        // A fatal mismatch in the field names returns from the helper only, so the remaining
        // records are still checked, and the trace tells which one failed.
        c.check(c.fields);
    }
}

TEST(TuningRecords, TheLookupsGiveTheFirstMatchOrNone) {
    PreviewDollSettings doll;
    // Weapon/Ranged appears twice with different links, so the test can tell the first match,
    // Links/Rifle, from the last, Links/Other.
    doll.GroupLinkDatas = {{"Weapon/Ranged", {"Links/Rifle"}},
                           {"Weapon/Melee", {"Links/Knife"}},
                           {"Weapon/Ranged", {"Links/Other"}}};
    // A local type with nothing but a Group is accepted, so the lookup must not tie itself to one
    // particular definition type. The plain string form is tried below.
    struct Definition {
        std::string Group;
    };
    ASSERT_NE(doll.GetLinkBy(Definition{"Weapon/Ranged"}), nullptr);
    EXPECT_EQ(doll.GetLinkBy(Definition{"Weapon/Ranged"})->Path, "Links/Rifle");
    EXPECT_EQ(doll.GetLinkBy("Weapon/Melee")->Path, "Links/Knife");
    EXPECT_EQ(doll.GetLinkBy("Equipment"), nullptr);

    MusicAudioSettings music;
    music.MusicPartrs.resize(3);
    music.MusicPartrs[0].Name = "Menu";
    music.MusicPartrs[1].Name = "Battle";
    // Only the first Battle part gets a tempo. The second keeps the starting value 0, so reading
    // 120 proves which of the two was found.
    music.MusicPartrs[1].Bpm = 120;
    music.MusicPartrs[2].Name = "Battle";
    ASSERT_NE(music.GetDataBy("Battle"), nullptr);
    EXPECT_EQ(music.GetDataBy("Battle")->Bpm, 120);
    EXPECT_EQ(music.GetDataBy("End"), nullptr);
}

// Adds nothing to the base; it gives these tests a suite name of their own along with the engine,
// its stepping and its log.
class TuningAssetTest : public testing::CoreEngineTest {};

TEST_F(TuningAssetTest, AMemberTheRecordLacksOrOfAnotherKindIsLoggedAndTheStartingValueStays) {
    // Three members are good and three are not: FadeTime is text where a number belongs, FromScale
    // has two numbers where three belong, and Speed is no field of the record. A bad member must
    // not stop the ones after it from being read.
    const nlohmann::json data = nlohmann::json::parse(R"({
        "FadeTime": "slow", "MaxArrowCount": 7, "StartIntensity": 2, "FromScale": [2, 2],
        "ToScale": [3, 3, 3], "Speed": 4})");
    ScreenDamageArrowSettings record;
    ReadTuning(record, data, "Config/ScreenDamageArrowSettings");
    EXPECT_EQ(record.FadeTime, 5.0f);
    EXPECT_EQ(record.MaxArrowCount, 7);
    EXPECT_EQ(record.StartIntensity, 2.0f);
    // A vector is taken whole or not at all: [2, 2] leaves 1, 1, 1 and not 2, 2, 1.
    EXPECT_EQ(record.FromScale, (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(record.ToScale, (engine::Vector3{3, 3, 3}));
    // One error for each bad member. The exact count has to be taken here, since the second read
    // below logs more errors to the same log.
    EXPECT_EQ(log().Count(engine::LogType::Error), 3u);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Config/ScreenDamageArrowSettings: \"FadeTime\""));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Config/ScreenDamageArrowSettings: \"FromScale\""));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Config/ScreenDamageArrowSettings: \"Speed\""));

    // In a list of records, each item's members by themselves.
    MusicAudioSettings music;
    ReadTuning(
        music,
        nlohmann::json::parse(R"({"MusicPartrs": [{"Name": "Menu", "Bpm": 1.5}, 4, {"Name": "End"}]})"),
        "Config/MusicAudioSettings");
    // The item 4 is no record and is dropped, while Menu stays although its Bpm of 1.5 does not
    // fit. Both parts left have a Bpm of 0, which ReadTuning accepts; the refusal of low tempos
    // belongs to ReadJson, tested next.
    ASSERT_EQ(music.MusicPartrs.size(), 2u);
    EXPECT_EQ(music.MusicPartrs[0].Name, "Menu");
    EXPECT_EQ(music.MusicPartrs[0].Bpm, 0);
    EXPECT_EQ(music.MusicPartrs[1].Name, "End");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Config/MusicAudioSettings.MusicPartrs[0]: \"Bpm\""));
    // The index in the message counts items of the JSON list, not of the result: [1] is the
    // dropped 4, while End, third in the JSON, ends up at index 1 of the record.
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Config/MusicAudioSettings.MusicPartrs[1]"));
}

TEST_F(TuningAssetTest, AMusicPartWithATempoOrGroupBelowOneIsRefusedByName) {
    MusicAudioSettings music;
    // Theme leaves out QuadWaitCount and passes with its starting value 1, and End passes with a
    // Bpm of exactly 1, the lowest allowed. Still has 0, Backwards has -60 and NoGroup has a group
    // count of 0, so these three are dropped.
    music.ReadJson(nlohmann::json::parse(R"({"MusicPartrs": [
        {"Name": "Theme", "Bpm": 120}, {"Name": "Still", "Bpm": 0}, {"Name": "Backwards", "Bpm": -60},
        {"Name": "NoGroup", "Bpm": 90, "QuadWaitCount": 0}, {"Name": "End", "Bpm": 1, "QuadWaitCount": 3}]})"));
    ASSERT_EQ(music.MusicPartrs.size(), 2u);
    EXPECT_EQ(music.MusicPartrs[0].Name, "Theme");
    EXPECT_EQ(music.MusicPartrs[1].Name, "End");
    EXPECT_EQ(music.GetDataBy("Still"), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error), 3u);
    // The quotes are part of the text searched for, so the message has to give the part's name in
    // quotes.
    for (const char* name : {"\"Still\"", "\"Backwards\"", "\"NoGroup\""})
        EXPECT_TRUE(log().Contains(engine::LogType::Error, name)) << name;
}

// The sample game's asset of each record the battle does not read yet loads its values.
TEST_F(TuningAssetTest, TheSampleAssetsOfTheNewRecordsLoadTheirValues) {
    engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
    // The pointer argument carries only the record type and is null in each call, so it must not
    // be dereferenced. The fatal checks inside return from this lambda alone, and the records
    // after a failing one are still checked.
    auto check = [&](auto* type, const char* name) {
        SCOPED_TRACE(name);
        using T = std::remove_pointer_t<decltype(type)>;
        T* record = engine::Resources::Load<T>(std::string("Config/") + name);
        ASSERT_NE(record, nullptr);
        // The same asset is read a second time as plain text, to have the written values without
        // going through the loader. The loader takes the path without an extension, the file needs
        // .json.
        std::string text = testing::ReadContentFile(std::string("Config/") + name + ".json");
        nlohmann::json asset = nlohmann::json::parse(text);
        // The type marker is no field of the record and would fail the lookup in the loop below.
        asset.erase("$type");
        // An asset with no members left would pass the loop without comparing anything.
        ASSERT_FALSE(asset.empty());
        const nlohmann::ordered_json loaded = DumpTuning(*record);
        // The comparison goes from the asset to the record: each member written in the file must
        // have arrived, but a field the file leaves out is not looked at.
        for (const auto& [member, value] : asset.items()) {
            ASSERT_TRUE(loaded.contains(member)) << member;
            EXPECT_TRUE(testing::SameTuningValue(loaded.at(member), value))
                << member << ": " << loaded.at(member).dump();
        }
    };
    check(static_cast<AimDepthOverrideSettings*>(nullptr), "AimDepthOverrideSettings");
    check(static_cast<SpawnSettings*>(nullptr), "SpawnSettings");
    check(static_cast<MovementInputSettings*>(nullptr), "MovementInputSettings");
    check(static_cast<TpsCameraSettings*>(nullptr), "TpsCameraSettings");
    check(static_cast<DamageArrowSettings*>(nullptr), "DamageArrowSettings");
    check(static_cast<ScreenDamageArrowSettings*>(nullptr), "ScreenDamageArrowSettings");
    check(static_cast<GodModeSettings*>(nullptr), "GodModeSettings");
    check(static_cast<ScreenFeedbackSettings*>(nullptr), "ScreenFeedbackSettings");
    check(static_cast<PreviewDollSettings*>(nullptr), "PreviewDollSettings");
    check(static_cast<AudioSettings*>(nullptr), "AudioSettings");
    check(static_cast<MusicAudioSettings*>(nullptr), "MusicAudioSettings");
    check(static_cast<DisplaySettings*>(nullptr), "DisplaySettings");
    EXPECT_EQ(log().Count(engine::LogType::Warning), 0u);
    std::string errors;
    // The lines are joined and compared with an empty text, so a failure prints the messages
    // themselves and not just their number.
    for (const auto& line : log().Lines(engine::LogType::Error)) errors += line + "\n";
    EXPECT_EQ(errors, "");
}

}  // namespace
}  // namespace fox::core
