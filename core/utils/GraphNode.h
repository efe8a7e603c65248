#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace fox::core {

// A named node of a graph; its builder sets the links and the depth. Parents are held weakly so that
// a graph with cycles of parents and children frees itself.
class GraphNode {
public:
    explicit GraphNode(std::string id) : Id(std::move(id)) {}

    std::string Id;
    std::set<std::shared_ptr<GraphNode>> Children;
    std::set<std::weak_ptr<GraphNode>, std::owner_less<std::weak_ptr<GraphNode>>> Parents;
    int32_t Depth = 0;
};

}  // namespace fox::core
