#include "battle/common/navigation/NodeRecords.h"

#include <cstring>

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::battle::Nodes::NodePosInfo)
FOX_RECORD_CODEC(fox::battle::Nodes::NodeRaycastInfo)
FOX_RECORD_CODEC(fox::battle::Nodes::EditorInterestPointData)

FOX_TYPE(fox::battle::Nodes::INodeData)
FOX_TYPE(fox::battle::Nodes::NodeData)

namespace fox::battle::Nodes {

void LightNodeLists::Resize(std::size_t lists) {
    if (lists >= size()) {
        BeginList();
        starts_.resize(lists + 1, static_cast<std::uint32_t>(nodes_.size()));
        return;
    }
    nodes_.resize(starts_[lists]);
    starts_.resize(lists + 1);
}

}  // namespace fox::battle::Nodes

namespace fox::platform {

using battle::Nodes::LightNodeLists;
using battle::Nodes::NodeData;
using battle::Nodes::NodePosInfo;

namespace {

// A plain cursor over the forms the graph's writer uses (array headers, nil, the integer forms up to
// 32 bits, float32): a graph is mostly small records, and through the reader each of its values pays
// for the reader's state kept in memory. It answers false at anything else, short bytes included; the
// caller then reads the same bytes again through the reader, which knows every form and every error.
class Cursor {
public:
    explicit Cursor(MessagePackReader& r)
        : begin_(r.ReadRaw(0).data()), p_(begin_), end_(begin_ + r.Remaining()) {}

    std::size_t Consumed() const { return static_cast<std::size_t>(p_ - begin_); }

    bool Nil() {
        if (p_ == end_ || *p_ != MessagePackCode::Nil) return false;
        ++p_;
        return true;
    }
    // A count is no larger than the bytes left, as the reader checks.
    bool Array(std::uint32_t& n) {
        if (p_ == end_) return false;
        const std::uint8_t c = *p_;
        if (c >= MessagePackCode::MinFixArray && c <= MessagePackCode::MaxFixArray) {
            n = c & 0x0fu;
            ++p_;
        } else if (c == MessagePackCode::Array16 && Left() >= 3) {
            n = MessagePackReader::Load16(p_ + 1);
            p_ += 3;
        } else if (c == MessagePackCode::Array32 && Left() >= 5) {
            n = MessagePackReader::Load32(p_ + 1);
            p_ += 5;
        } else {
            return false;
        }
        return n <= Left();
    }
    bool Int(std::int32_t& v) {
        if (p_ == end_) return false;
        const std::uint8_t c = *p_;
        if (c <= MessagePackCode::MaxFixInt || c >= MessagePackCode::MinNegativeFixInt) {
            // A negative fixint is the byte less 256.
            v = c <= MessagePackCode::MaxFixInt ? c : static_cast<std::int32_t>(c) - 256;
            ++p_;
            return true;
        }
        // The form of node indices from 256 to 65535 first: most of a large graph's.
        if (c == MessagePackCode::UInt16 && Left() >= 3) {
            v = MessagePackReader::Load16(p_ + 1);
            p_ += 3;
            return true;
        }
        if (c == MessagePackCode::UInt8 && Left() >= 2) {
            v = p_[1];
            p_ += 2;
            return true;
        }
        if (Left() < 5) return false;
        const std::uint32_t u = MessagePackReader::Load32(p_ + 1);
        if (c == MessagePackCode::Int32 || (c == MessagePackCode::UInt32 && u <= 0x7fffffffu)) {
            v = static_cast<std::int32_t>(u);
            p_ += 5;
            return true;
        }
        return false;  // int8, int16 and the rest: the reader's
    }
    bool Single(float& v) {
        if (Left() < 5 || *p_ != MessagePackCode::Float32) return false;
        const std::uint32_t bits = MessagePackReader::Load32(p_ + 1);
        std::memcpy(&v, &bits, 4);
        p_ += 5;
        return true;
    }

private:
    std::size_t Left() const { return static_cast<std::size_t>(end_ - p_); }
    bool Take(std::size_t size) {
        if (Left() < size) return false;
        p_ += size;
        return true;
    }

