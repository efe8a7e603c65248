/*
 * Checks the set of points on a sphere that lets a direction travel as one byte: how the rings are
 * generated, how a direction finds its point, and which sets are refused. Generated sets serve as
 * the reference for both the lookup and the asset loaded from disk. One set is in force for the
 * whole process, and the encoding calls without a config argument depend on it. Tests that replace
 * it, or try to, therefore hold a guard that restores the shipped set at their end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/logging/ScopedCaptureLog.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/tests/settings/SettingsTestFolder.h"
#include "match-network/utils/NetworkUtils.h"
#include "match-network/utils/SphereDistributionConfig.h"
#include "runtime/Json.h"

namespace fox::matchnet {
namespace {

using engine::LogType;
using engine::Vector3;

// Point counts ring by ring, from the ring at the bottom of the sphere to the one at the top.
std::vector<std::int32_t> RingCounts(const SphereDistributionConfig& config) {
    std::vector<std::int32_t> counts;
    for (const auto& layer : config.DistributionLayers) counts.push_back(layer.PointsCount);
    return counts;
}

// Generated afresh on each call, so it does not depend on the set in force or on the asset.
SphereDistributionConfig Shipped() {
    return SphereDistributionConfig::Generate(SphereDistributionConfig::ShippedN,
                                              SphereDistributionConfig::ShippedK);
}

// The set in force is process-wide: a test that changes it puts the shipped one back.
struct RestoreShippedSphere {
    // Being a destructor, this also runs when a failed ASSERT leaves the test early. It installs a
    // generated set, not the one found at the start.
    ~RestoreShippedSphere() {
        SphereDistributionConfig::SetInstance(std::make_shared<const SphereDistributionConfig>(Shipped()));
    }
};

TEST(SphereDistributionTest, GenerationRoundsTheRingsInSinglePrecision) {
    const SphereDistributionConfig config = SphereDistributionConfig::Generate(5, 15);
    // N = 5 gives seven rings, 30 degrees apart, with a single point at each pole. A ring holds K
    // times the cosine of its latitude, rounded: 15 at the equator and 15 * 0.866 = 12.99, so 13,
    // at 30 degrees.
    EXPECT_EQ(RingCounts(config), (std::vector<std::int32_t>{1, 7, 13, 15, 13, 7, 1}));
    ASSERT_EQ(config.GlobalPointArray.size(), 57u);
    // At -60 degrees the ring radius is 0.49999994: 7.4999986 points round to 7, not 8.
    EXPECT_EQ(config.GlobalPointArray[1].z, 0.49999994f);
    EXPECT_EQ(config.DistributionLayers[1].StartIndex, 1);
    // Rings lie one after another in the point array: 1 + 7 + 13 points come before the equator.
    EXPECT_EQ(config.DistributionLayers[3].StartIndex, 21);
    for (const Vector3& p : config.GlobalPointArray) EXPECT_NEAR(p.magnitude(), 1.0f, 1e-5f) << p;

    const SphereDistributionConfig shipped = Shipped();
    // N = 10 and K = 32 give twelve rings with 224 points in all, so each index fits a byte.
    EXPECT_EQ(RingCounts(shipped), (std::vector<std::int32_t>{1, 9, 17, 24, 29, 32, 32, 29, 24, 17, 9, 1}));
    EXPECT_EQ(shipped.GlobalPointArray.size(), 224u);
    EXPECT_NO_THROW(shipped.Validate());

    // There are N + 2 rings, so -2 leaves none, and -1 is treated as empty as well. With N = 0
    // just the two poles remain, each with its one point even for K = 0.
    EXPECT_TRUE(SphereDistributionConfig::Generate(-2, 15).GlobalPointArray.empty());
    EXPECT_TRUE(SphereDistributionConfig::Generate(-1, 15).DistributionLayers.empty());
    EXPECT_EQ(RingCounts(SphereDistributionConfig::Generate(0, 0)), (std::vector<std::int32_t>{1, 1}));
}

TEST(SphereDistributionTest, DirectionsMapByLatitudeAndYaw) {
    const SphereDistributionConfig config = SphereDistributionConfig::Generate(5, 15);
    // Yaw runs from forward (+z) towards +x, and latitude rises towards +y.
    const auto yaw = [](float degrees, float latitude) {
        const float a = degrees * engine::Mathf::Deg2Rad, b = latitude * engine::Mathf::Deg2Rad;
        return Vector3(std::cos(b) * std::sin(a), std::sin(b), std::cos(b) * std::cos(a));
    };
    struct Case {
        Vector3 direction;
        std::int32_t layer, point, global;
    };
    // Equator points are 360 / 15 = 24 degrees apart, so 336 is point 14, index 21 + 14 = 35. At
    // latitude 60 the seven points are 51.4 degrees apart: 90 / 51.4 = 1.75 goes to point 2, index
    // 49 + 2 = 51. The length of 4 on the first direction must not matter.
    for (const Case& c : std::vector<Case>{{Vector3::up * 4.0f, 6, 0, 56},
                                           {Vector3::down, 0, 0, 0},
                                           {Vector3::forward, 3, 0, 21},
                                           // The last sixteenth of the equator wraps to its first point.
                                           {yaw(359.0f, 0.0f), 3, 0, 21},
                                           {yaw(336.0f, 0.0f), 3, 14, 35},
                                           {yaw(90.0f, 60.0f), 5, 2, 51}}) {
        const auto at = config.Locate(c.direction);
        EXPECT_EQ(at.LayerIndex, c.layer) << c.direction;
        EXPECT_EQ(at.PointIndex, c.point) << c.direction;
        EXPECT_EQ(at.LayerStartIndex,
                  config.DistributionLayers[static_cast<std::size_t>(c.layer)].StartIndex);
        EXPECT_EQ(at.GlobalIndex, c.global) << c.direction;
        EXPECT_EQ(NetworkUtils::EncodeNormalizedVector(c.direction, config), c.global);
    }
    // A set without rings, or a direction of no length, still gives an index inside the set.
    EXPECT_EQ(NetworkUtils::EncodeNormalizedVector(Vector3::up, SphereDistributionConfig{}), 0);
    // Which point comes out is left open; it just has to be one of the 57, so that the receiver
    // can decode it.
    EXPECT_LT(NetworkUtils::EncodeNormalizedVector(Vector3::zero, config), 57);
    EXPECT_LT(NetworkUtils::EncodeNormalizedVector(Vector3(std::nanf(""), 0.0f, 1.0f), config), 57);
    // Bytes past the set decode to no direction.
    EXPECT_EQ(NetworkUtils::DecodeNormalizedVector(57, config), Vector3::zero);
    EXPECT_EQ(NetworkUtils::DecodeNormalizedVector(56, config), config.GlobalPointArray[56]);
}

TEST(SphereDistributionTest, ShippedDirectionsEncodeToTheNearestPointOrANeighbourOfIt) {
    // Encoding below passes no config and so uses this same set; the ASSERT makes sure it is the
    // shipped one.
    const SphereDistributionConfig& config = SphereDistributionConfig::Instance();
    ASSERT_EQ(config.GlobalPointArray.size(), 224u);
    // N inner rings and two poles span half a turn in N + 1 steps, here about 16.4 degrees each.
    const float ringStep = std::numbers::pi_v<float> / static_cast<float>(config.N + 1);

    std::mt19937 random(29);
    // Three normal values per vector spread the directions evenly over the sphere, which uniform
    // coordinates in a cube would not.
    std::normal_distribution<float> gauss;
    int notNearest = 0;
    for (int i = 0; i < 10000; ++i) {
        Vector3 v(gauss(random), gauss(random), gauss(random));
        // A vector this short is skipped rather than normalized.
        if (v.magnitude() < 0.01f) continue;
        v = v.normalized();
        // Searches all points for the reference answer: among unit vectors the largest dot product
        // means the smallest angle.
        std::size_t nearest = 0;
        for (std::size_t p = 1; p < config.GlobalPointArray.size(); ++p)
            if (Vector3::Dot(config.GlobalPointArray[p], v) >
                Vector3::Dot(config.GlobalPointArray[nearest], v))
                nearest = p;
        // Scaled by 3 to show that the encoder does not need a unit vector.
        const std::uint8_t encoded = NetworkUtils::EncodeNormalizedVector(v * 3.0f);
        if (encoded == nearest) continue;
        ++notNearest;
        // Rings are equally spaced in latitude, not in distance, so the nearest point may sit on the
        // next ring or beside the found one: the found one must then lie right beside it.
        const float between = std::acos(std::clamp(
            Vector3::Dot(config.GlobalPointArray[encoded], config.GlobalPointArray[nearest]), -1.0f, 1.0f));
        EXPECT_LE(between, 2.0f * ringStep)
            << "direction " << v << " encoded " << int(encoded) << " nearest " << nearest;
    }
    // The figure match-network/README.md gives.
    EXPECT_EQ(notNearest, 195);
    // Each point must encode to its own index and decode to itself, so sending a decoded direction
    // again does not make it drift.
    for (std::size_t p = 0; p < config.GlobalPointArray.size(); ++p) {
        EXPECT_EQ(NetworkUtils::EncodeNormalizedVector(config.GlobalPointArray[p]), p);
        EXPECT_EQ(NetworkUtils::DecodeNormalizedVector(static_cast<std::uint8_t>(p)),
                  config.GlobalPointArray[p]);
    }
}

TEST(SphereDistributionTest, AnUnusableSetIsRefusedAndTheOneInForceKept) {
    RestoreShippedSphere restore;
    // A small valid set of three rings with 1, 4 and 1 points, starting at 0, 1 and 5. It must
    // load as it is, or the refusals below would prove nothing.
    const nlohmann::json good = nlohmann::json::parse(SphereDistributionConfig::Generate(1, 4).ToJsonText());
    EXPECT_EQ(SphereDistributionConfig::FromJson(good).GlobalPointArray.size(),
              SphereDistributionConfig::Generate(1, 4).GlobalPointArray.size());

    struct Case {
        const char* name;
        void (*spoil)(nlohmann::json&);
    };
    const std::vector<Case> cases{
        {"above 256 points",
         [](nlohmann::json& j) {
             j = nlohmann::json::parse(SphereDistributionConfig::Generate(12, 40).ToJsonText());
         }},
        {"a ring past the points",
         [](nlohmann::json& j) { j["_DistributionLayers"].back()["PointsCount"] = 9; }},
        {"points no ring holds",
         [](nlohmann::json& j) {
             j["_GlobalPointArray"].push_back({0, 1, 0});
         }},
        {"a gap between rings", [](nlohmann::json& j) { j["_DistributionLayers"][1]["StartIndex"] = 2; }},
        {"an empty ring", [](nlohmann::json& j) { j["_DistributionLayers"][0]["PointsCount"] = 0; }},
        {"a negative N", [](nlohmann::json& j) { j["_N"] = -1; }},
        {"no N", [](nlohmann::json& j) { j.erase("_N"); }},
        {"a text for K", [](nlohmann::json& j) { j["_K"] = "32"; }},
        {"a point of two",
         [](nlohmann::json& j) {
             j["_GlobalPointArray"][0] = {0, 1};
         }},
        {"a point of texts",
         [](nlohmann::json& j) {
             j["_GlobalPointArray"][0] = {"0", "1", "0"};
         }},
        {"a ring index beyond 32 bits",
         [](nlohmann::json& j) { j["_DistributionLayers"][0]["StartIndex"] = 1LL << 40; }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so faults do not add up and each one must be refused by
        // itself.
        nlohmann::json spoilt = good;
        c.spoil(spoilt);
        EXPECT_THROW(SphereDistributionConfig::FromJson(spoilt), std::invalid_argument) << c.name;
    }
    // Generate itself sets no upper limit; the limit of 256, as many as a byte can number, is
    // applied when a set is read or put in force.
    EXPECT_EQ(SphereDistributionConfig::Generate(12, 40).GlobalPointArray.size() > 256u, true);
    EXPECT_THROW(SphereDistributionConfig::SetInstance(std::make_shared<const SphereDistributionConfig>(
                     SphereDistributionConfig::Generate(12, 40))),
                 std::invalid_argument);
    // A refused set must leave the former one in place, not an empty or half-replaced one.
    EXPECT_EQ(SphereDistributionConfig::Instance().GlobalPointArray.size(), 224u);
}

class SphereDistributionAssetTest : public core::testing::CoreEngineTest {};

TEST_F(SphereDistributionAssetTest, TheShippedAssetIsTheGeneratedSet) {
    engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
    RestoreShippedSphere restore;
    // A different set of 57 points is put in force first, so the comparisons below can succeed
    // only if loading really replaced it.
    SphereDistributionConfig::SetInstance(
        std::make_shared<const SphereDistributionConfig>(SphereDistributionConfig::Generate(5, 15)));
    ASSERT_TRUE(SphereDistributionConfig::LoadInstance());
    // Taken after the load, because a reference from before would belong to the set that was
    // replaced.
    const SphereDistributionConfig& loaded = SphereDistributionConfig::Instance();
    const SphereDistributionConfig generated = Shipped();
    EXPECT_EQ(loaded.N, 10);
    EXPECT_EQ(loaded.K, 32);
    EXPECT_EQ(RingCounts(loaded), RingCounts(generated));
    // An ASSERT, since the loop below indexes both arrays by the generated size.
    ASSERT_EQ(loaded.GlobalPointArray.size(), generated.GlobalPointArray.size());
    for (std::size_t i = 0; i < generated.GlobalPointArray.size(); ++i)
        EXPECT_EQ(loaded.GlobalPointArray[i], generated.GlobalPointArray[i]) << i;
    for (std::size_t i = 0; i < generated.DistributionLayers.size(); ++i)
        EXPECT_EQ(loaded.DistributionLayers[i].StartIndex, generated.DistributionLayers[i].StartIndex) << i;
}

TEST_F(SphereDistributionAssetTest, AMissingOrRefusedAssetKeepsTheSetInForce) {
    engine::testing::TestFolder folder;
    std::filesystem::create_directories(folder / "Config");
    // The folder has no asset yet, so the first load meets a missing file; the file is written
    // later for the second half.
    engine().resources().set_root(folder.path());
    RestoreShippedSphere restore;
    core::ScopedCaptureLog log;

    EXPECT_FALSE(SphereDistributionConfig::LoadInstance());
    EXPECT_TRUE(log->Contains(LogType::Error,
                              "Can't load the sphere distribution from Config/SphereDistributionConfig"));

    // The asset is now found and is valid JSON, but holds too many points, so the log must give
    // the reason for the refusal instead of a failed load.
    engine::testing::TestFolder::WriteText(folder / "Config/SphereDistributionConfig.json",
                                           SphereDistributionConfig::Generate(12, 40).ToJsonText());
    EXPECT_FALSE(SphereDistributionConfig::LoadInstance());
    EXPECT_TRUE(log->Contains(LogType::Error,
                              "The sphere distribution Config/SphereDistributionConfig is refused: "
                              "a sphere distribution holds at most 256 points"));
    EXPECT_EQ(SphereDistributionConfig::Instance().GlobalPointArray.size(), 224u);
}

TEST_F(SphereDistributionAssetTest, NotJsonIsRefused) {
    engine::testing::TestFolder folder;
    std::filesystem::create_directories(folder / "Config");
    // The text breaks off after the key, so parsing itself fails. LoadInstance must turn that into
    // false and a single error, without letting an exception out.
    engine::testing::TestFolder::WriteText(folder / "Config/SphereDistributionConfig.json", "{\"_N\": ");
    engine().resources().set_root(folder.path());
    RestoreShippedSphere restore;
    core::ScopedCaptureLog log;
    EXPECT_FALSE(SphereDistributionConfig::LoadInstance());
    EXPECT_EQ(log->Count(LogType::Error), 1u);
    EXPECT_EQ(SphereDistributionConfig::Instance().GlobalPointArray.size(), 224u);
}

}  // namespace
}  // namespace fox::matchnet
