/*
 * Stores and finds bones through one key function, so in a case-blind map a name matches whatever
 * its casing.
 */
#include "battle/common/construction/BoneMap.h"

namespace fox::battle {

namespace {

// Bytes outside A to Z pass unchanged, so accented letters still differ by case.
char FoldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

// The result may point into any of the three arguments, so they must outlive its use.
std::string_view BoneMap::KeyOf(std::string_view name, char (&buffer)[kShortName], std::string& spill) const {
    if (!ignore_case_) return name;
    if (name.size() <= kShortName) {
        for (std::size_t i = 0; i < name.size(); ++i) buffer[i] = FoldAscii(name[i]);
        return {buffer, name.size()};
    }
    spill.assign(name);
    for (char& c : spill) c = FoldAscii(c);
    return spill;
}

// An existing entry keeps its bone.
bool BoneMap::Add(std::string_view name, engine::Transform* bone) {
    char buffer[kShortName];
    std::string spill;
    return bones_.emplace(std::string(KeyOf(name, buffer, spill)), bone).second;
}

engine::Transform* BoneMap::Find(std::string_view name) const {
    char buffer[kShortName];
    std::string spill;
    auto it = bones_.find(KeyOf(name, buffer, spill));
    return it == bones_.end() ? nullptr : it->second;
}

}  // namespace fox::battle
