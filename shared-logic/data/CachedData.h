#pragma once

#include <memory>
#include <utility>

namespace fox::shared::protocol {

// One entry of an owner's cache: what a lookup found, or null for a lookup that found nothing (a
// remembered miss).
template <class T>
struct CachedData {
    CachedData() = default;
    explicit CachedData(std::shared_ptr<T> data, bool isCached = true)
        : Data(std::move(data)), IsCached(isCached) {}

    std::shared_ptr<T> Data;
    bool IsCached = true;
};

}  // namespace fox::shared::protocol
