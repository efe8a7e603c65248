/*
 * Builds, checks, reads, writes and searches sets of unit directions laid out in latitude rings,
 * and holds the one set in force. Generate and FromJson each return a whole set by value;
 * SetInstance validates a set before it replaces the held pointer, and LoadInstance chains
 * parsing, FromJson and SetInstance. The rings lie end to end in one point list, a layout Generate
 * produces and Validate enforces, and Locate counts on it when it adds a place in a ring to the
 * ring's start.
 */
#include "match-network/utils/SphereDistributionConfig.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "runtime/Json.h"

namespace fox::matchnet {

using engine::Mathf;
using engine::Vector3;

namespace {

constexpr float kSphereFullTurn = 6.2831855f;

// Built on first use and returned as a reference to the pointer itself, so that SetInstance can
// replace the set through it.
std::shared_ptr<const SphereDistributionConfig>& CurrentSphereDistribution() {
    static std::shared_ptr<const SphereDistributionConfig> config =
        std::make_shared<const SphereDistributionConfig>(SphereDistributionConfig::Generate(
            SphereDistributionConfig::ShippedN, SphereDistributionConfig::ShippedK));
    return config;
}

// Nearest integer, ties to even, as a float; callers bound it before converting.
float SphereRoundEven(float value) {
    // Follows the current floating-point rounding mode, to nearest even by default: 2.5 gives 2
    // and 3.5 gives 4.
    return std::nearbyint(value);
}

// Turns an absent member into std::invalid_argument instead of the JSON library's own exception.
// The reference points into data, which has to outlive it.
const nlohmann::json& SphereMember(const nlohmann::json& data, const char* key) {
    if (!data.is_object() || !data.contains(key))
        throw std::invalid_argument(std::string("the sphere distribution has no ") + key);
    return data.at(key);
}

std::int32_t SphereInt(const nlohmann::json& data, const char* key) {
    const nlohmann::json& value = SphereMember(data, key);
    if (!value.is_number_integer() || value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
        value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())
        throw std::invalid_argument(std::string("the sphere distribution's ") + key + " is no integer");
    return value.get<std::int32_t>();
}

// to_chars ignores the locale and writes no terminating null, hence the string built from its end
// pointer. 32 characters hold the shortest form of any float.
std::string SphereShortest(float value) {
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return std::string(digits.data(), end);
}

}  // namespace

SphereDistributionConfig SphereDistributionConfig::Generate(std::int32_t n, std::int32_t k) {
    SphereDistributionConfig config;
    config.N = n;
    config.K = k;
    // The negative n stays in N, so Validate refuses this empty set.
    if (n < 0) return config;
    // n + 2 rings leave n + 1 gaps: n = 5 gives 30 degrees, n = 10 about 16.36.
    const float step = 180.0f / static_cast<float>(n + 1);
    for (std::int32_t i = 0; i < n + 2; ++i) {
        const float latitude = -90.0f + static_cast<float>(i) * step;
        const float y = Mathf::Sin(latitude * Mathf::Deg2Rad);
        // A sine within rounding of 1 counts as the north pole, with radius exactly 0; a value
        // just above 1 would otherwise put a negative number under the root.
        const float r = Mathf::Approximately(y, 1.0f) ? 0.0f : Mathf::Sqrt(1.0f - y * y);
        // The ring's length over the great circle's, in K points; written as it is so that the single
        // precision products round as the shipped set's did.
        const float length = r * kSphereFullTurn * static_cast<float>(k) / kSphereFullTurn;
        // A pole has length 0 and still gets its one point. With n = 10 and k = 32 the rings hold
        // 1, 9, 17, 24, 29 and 32 points and the same mirrored, 224 in all.
        const auto count = static_cast<std::int32_t>(std::max(1.0f, SphereRoundEven(length)));
        // The start is the list's size before this ring adds its points, which keeps the rings
        // contiguous.
        DistributionLayer layer{0, static_cast<std::int32_t>(config.GlobalPointArray.size())};
        for (std::int32_t j = 0; j < count; ++j) {
            // Dividing by count leaves out 360 degrees, which would repeat the first point: 4
            // points lie at 0, 90, 180 and 270.
            const float yaw = static_cast<float>(j) * 360.0f / static_cast<float>(count) * Mathf::Deg2Rad;
            config.GlobalPointArray.emplace_back(r * Mathf::Sin(yaw), y, r * Mathf::Cos(yaw));
            ++layer.PointsCount;
        }
        config.DistributionLayers.push_back(layer);
    }
    return config;
}

// Walks the rings with the index the next one must start at: counts 1, 9 and 17 need starts 0, 1
// and 10. The number of rings is not compared with N, and a set with neither rings nor points
// passes.
void SphereDistributionConfig::Validate() const {
    if (GlobalPointArray.size() > MaxPoints)
        throw std::invalid_argument("a sphere distribution holds at most 256 points, not " +
                                    std::to_string(GlobalPointArray.size()));
    if (N < 0) throw std::invalid_argument("a sphere distribution needs N >= 0");
    std::size_t next = 0;
    for (std::size_t i = 0; i < DistributionLayers.size(); ++i) {
        const DistributionLayer& layer = DistributionLayers[i];
        // The signs are tested before the casts, as a negative number would become a huge size_t.
        // An empty ring is refused because Locate would give it an index outside the ring.
        if (layer.PointsCount < 1 || layer.StartIndex < 0 ||
            static_cast<std::size_t>(layer.StartIndex) != next)
            throw std::invalid_argument("the sphere distribution's layer " + std::to_string(i) +
                                        " does not follow on its point list");
        next += static_cast<std::size_t>(layer.PointsCount);
        if (next > GlobalPointArray.size())
            throw std::invalid_argument("the sphere distribution's layer " + std::to_string(i) +
                                        " runs past its point list");
    }
    if (next != GlobalPointArray.size())
        throw std::invalid_argument("the sphere distribution's layers do not cover its point list");
}

SphereDistributionConfig SphereDistributionConfig::FromJson(const nlohmann::json& data) {
    SphereDistributionConfig config;
    config.N = SphereInt(data, "_N");
    config.K = SphereInt(data, "_K");
    const nlohmann::json& layers = SphereMember(data, "_DistributionLayers");
    const nlohmann::json& points = SphereMember(data, "_GlobalPointArray");
    if (!layers.is_array() || !points.is_array())
        throw std::invalid_argument("the sphere distribution's layers and points are lists");
    // Bounded before anything is kept of them.
    if (points.size() > MaxPoints || layers.size() > MaxPoints)
        throw std::invalid_argument("a sphere distribution holds at most 256 points");
    for (const nlohmann::json& layer : layers)
        config.DistributionLayers.push_back(
            {SphereInt(layer, "PointsCount"), SphereInt(layer, "StartIndex")});
    for (const nlohmann::json& point : points) {
        if (!point.is_array() || point.size() != 3 ||
            !std::all_of(point.begin(), point.end(), [](const nlohmann::json& c) { return c.is_number(); }))
            throw std::invalid_argument("a sphere distribution's point is [x, y, z]");
        std::array<float, 3> c{};
        for (std::size_t i = 0; i < 3; ++i) {
            // Range-checked as a double, because narrowing a value such as 1e39 to float is
            // undefined.
            const double d = point[i].get<double>();
            if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max())
                throw std::invalid_argument("a sphere distribution's point is not finite");
            c[i] = static_cast<float>(d);
        }
        const Vector3 p(c[0], c[1], c[2]);
        config.GlobalPointArray.push_back(p);
    }
    config.Validate();
    return config;
}

