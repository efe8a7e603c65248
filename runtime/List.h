#pragma once

#include <vector>

#include "runtime/BlockPool.h"

namespace fox::rt {

// A record's list. Its array comes from the block pool, large arrays included, so a decoded record's
// lists are served and given back without the general allocator, whatever state other code left it in.
template <class T>
using List = std::vector<T, PoolAllocator<T>>;

}  // namespace fox::rt
