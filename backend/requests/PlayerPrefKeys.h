#pragma once

namespace fox::backend::ServerClientUtils {

// The save-storage keys of the player's identity.
struct PlayerPrefKeys {
    static constexpr const char* PlayerIdKey = "PlayerId";
    static constexpr const char* PlayerShortIdKey = "ShortId";
};

}  // namespace fox::backend::ServerClientUtils
