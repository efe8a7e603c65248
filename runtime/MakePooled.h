#pragma once

#include <memory>
#include <utility>

#include "runtime/BlockPool.h"

namespace fox::rt {

// A record made and let go at every frame or shot, with its count, in one pooled block.
template <class T, class... Args>
std::shared_ptr<T> MakePooled(Args&&... args) {
    return std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace fox::rt
