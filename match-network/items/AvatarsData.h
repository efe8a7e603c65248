#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/ui/Sprite.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::matchnet {

// The player's avatar, by its index, and the lookup from an index to its picture.
class AvatarsData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(AvatarsData, "GamePlay.Data.AvatarsData", rt::Object, shared::protocol::IData)
public:
    AvatarsData() = default;
    explicit AvatarsData(std::int32_t index) : AvatarIndex(index) {}
    // An id such as "avatar_7"; one that does not parse is written to the console and gives index 0
    // (a bad id in a profile must not stop the client's start-up).
    explicit AvatarsData(const std::string& id);

    std::int32_t AvatarIndex = 0;

    // The icon "avatar_{index}" of the icon library at its default size (the given index, else this
    // record's); null when the library has none.
    engine::Sprite* GetAvatarSprite(std::optional<std::int32_t> index = std::nullopt) const;

    // The number after the first underscore ("avatar_7" gives 7); std::invalid_argument when there is
    // no such part or it is no whole number.
    static std::int32_t GetAvatarIndexFromId(const std::string& id);
};

}  // namespace fox::matchnet
