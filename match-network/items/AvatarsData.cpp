/*
 * Turns a profile's avatar id into a number, and that number into a sprite. The constructor from
 * text goes through GetAvatarIndexFromId, which reports a bad id by exception; the constructor
 * catches it, so its caller sees index 0 and a logged warning instead. GetAvatarSprite falls back
 * to the stored index when it is given none.
 */
#include "match-network/items/AvatarsData.h"

#include <charconv>
#include <stdexcept>

#include "core/libraries/IconLibraries.h"
#include "core/logging/ConsoleLog.h"
#include "engine/resources/Resources.h"
#include "runtime/Format.h"

namespace fox::matchnet {

AvatarsData::AvatarsData(const std::string& id) {
    try {
        AvatarIndex = GetAvatarIndexFromId(id);
    } catch (const std::exception& error) {
        core::ConsoleLog::Write(core::LogType::Warning,
                                std::string("Can't get avatar index from id. Message: ") + error.what());
        AvatarIndex = 0;
    }
}

std::int32_t AvatarsData::GetAvatarIndexFromId(const std::string& id) {
    const auto first = id.find('_');
    if (first == std::string::npos) throw std::invalid_argument("Index was outside the bounds of the array.");
    const auto end = id.find('_', first + 1);
    // The part runs from the first underscore to the second, or to the end: "avatar_12_gold" has
    // them at 6 and 9, so two characters from 7 give "12".
    const std::string part =
        id.substr(first + 1, end == std::string::npos ? std::string::npos : end - first - 1);
    std::int32_t index = 0;
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
    // from_chars stops at the first character that is no digit, so the end pointer is compared
    // too: "7a" would otherwise pass as 7.
    if (part.empty() || ec != std::errc() || ptr != part.data() + part.size())
        throw std::invalid_argument("Input string was not in a correct format.");
    return index;
}

engine::Sprite* AvatarsData::GetAvatarSprite(std::optional<std::int32_t> index) const {
    const std::string name = rt::Format("avatar_{0}", index.value_or(AvatarIndex));
    const std::string path = core::IconLibraries::Instance().GetIcon(name, core::IconSizeType::Default);
    return path.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(path);
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::AvatarsData)
