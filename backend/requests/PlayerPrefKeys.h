#pragma once

namespace fox::backend {

// The save-storage keys of the player's identity.
struct PlayerPrefKeys {
    static constexpr const char* PlayerIdKey = "PlayerId";
    static constexpr const char* PlayerShortIdKey = "ShortId";
    // The player id's copy in the engine's stored settings, which a damaged save storage cannot
    // take with it. Not "PlayerId": the request replay writes an integer there to start afresh.
    static constexpr const char* StoredPlayerIdKey = "BackendPlayerId";
};

}  // namespace fox::backend
