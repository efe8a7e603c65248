/*
 * Finds a class's resource path by scanning a small fixed table for an exact, case-sensitive match
 * of its short name.
 */
#include "core/helpers/PathUtils.h"

#include <array>
#include <utility>

#include "core/logging/ConsoleLog.h"

namespace fox::core {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kHashtable{{
    {"ItemUINodeLiteView", "Prefabs/UI/Items/ItemUINodeLiteView"},
    {"IconView", "Icons/Items/"},
    {"ConsumableSettings", "Settings/Consumables"},
}};

// The match uses name, while shown only goes into the log, so a type is looked up by short name
// but reported by full name.
std::string Lookup(std::string_view name, std::string_view shown) {
    for (const auto& [cls, path] : kHashtable) {
        if (cls == name) return std::string(path);
    }
    ConsoleLog::Write(LogType::Error, "Cant get path to <b>" + std::string(shown) + "</b>");
    return {};
}

}  // namespace

std::string PathUtils::GetPath(const rt::Type& key) {
    return Lookup(key.Name(), key.FullName());
}

std::string PathUtils::GetPath(std::string_view className) {
    return Lookup(className, className);
}

}  // namespace fox::core
