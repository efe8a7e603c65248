#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/utils/GraphNode.h"

namespace fox::core {

class GraphInfo {
public:
    std::shared_ptr<GraphNode> Root;
    std::unordered_map<std::string, std::shared_ptr<GraphNode>> Nodes;

    // 1 + the largest node depth; InvalidOperationException for a graph without nodes.
    int32_t GetGraphDepth() const;
};

}  // namespace fox::core