// Writes the set as it stands, without validating; FromJson may refuse the text of a set that
// breaks the rules.
std::string SphereDistributionConfig::ToJsonText() const {
    std::string text = "{\n  \"_N\": " + std::to_string(N) + ",\n  \"_K\": " + std::to_string(K) +
                       ",\n  \"_DistributionLayers\": [";
    for (std::size_t i = 0; i < DistributionLayers.size(); ++i) {
        const auto& layer = DistributionLayers[i];
        // The comma goes before each entry but the first, so none trails the last one, which JSON
        // forbids.
        text += (i == 0 ? "\n    " : ",\n    ") + std::string("{\"PointsCount\": ") +
                std::to_string(layer.PointsCount) + ", \"StartIndex\": " + std::to_string(layer.StartIndex) +
                "}";
    }
    text += "\n  ],\n  \"_GlobalPointArray\": [";
    for (std::size_t i = 0; i < GlobalPointArray.size(); ++i) {
        const Vector3& p = GlobalPointArray[i];
        text += (i == 0 ? "\n    [" : ",\n    [") + SphereShortest(p.x) + ", " + SphereShortest(p.y) + ", " +
                SphereShortest(p.z) + "]";
    }
    return text + "\n  ]\n}\n";
}

// Works from the ring table alone and never reads the points. In the generated 10, 32 set, a
// direction 30 degrees up at yaw 90 gives 120 / 16.36 = 7.33, ring 7, which starts at 144 and has
// 29 points; 90 / 12.41 = 7.25 is point 7, so the global index is 151.
SphereDistributionConfig::Location SphereDistributionConfig::Locate(Vector3 direction) const {
    constexpr float kHalfPi = 1.5707964f;
    constexpr float kPi = 3.1415927f;
    Location at;
    const auto layerCount = static_cast<std::int64_t>(DistributionLayers.size());
    if (layerCount == 0) return at;
    const Vector3 v = direction.normalized();
    // The angle up from the south pole over the ring spacing. The clamp keeps a y rounded just
    // past 1 from making asin return NaN.
    const float ring = SphereRoundEven((std::asin(Mathf::Clamp(v.y, -1.0f, 1.0f)) + kHalfPi) /
                                       (kPi / static_cast<float>(N + 1)));
    // A set with fewer rings than N asks for (or a NaN direction) is not read past its ends.
    std::int64_t layer = 0;
    // std::clamp passes NaN through and casting NaN to an integer is undefined, so NaN takes ring
    // 0.
    if (!std::isnan(ring))
        layer = static_cast<std::int64_t>(std::clamp(ring, 0.0f, static_cast<float>(layerCount - 1)));
    const DistributionLayer& chosen = DistributionLayers[static_cast<std::size_t>(layer)];
    const Vector3 h = Vector3(v.x, 0.0f, v.z).normalized();
    float angle = std::acos(Mathf::Clamp(h.z, -1.0f, 1.0f));
    // acos covers only half a turn; the sign of x picks the other half, so yaw 270 comes out of
    // acos as 90 and becomes 360 - 90.
    if (h.x < 0.0f) angle = kSphereFullTurn - angle;
    const std::int32_t count = std::max(chosen.PointsCount, 1);
    const float step = SphereRoundEven(angle / (kSphereFullTurn / static_cast<float>(count)));
    // Rounding up can reach count: yaw 355 on 32 points gives 31.56, then 32, which wraps to 0.
    const auto point = std::isnan(step) ? std::int64_t{0} : static_cast<std::int64_t>(step) % count;
    at.LayerIndex = static_cast<std::int32_t>(layer);
    at.PointIndex = static_cast<std::int32_t>(point);
    at.LayerStartIndex = chosen.StartIndex;
    at.GlobalIndex = chosen.StartIndex + at.PointIndex;
    return at;
}

