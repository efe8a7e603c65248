/*
 * Derives a graph's depth from the depths stored in its nodes.
 */
#include "core/utils/GraphInfo.h"

#include <algorithm>

#include "core/utils/InvalidOperationException.h"

namespace fox::core {

int32_t GraphInfo::GetGraphDepth() const {
    if (Nodes.empty()) throw InvalidOperationException("Sequence contains no elements");
    int32_t best = INT32_MIN;
    // A null node counts as depth 0.
    for (const auto& [id, node] : Nodes) best = std::max(best, node ? node->Depth : 0);
    return best + 1;
}

}  // namespace fox::core