    const std::uint8_t* begin_;
    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

// The per-node records all sit at the same depth: their levels are entered once for the whole array.
// The fast forms work on a copy of the reader (its nesting and budget), given back only on success.
bool ReadLightNodesFast(MessagePackReader& reader, LightNodeLists& lists) {
    MessagePackReader r = reader;
    Cursor c(r);
    std::uint32_t count = 0;
    if (!c.Array(count)) return false;
    r.EnterNested();
    r.Charge(codec::kBlockCost + (size_t{count} + 1) * sizeof(std::uint32_t));
    lists.Reserve(count);
    if (count != 0) {
        r.EnterNested();  // a node's record
        r.EnterNested();  // its list
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        lists.BeginList();
        std::uint32_t fields = 0;
        if (!c.Nil()) {
            if (!c.Array(fields) || fields > 1) return false;
            std::uint32_t nodes = 0;
            if (fields == 1 && !c.Nil()) {
                if (!c.Array(nodes)) return false;
                // The one list grows by doubling: its old block and the new one live together.
                r.Charge(3 * size_t{nodes} * sizeof(std::int32_t));
                for (std::uint32_t n = 0; n < nodes; ++n) {
                    std::int32_t v;
                    if (!c.Int(v)) return false;
                    lists.Push(v);
                }
            }
        }
        lists.EndList();
    }
    if (count != 0) {
        r.LeaveNested();
        r.LeaveNested();
    }
    r.LeaveNested();
    r.ReadRaw(c.Consumed());
    reader = r;
    return true;
}

void ReadLightNodes(MessagePackReader& r, LightNodeLists& lists) {
    if (ReadLightNodesFast(r, lists)) return;
    lists.Clear();
    if (r.TryReadNil()) r.ThrowInvalid("the node data has no visibility lists");
    const std::uint32_t count = r.ReadArrayHeader();
    r.EnterNested();
    r.Charge(codec::kBlockCost + (size_t{count} + 1) * sizeof(std::uint32_t));
    lists.Reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        lists.BeginList();
        if (!r.TryReadNil()) {
            const std::uint32_t fields = r.ReadArrayHeader();
            r.EnterNested();
            if (fields > 0 && !r.TryReadNil()) {
                const std::uint32_t nodes = r.ReadArrayHeader();
                r.EnterNested();
                r.Charge(3 * size_t{nodes} * sizeof(std::int32_t));
                for (std::uint32_t n = 0; n < nodes; ++n) lists.Push(r.ReadInteger<std::int32_t>());
                r.LeaveNested();
            }
            for (std::uint32_t f = 1; f < fields; ++f) r.Skip();  // keys of a newer writer
            r.LeaveNested();
        }
        lists.EndList();
    }
    r.LeaveNested();
}

bool ReadPositionsFast(MessagePackReader& reader, std::vector<engine::Vector3>& positions) {
    MessagePackReader r = reader;
    Cursor c(r);
    std::uint32_t count = 0;
    if (!c.Array(count)) return false;
    r.EnterNested();
    r.Charge(codec::kBlockCost + size_t{count} * sizeof(engine::Vector3));
    positions.reserve(count);
    if (count != 0) r.EnterNested();  // a node's record
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t fields = 0;
        engine::Vector3 p;
        if (!c.Array(fields) || fields != 3 || !c.Single(p.x) || !c.Single(p.y) || !c.Single(p.z))
            return false;
        positions.push_back(p);
    }
    if (count != 0) r.LeaveNested();
    r.LeaveNested();
    r.ReadRaw(c.Consumed());
    reader = r;
    return true;
}

void ReadPositions(MessagePackReader& r, std::vector<engine::Vector3>& positions) {
    if (ReadPositionsFast(r, positions)) return;
    positions.clear();
    if (r.TryReadNil()) r.ThrowInvalid("the node data has no positions");
    const std::uint32_t count = r.ReadArrayHeader();
    r.EnterNested();
    r.Charge(codec::kBlockCost + size_t{count} * sizeof(engine::Vector3));
    positions.reserve(count);
    NodePosInfo node;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (r.IsNil()) r.ThrowInvalid("the node data has a missing position");
        Formatter<NodePosInfo>::Read(r, node);
        positions.push_back(node.ToVector3());
    }
    r.LeaveNested();
}

}  // namespace

void Formatter<NodeData>::Write(MessagePackWriter& w, const NodeData& value) {
    w.EnterNested();
    w.WriteArrayHeader(2);
    w.WriteArrayHeader(static_cast<std::uint32_t>(value.RayCastInfos.size()));
    w.EnterNested();
    for (const auto nodes : value.RayCastInfos) {
        w.EnterNested();
        w.WriteArrayHeader(1);
        w.WriteArrayHeader(static_cast<std::uint32_t>(nodes.size()));
        w.EnterNested();
        for (const std::int32_t n : nodes) w.WriteInt32(n);
        w.LeaveNested();
        w.LeaveNested();
    }
    w.LeaveNested();
    w.WriteArrayHeader(static_cast<std::uint32_t>(value.PosInfos.size()));
    w.EnterNested();
    for (const auto& p : value.PosInfos) Formatter<NodePosInfo>::Write(w, NodePosInfo(p));
    w.LeaveNested();
    w.LeaveNested();
}

void Formatter<NodeData>::Read(MessagePackReader& r, NodeData& value) {
    value.RayCastInfos.Clear();
    value.PosInfos.clear();
    const std::uint32_t fields = r.ReadArrayHeader();
    r.EnterNested();
    if (fields < 2) r.ThrowInvalid("the node data has no positions or no visibility lists");
    ReadLightNodes(r, value.RayCastInfos);
    ReadPositions(r, value.PosInfos);
    for (std::uint32_t f = 2; f < fields; ++f) r.Skip();  // keys of a newer writer
    r.LeaveNested();
}

void Formatter<NodeData>::Json(JsonWriter& j, const NodeData& value) {
    j.BeginObject();
    j.Key("RayCastInfos");
    j.BeginArray();
    for (const auto nodes : value.RayCastInfos) {
        j.BeginObject();
        j.Key("LightNodes");
        j.BeginArray();
        for (const std::int32_t n : nodes) j.Int(n);
        j.EndArray();
        j.EndObject();
    }
    j.EndArray();
    j.Key("PosInfos");
    j.BeginArray();
    for (const auto& p : value.PosInfos) Formatter<NodePosInfo>::Json(j, NodePosInfo(p));
    j.EndArray();
    j.EndObject();
}

}  // namespace fox::platform
