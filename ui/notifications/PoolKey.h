#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fox::ui::GlobalNotification {

// What a notification's content pop-up is kept under for reuse; no key means it is not kept.
struct PoolKey {
    std::optional<std::int32_t> Key;

    bool IsPoolable() const { return Key.has_value(); }
    // "Key {0} isPoolable: {1}"
    std::string ToString() const;
    // Equal texts give equal keys within a run; the key is never stored.
    static PoolKey FromText(std::string_view text);

    friend bool operator==(const PoolKey&, const PoolKey&) = default;
};

}  // namespace fox::ui::GlobalNotification
