/*
 * Converts curves and fixed-size float arrays from JSON, words the log lines for bad members, and
 * keeps one process-wide map from class to the function listing its tuned fields. A bad form
 * reaches a record's reader as false, since the curve reader turns CurveOf's exceptions into that
 * result. A class must be registered before a lookup can find it.
 */
#include "core/settings/TuningFields.h"

#include <exception>
#include <map>
#include <stdexcept>

#include "core/logging/ConsoleLog.h"

namespace fox::core {

engine::AnimationCurve CurveOf(const nlohmann::json& keys) {
    if (!keys.is_array()) throw std::invalid_argument("a curve is a list of keys");
    std::vector<engine::Keyframe> frames;
    for (const auto& key : keys) {
        const auto k = key.get<std::vector<float>>();
        if (k.size() == 2)
            frames.emplace_back(k[0], k[1]);
        else if (k.size() == 4)
            frames.emplace_back(k[0], k[1], k[2], k[3]);
        else
            throw std::invalid_argument("a curve key is [time, value] or [time, value, in, out]");
    }
    return engine::AnimationCurve(std::move(frames));
}

// With where "Config/A" and member "Speed" the line starts Config/A: "Speed"; a list item passes
// an empty member and gives Config/A.Items[2] alone.
void LogTuningProblem(const std::string& where, std::string_view member, std::string_view problem) {
    std::string line = where.empty() ? std::string("A tuning record") : where;
    if (!member.empty()) line += ": \"" + std::string(member) + "\"";
    line += " ";
    line += problem;
    ConsoleLog::LogError(line);
}

std::string TuningWhere(const engine::ScriptableObject& asset) {
    return asset.resourcePath().empty() ? asset.GetType().FullName() : asset.resourcePath();
}

namespace tuning {

// The length must match exactly: [1, 2] is refused when count is 3.
bool ReadFloats(const nlohmann::json& j, float* out, std::size_t count) {
    if (!j.is_array() || j.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

bool Value<engine::AnimationCurve>::Read(const nlohmann::json& j, engine::AnimationCurve& f,
                                         const std::string&) {
    if (j.is_null()) {
        f = engine::AnimationCurve();
        return true;
    }
    // CurveOf finishes the whole curve before the assignment, so a bad key halfway leaves f as it
    // was. A key that is not a list of numbers throws from the JSON library and is caught here
    // too.
    try {
        f = CurveOf(j);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

nlohmann::ordered_json Value<engine::AnimationCurve>::Dump(const engine::AnimationCurve& f) {
    nlohmann::ordered_json keys = nlohmann::ordered_json::array();
    for (const engine::Keyframe& k : f.keys()) {
        if (k.inTangent == 0.0f && k.outTangent == 0.0f)
            keys.push_back({k.time, k.value});
        else
            keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    }
    return keys;
}

}  // namespace tuning
namespace {

std::map<const rt::Type*, TunedAssets::Lister>& TunedAssetListers() {
    // Built on the first call, so registering from another file's static initializer works.
    static std::map<const rt::Type*, TunedAssets::Lister> listers;
    return listers;
}

}  // namespace

bool TunedAssets::Register(const rt::Type& type, Lister lister) {
    // Registering a type again replaces its lister.
    TunedAssetListers()[&type] = lister;
    return true;
}

std::vector<TunedField> TunedAssets::Of(engine::ScriptableObject& asset) {
    const auto& listers = TunedAssetListers();
    // The asset's own class first: a class without a table of its own lists its base's.
    for (const rt::Type* type = &asset.GetType(); type != nullptr; type = type->BaseType())
        if (auto it = listers.find(type); it != listers.end()) return it->second(asset);
    return {};
}

}  // namespace fox::core
