/*
 * Loads palette records from JSON and turns them into a flat map from key to colour. ReadJson
 * fills _Colors and marks the maps as out of date, BuildMaps indexes the records and resolves
 * their mappings, and GetRawColor reads the result. _RecordMap points into _Colors, so the maps
 * have to be rebuilt after that vector changes.
 */
#include "ui/palette/PalleteColorConfig.h"

#include <set>

#include "core/logging/ConsoleLog.h"
#include "runtime/Json.h"

namespace fox::ui {

namespace {

// A value that is no object gives the default colour. A missing channel is 0 and a missing alpha
// 1, so r = 1 alone is an opaque red.
engine::Color ReadColor(const nlohmann::json& j) {
    if (!j.is_object()) return {};
    return {j.value("r", 0.0f), j.value("g", 0.0f), j.value("b", 0.0f), j.value("a", 1.0f)};
}

}  // namespace

void PalleteColorConfig::ReadJson(const nlohmann::json& data) {
    _Colors.clear();
    const auto colors = data.find("_Colors");
    if (colors == data.end() || !colors->is_array()) return;
    for (const nlohmann::json& r : *colors) {
        if (!r.is_object()) continue;
        PalleteColorConfigRecord record;
        record.RecordKey = r.value("RecordKey", std::string());
        record.UseMapping = r.value("UseMapping", false);
        if (const auto v = r.find("Value"); v != r.end()) record.Value = ReadColor(*v);
        record.MappingKey = r.value("MappingKey", std::string());
        _Colors.push_back(std::move(record));
    }
    _Initialized = false;
}

void PalleteColorConfig::BuildMaps(bool force) {
    if (_Initialized && !force) return;
    _Initialized = true;
    _RecordMap.clear();
    for (const PalleteColorConfigRecord& record : _Colors) {
        // The first record of a key holds it; a later one is a mistake in the asset.
        if (!_RecordMap.try_emplace(record.RecordKey, &record).second) {
            core::ConsoleLog::LogWarning(
                "<b>PalleteColorConfig:</b> duplicate key <b>" + record.RecordKey + "</b>", this);
        }
    }
    // Colours wait for a second pass, since a record may map to one listed after it.
    _ColorMap.clear();
    for (const PalleteColorConfigRecord& record : _Colors)
        _ColorMap.try_emplace(record.RecordKey, Resolve(record));
}

engine::Color PalleteColorConfig::Resolve(const PalleteColorConfigRecord& record) const {
    const PalleteColorConfigRecord* at = &record;
    std::set<std::string, std::less<>> visited;
    // With A to B to C, the walk ends on C and returns its Value. A missing key ends it at the
    // record reached, and so does a repeated one: from A, with A to B and B to A, it returns A's
    // own Value.
    while (at->UseMapping) {
        const auto next = _RecordMap.find(at->MappingKey);
        if (visited.count(at->MappingKey) || next == _RecordMap.end()) break;
        visited.insert(at->MappingKey);
        at = next->second;
    }
    return at->Value;
}

engine::Color PalleteColorConfig::GetRawColor(const std::string& key) {
    BuildMaps(false);
    if (key.empty()) return engine::Color::magenta;
    const auto it = _ColorMap.find(key);
    return it == _ColorMap.end() ? engine::Color::magenta : it->second;
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::PalleteColorConfig)
