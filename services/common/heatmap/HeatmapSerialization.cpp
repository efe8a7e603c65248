/*
 * Encodes heat map records and reports as NRBF, the .NET binary object format. Each record becomes
 * a complete stream with its own header and end, and a report is another stream whose array
 * elements are those byte streams. WriteHeatmapReport does the framing for both report functions;
 * SerializeHeatmapReport just gives it a sink that appends to a vector.
 */
#include "services/common/heatmap/HeatmapSerialization.h"

#include <array>
#include <string_view>

#include "platform/codec/NrbfWriter.h"

namespace fox::services::heatmap {
namespace {

using platform::NrbfWriter;
namespace hm = matchnet::protocol::HeatMap;

constexpr std::string_view kHeatmapLibrary = "HeatMap";
// The order here is the order in which WriteHeatmapObject must write the values: position, then
// team.
constexpr std::array<NrbfWriter::Member, 2> kHeatmapRecordMembers{{
    {"Position", NrbfWriter::BinaryType::PrimitiveArray, NrbfWriter::PrimitiveType::Single},
    {"Team", NrbfWriter::BinaryType::Primitive, NrbfWriter::PrimitiveType::Byte},
}};

HeatmapBytes WriteHeatmapObject(std::string_view className, const rt::Nullable<std::vector<float>>& position,
                                std::uint8_t team) {
    // Ids must differ within one stream, because references are resolved by them.
    constexpr std::int32_t root = 1, library = 2, positionId = 3;
    NrbfWriter w(64 + (position ? position->size() * 4 : 0));
    w.WriteHeader(root);
    w.WriteBinaryLibrary(library, kHeatmapLibrary);
    w.WriteClassWithMembersAndTypes(root, className, kHeatmapRecordMembers, library);
    // The object holds only a reference; the array with that id follows after the team byte. A
    // null position writes a null and no array.
    if (position)
        w.WriteMemberReference(positionId);
    else
        w.WriteObjectNull();
    w.WriteByte(team);
    if (position) w.WriteSingleArray(positionId, *position);
    w.WriteMessageEnd();
    return w.Take();
}

}  // namespace

HeatmapBytes SerializeHeatmapRecord(const hm::IHeatmapData& record) {
    if (const auto* simple = dynamic_cast<const hm::SimpleHeatmapData*>(&record))
        return WriteHeatmapObject("HeatMap.SimpleHeatmapData", simple->Position, simple->Team);
    if (const auto* death = dynamic_cast<const hm::DeathHeatmapData*>(&record))
        return WriteHeatmapObject("HeatMap.DeathHeatmapData", death->Position, death->Team);
    return {};
}

bool WriteHeatmapReport(std::span<const HeatmapBytes> records,
                        const std::function<bool(std::span<const std::uint8_t>)>& sink) {
    // Records go to the sink in pieces of about this size: a call per record costs more than the
    // bytes, and the whole report need not be held twice.
    constexpr std::size_t kPiece = 64 * 1024;
    constexpr std::int32_t root = 1;
    NrbfWriter w(kPiece + 1024);
    w.WriteHeader(root);
    w.WriteByteArrayArrayHeader(root, records.size());
    std::int32_t id = root;
    for (const auto& r : records) {
        // The root array has id 1, so the records take 2, 3, 4 and so on.
        w.WriteByteArray(++id, r);
        // Tested after a whole record, so a piece never splits one and may exceed 65,536 bytes.
        if (w.Written().size() >= kPiece) {
            if (!sink(w.Written())) return false;
            w.Clear();
        }
    }
    w.WriteMessageEnd();
    // Reached for an empty report too, so the sink then still gets one complete stream.
    return sink(w.Written());
}

HeatmapBytes SerializeHeatmapReport(std::span<const HeatmapBytes> records) {
    std::size_t size = 32;
    // Ten bytes per record cover its array header: two records of 100 bytes reserve 32 + 110 + 110
    // = 252.
    for (const auto& r : records) size += r.size() + 10;
    HeatmapBytes out;
    out.reserve(size);
    WriteHeatmapReport(records, [&out](std::span<const std::uint8_t> piece) {
        out.insert(out.end(), piece.begin(), piece.end());
        return true;
    });
    return out;
}

}  // namespace fox::services::heatmap
