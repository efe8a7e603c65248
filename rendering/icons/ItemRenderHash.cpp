/*
 * Turns item paths into repeatable 32-bit hashes. Body parts and weapons multiply the first path's
 * H by 397 and XOR in the rest, while an upgrade is the plain J of its path. Since the results
 * name icon files, a change to any constant or to the order of the operations would lose the match
 * with existing icons.
 */
#include "rendering/icons/ItemRenderHash.h"

#include <string>

#include "runtime/Hashes.h"

namespace fox::rendering {

namespace {

// A path left empty stands for the missing string, which adds nothing to a hash.
std::uint32_t PathHashOf(const std::string& path) {
    return path.empty() ? 0u : static_cast<std::uint32_t>(ItemRenderHash::H(path));
}

}  // namespace

std::int32_t ItemRenderHash::H(std::string_view utf8) {
    const std::u16string units = rt::Utf8ToUtf16(utf8);
    std::uint32_t a = 5381;
    std::uint32_t b = 5381;
    // Even positions feed a and odd ones b. For "ab", a becomes 5381 * 33 ^ 97 = 177604 and b
    // becomes 5381 * 33 ^ 98 = 177607.
    for (std::size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        a = (a * 33u) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) break;
        b = (b * 33u) ^ units[i + 1];
    }
    return static_cast<std::int32_t>(a + b * 1566083941u);
}

std::int32_t ItemRenderHash::J(std::string_view utf8) {
    std::uint32_t h = 0;
    // "ab" gives 97 * 31 + 98 = 3105. The sum is unsigned because signed overflow is undefined in
    // C++.
    for (char16_t unit : rt::Utf8ToUtf16(utf8)) h = h * 31u + unit;
    return static_cast<std::int32_t>(h);
}

std::int32_t ItemRenderHash::Of(const battle::BodyPartConstructionData& data) {
    return static_cast<std::int32_t>(PathHashOf(data.PartPath) * 397u ^ PathHashOf(data.MatPath));
}

std::int32_t ItemRenderHash::Of(const matchnet::UpgradeConstructData& data) {
    return J(data.UpgradePath);
}

std::int32_t ItemRenderHash::Of(const matchnet::protocol::WeaponConstructData& data) {
    std::uint32_t upgrades = 0;
    // Adding makes the order of the upgrades irrelevant, so the same set listed differently gives
    // the same hash.
    for (const std::string& path : data.UpgradesPaths) upgrades += PathHashOf(path);
    return static_cast<std::int32_t>(PathHashOf(data.BodyPath) * 397u ^ upgrades);
}

}  // namespace fox::rendering
