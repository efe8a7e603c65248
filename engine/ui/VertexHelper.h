#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace fox::engine {

// One vertex of an interface element's mesh: its place in the element's own space, two texture
// coordinate sets and its colour.
struct UIVertex {
    Vector3 position{0, 0, 0};
    Vector2 uv0{0, 0};
    Vector2 uv1{0, 0};
    Color color{1, 1, 1, 1};
};

// The mesh a graphic hands its mesh effects while it is rebuilt. Headless a graphic is one quad: its
// rectangle's corners bottom-left, top-left, top-right, bottom-right, uv0 over the unit square.
class VertexHelper {
public:
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    // Out-of-range indices are ignored.
    void PopulateUIVertex(UIVertex& vertex, int i) const {
        if (i >= 0 && i < currentVertCount()) vertex = vertices_[static_cast<std::size_t>(i)];
    }
    void SetUIVertex(const UIVertex& vertex, int i) {
        if (i >= 0 && i < currentVertCount()) vertices_[static_cast<std::size_t>(i)] = vertex;
    }
    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    void Clear() { vertices_.clear(); }
    const std::vector<UIVertex>& vertices() const { return vertices_; }

private:
    std::vector<UIVertex> vertices_;
};

}  // namespace fox::engine
