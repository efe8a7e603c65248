#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace fox::engine {
class Transform;
}

namespace fox::battle {

// An armature's bones by name. Names compare exactly, or ordinally without regard to case for an
// armature that lists no bones of its own; either way the first bone added under a name wins.
class BoneMap {
public:
    explicit BoneMap(bool ignoreCase = false) : ignore_case_(ignoreCase) {}

    bool IgnoresCase() const { return ignore_case_; }
    std::size_t size() const { return bones_.size(); }
    void clear() { bones_.clear(); }

    // False when the name is taken already.
    bool Add(std::string_view name, engine::Transform* bone);
    engine::Transform* Find(std::string_view name) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    // Names up to this length fold without touching the heap.
    static constexpr std::size_t kShortName = 64;
    // The key a name is stored and looked up under: ASCII folding, as ordinal case-blind matching
    // does, into `buffer` (or `spill` for a longer name).
    std::string_view KeyOf(std::string_view name, char (&buffer)[kShortName], std::string& spill) const;

    bool ignore_case_;
    std::unordered_map<std::string, engine::Transform*, Hash, std::equal_to<>> bones_;
};

}  // namespace fox::battle
