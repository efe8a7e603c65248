/*
 * Expands the header's key list three times: into the fields that own the strings, the accessors
 * that return them, and the table behind All. Every route therefore leads to the same string
 * objects.
 */
#include "core/localization/LocalizationKeys.h"

#include <functional>
#include <map>

namespace fox::core {

namespace {

struct Catalogue {
#define FOX_LOCALIZATION_KEY_FIELD(name, key) const std::string name{key};
    FOX_LOCALIZATION_KEYS(FOX_LOCALIZATION_KEY_FIELD)
#undef FOX_LOCALIZATION_KEY_FIELD
};

// The first call builds all the strings at once, so accessors also work while other static objects
// are being initialized.
const Catalogue& Keys() {
    static const Catalogue catalogue;
    return catalogue;
}

// The map's nodes never move, so a cached key keeps its address.
std::map<std::string, std::string, std::less<>>& AchievementCache() {
    static std::map<std::string, std::string, std::less<>> cache;
    return cache;
}

}  // namespace

#define FOX_LOCALIZATION_KEY_DEFINITION(name, key) \
    const std::string& LocalizationKeys::name() {  \
        return Keys().name;                        \
    }
FOX_LOCALIZATION_KEYS(FOX_LOCALIZATION_KEY_DEFINITION)
#undef FOX_LOCALIZATION_KEY_DEFINITION

const std::string& LocalizationKeys::GetAchievementKey(std::string_view achievement) {
    auto& cache = AchievementCache();
    // The transparent comparator finds a string_view directly, so a cache hit builds no temporary
    // string.
    if (auto found = cache.find(achievement); found != cache.end()) return found->second;
    return cache.emplace(std::string(achievement), ACHIEVEMENT_PREFIX + std::string(achievement))
        .first->second;
}

// CommonBuy, for example, yields the pair "CommonBuy" and a pointer to the string "Common/Buy".
const std::vector<std::pair<std::string_view, const std::string*>>& LocalizationKeys::All() {
    static const std::vector<std::pair<std::string_view, const std::string*>> all = {
#define FOX_LOCALIZATION_KEY_ENTRY(name, key) {#name, &Keys().name},
        FOX_LOCALIZATION_KEYS(FOX_LOCALIZATION_KEY_ENTRY)
#undef FOX_LOCALIZATION_KEY_ENTRY
    };
    return all;
}

}  // namespace fox::core
