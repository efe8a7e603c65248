#pragma once

#include <cstdint>

namespace fox::battle::ai {

enum class NodeType : std::int32_t { None = 0, DefendableNode = 1 };

// A graph node a bot is sent to, and whether it is to be held.
struct TargetNode {
    std::int32_t Node = 0;
    ai::NodeType NodeType = NodeType::None;
};

}  // namespace fox::battle::ai