// The reference is good only while its set is held, so fetch it again after a SetInstance.
const SphereDistributionConfig& SphereDistributionConfig::Instance() {
    return *CurrentSphereDistribution();
}

void SphereDistributionConfig::SetInstance(std::shared_ptr<const SphereDistributionConfig> config) {
    if (!config) throw std::invalid_argument("the sphere distribution must not be null");
    config->Validate();
    CurrentSphereDistribution() = std::move(config);
}

bool SphereDistributionConfig::LoadInstance() {
    // Without a current engine the resources are not asked, and the case ends like a missing
    // asset.
    const auto* asset = engine::Engine::Current() != nullptr
                            ? engine::Resources::Load<engine::TextAsset>(ResourcePath)
                            : nullptr;
    if (asset == nullptr) {
        core::ConsoleLog::LogError(std::string("Can't load the sphere distribution from ") + ResourcePath);
        return false;
    }
    // Parse errors and refusals both derive from std::exception, and the set is swapped only after
    // every check has passed.
    try {
        SetInstance(
            std::make_shared<const SphereDistributionConfig>(FromJson(nlohmann::json::parse(asset->text()))));
        return true;
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError(std::string("The sphere distribution ") + ResourcePath +
                                   " is refused: " + e.what());
        return false;
    }
}

}  // namespace fox::matchnet
