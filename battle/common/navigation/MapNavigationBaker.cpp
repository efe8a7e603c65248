/*
 * Turns a map layout's boxes into navigation data for bots. Boxes reduces the geometry to
 * axis-aligned bounds, which both the node graph and the mesh source are built from, while
 * interest points are copied straight from the layout. BakeNodes first places nodes on floors and
 * then tests each pair for sight, so its cost grows with the square of the node count. The byte
 * methods bake afresh at each call and serialize the result.
 */
#include "battle/common/navigation/MapNavigationBaker.h"

#include <algorithm>
#include <cmath>

#include "platform/codec/MessagePackSerializer.h"

namespace fox::battle::Nodes {

namespace {

struct Box {
    engine::Vector3 min, max;
};

std::vector<Box> Boxes(const matchnet::match::MapLayout& layout) {
    std::vector<Box> out;
    for (const auto& b : layout.Geometry) {
        if (b.Layer != "Base") continue;
        const engine::Vector3 c{b.Centre.x, b.Centre.y, b.Centre.z};
        // Sizes are taken as absolute values, so min never exceeds max even for a negative size;
        // the tests below rely on that order.
        const engine::Vector3 h{std::fabs(b.Size.x) / 2, std::fabs(b.Size.y) / 2, std::fabs(b.Size.z) / 2};
        out.push_back({c - h, c + h});
    }
    return out;
}

// A floor: a box low and flat enough to walk on from the ground.
bool IsFloor(const Box& b) {
    // A box from y = -1 to y = 0 qualifies with its top at 0 and a thickness of 1; a crate from 0
    // to 1 fails on its top.
    return b.max.y <= 0.5f && b.max.y - b.min.y <= 1.0f;
}

// Strict comparisons: a point on a face is outside, so boxes that merely touch do not block each
// other.
bool Inside(const Box& b, const engine::Vector3& p) {
    return p.x > b.min.x && p.x < b.max.x && p.y > b.min.y && p.y < b.max.y && p.z > b.min.z && p.z < b.max.z;
}

// Whether the segment a→b passes through the box (slab test).
bool Crosses(const Box& box, const engine::Vector3& a, const engine::Vector3& b) {
    // t0 and t1 bound the part of the segment inside all slabs so far. For x running from 0 to 10
    // and a box from 4 to 6, that part is 0.4 to 0.6; once another axis leaves nothing of it, the
    // segment misses.
    double t0 = 0, t1 = 1;
    const double from[3] = {a.x, a.y, a.z}, to[3] = {b.x, b.y, b.z};
    const double lo[3] = {box.min.x, box.min.y, box.min.z}, hi[3] = {box.max.x, box.max.y, box.max.z};
    for (int i = 0; i < 3; ++i) {
        const double d = to[i] - from[i];
        // A segment parallel to the slab would divide by almost zero; it either lies between the
        // two planes all along or misses the box.
        if (std::fabs(d) < 1e-12) {
            if (from[i] <= lo[i] || from[i] >= hi[i]) return false;
            continue;
        }
        double ta = (lo[i] - from[i]) / d, tb = (hi[i] - from[i]) / d;
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 >= t1) return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<NodeData> MapNavigationBaker::BakeNodes(const matchnet::match::MapLayout& layout) {
    const auto boxes = Boxes(layout);
    std::vector<engine::Vector3> nodes;
    for (const auto& floor : boxes) {
        if (!IsFloor(floor)) continue;
        const float y = floor.max.y;
        // Nodes start half a spacing in from the edge: a floor from 0 to 10 gets them at 2 and 6,
        // since 10 is no longer below the maximum. A floor 2 wide or less gets none.
        for (float z = floor.min.z + Spacing / 2; z < floor.max.z; z += Spacing)
            for (float x = floor.min.x + Spacing / 2; x < floor.max.x; x += Spacing) {
                // Samples near the feet, waist and head must all be free. The lowest lies 0.1
                // above the floor's top, so a floor does not block its own nodes.
                bool blocked = false;
                for (const auto& other : boxes)
                    for (float up : {0.1f, 1.0f, 1.9f}) blocked = blocked || Inside(other, {x, y + up, z});
                if (!blocked) nodes.push_back({x, y, z});
            }
    }
    auto data = std::make_shared<NodeData>();
    std::vector<std::vector<std::int32_t>> sight(nodes.size());
    const engine::Vector3 eye{0, EyeHeight, 0};
    // Each pair is tested once and entered on both sides, which keeps sight mutual.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (std::size_t j = i + 1; j < nodes.size(); ++j) {
            if ((nodes[i] - nodes[j]).sqrMagnitude() > MaxSight * MaxSight) continue;
            bool seen = true;
            for (const auto& box : boxes)
                if (Crosses(box, nodes[i] + eye, nodes[j] + eye)) {
                    seen = false;
                    break;
                }
            if (!seen) continue;
            sight[i].push_back(static_cast<std::int32_t>(j));
            sight[j].push_back(static_cast<std::int32_t>(i));
        }
    // A node's number is its index in PosInfos, and the sight lists refer to these numbers. The
    // lists must be appended in the same order, one per node, even when a node sees nothing.
    data->PosInfos = nodes;
    for (auto& seen : sight) {
        std::sort(seen.begin(), seen.end());
        data->RayCastInfos.Append(seen);
    }
    return data;
}

std::shared_ptr<EditorInterestPointData> MapNavigationBaker::BakeInterestPoints(
    const matchnet::match::MapLayout& layout) {
    auto data = std::make_shared<EditorInterestPointData>();
    // The three lists run in parallel: entry i of each belongs to the same interest point, so they
    // must grow together.
    data->Position = std::vector<std::shared_ptr<NodePosInfo>>{};
    data->Range = std::vector<float>{};
    data->Teams = std::vector<std::vector<std::int32_t>>{};
    for (const auto& p : layout.InterestPoints) {
        data->Position->push_back(std::make_shared<NodePosInfo>(p.Position.x, p.Position.y, p.Position.z));
        data->Range->push_back(p.Range);
        data->Teams->push_back(p.Teams);
    }
    return data;
}

engine::NavMeshBuildSource MapNavigationBaker::NavMeshSource(const matchnet::match::MapLayout& layout) {
    engine::NavMeshBuildSource source;
    for (const auto& b : Boxes(layout)) {
        // Indices are relative to the box, so they are shifted by the vertices already stored: the
        // second box starts at 8.
        const auto base = static_cast<std::int32_t>(source.vertices.size());
        // The bits of i choose the corner: 1 for x, 2 for y, 4 for z. Corner 5 is therefore max x,
        // min y, max z, and the face table depends on this numbering.
        for (int i = 0; i < 8; ++i)
            source.vertices.push_back(
                {i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z});
        // Six faces, wound so that their normals point out (the top one up).
        static constexpr std::int32_t faces[12][3] = {{2, 6, 7}, {2, 7, 3}, {0, 1, 5}, {0, 5, 4},
                                                      {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5},
                                                      {0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}};
        for (const auto& f : faces)
            for (std::int32_t v : f) source.indices.push_back(base + v);
    }
    return source;
}

std::vector<std::uint8_t> MapNavigationBaker::NodeDataBytes(const matchnet::match::MapLayout& layout) {
    return platform::LZ4MessagePackSerializer::Serialize(BakeNodes(layout));
}

std::vector<std::uint8_t> MapNavigationBaker::InterestPointBytes(const matchnet::match::MapLayout& layout) {
    return platform::LZ4MessagePackSerializer::Serialize(BakeInterestPoints(layout));
}

}  // namespace fox::battle::Nodes
