/*
 * Feeds one input of arbitrary bytes to the decoders in turn: MessagePack records and maps, room
 * packets, bundle archives, a bare skip over values, and the JSON parser. The record types
 * declared first exist to give the codec a mix of scalars, containers, nullables, a union and
 * nesting. Rejecting an input is a normal outcome; what counts as a finding is a decoded value
 * that does not encode to the same bytes again, or two map types that disagree. The decoders run
 * independently, so an input one of them refuses still reaches the next.
 */
#include "platform/fuzz/CodecFuzzEntry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bundles/BundleArchiveRecord.h"
#include "platform/codec/JsonReader.h"
#include "platform/codec/MessagePackSerializationException.h"
#include "platform/codec/MessagePackSerializer.h"
#include "platform/codec/Record.h"
#include "platform/codec/RecordCodec.h"
#include "platform/fuzz/RoundTrip.h"
#include "platform/room/RoomWire.h"
#include "runtime/DateTime.h"
#include "runtime/Decimal.h"
#include "runtime/Dictionary.h"
#include "runtime/Guid.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "runtime/SortedMap.h"
#include "runtime/TimeSpan.h"

namespace fox::platform::fuzz {
namespace records {

// The union of this file: key 0 is a Leaf and key 1 a Branch, as the codec list below declares.
class INode {
    FOX_INLINE_INTERFACE(INode, "Fuzz.INode")
    FOX_UNION(INode)
};

// A plain struct with no null form of its own; it is used as a list element in Root and inside an
// optional in Branch.
struct Point {
    FOX_STRUCT(Point, "Fuzz.Point")
    float X = 0;
    float Y = 0;
    FOX_RECORD(Point, FOX_KEY(0, X), FOX_KEY(1, Y))
};

// The end of a tree, holding the text-like and time-like runtime types. Its keys leave out 2, so
// the codec has to cope with a gap.
class Leaf : public rt::Object, public INode {
    FOX_CLASS(Leaf, "Fuzz.Leaf", rt::Object, INode)
public:
    rt::Nullable<std::string> Name;
    std::int64_t Value = 0;
    rt::Guid Id;
    rt::DateTime When;
    rt::TimeSpan Span;
    rt::Decimal Amount;
    FOX_RECORD(Leaf, FOX_KEY(0, Name), FOX_KEY(1, Value), FOX_KEY(3, Id), FOX_KEY(4, When), FOX_KEY(5, Span),
               FOX_KEY(6, Amount))
};

// The recursive case: children lead back to the union and the parent to another Branch, so an
// input can nest as deep as the reader lets it.
class Branch : public rt::Object, public INode {
    FOX_CLASS(Branch, "Fuzz.Branch", rt::Object, INode)
public:
    rt::Nullable<std::vector<std::shared_ptr<INode>>> Children;
    // An owning pointer like the children, read as a nested value of its own; it is not linked to
    // the branch that contains it.
    std::shared_ptr<Branch> Parent;
    std::optional<Point> Origin;
    FOX_RECORD(Branch, FOX_KEY(0, Children), FOX_KEY(1, Parent), FOX_KEY(2, Origin))
};

// The widest record, reaching the other types here through its fields. Its keys leave out 9.
class Root : public rt::Object {
    FOX_CLASS(Root, "Fuzz.Root", rt::Object)
public:
    bool Flag = false;
    std::uint8_t Small = 0;
    std::int32_t Count = 0;
    double Ratio = 0;
    rt::Nullable<rt::Bytes> Data;
    rt::Nullable<rt::Dictionary<std::string, std::int32_t>> Scores;
    std::map<std::int32_t, std::shared_ptr<Leaf>> Leaves;
    std::set<std::string> Tags;
    std::vector<Point> Path;
    std::shared_ptr<INode> Tree;
    FOX_RECORD(Root, FOX_KEY(0, Flag), FOX_KEY(1, Small), FOX_KEY(2, Count), FOX_KEY(3, Ratio),
               FOX_KEY(4, Data), FOX_KEY(5, Scores), FOX_KEY(6, Leaves), FOX_KEY(7, Tags), FOX_KEY(8, Path),
               FOX_KEY(10, Tree))
};

FOX_RECORD_CODEC(Point)
FOX_RECORD_CODEC(Leaf)
FOX_RECORD_CODEC(Branch)
FOX_RECORD_CODEC(Root)
FOX_UNION_CODEC(INode, FOX_CASE(0, Leaf), FOX_CASE(1, Branch))

}  // namespace records

using namespace records;

// Where both decode, the sorted map holds what std::map holds (their budgets differ, so one may fail
// where the other reads).
template <class K, class V>
void TrySortedMap(std::span<const std::uint8_t> input, const MessagePackSerializerOptions& options) {
    // The sorted map has to round-trip on its own before it is compared with std::map.
    TryRoundTrip<rt::SortedMap<K, V>>(input, options);
    std::vector<std::uint8_t> ours, theirs;
    try {
        // Both maps are written in key order, so equal entries give equal bytes and the encoded
        // forms can stand in for an entry-by-entry comparison.
        ours = MessagePackSerializer::Serialize(
            MessagePackSerializer::Deserialize<rt::SortedMap<K, V>>(input, options));
        theirs = MessagePackSerializer::Serialize(
            MessagePackSerializer::Deserialize<std::map<K, V>>(input, options));
    } catch (const MessagePackSerializationException&) {
        // A refusal by either map ends the comparison; this is also the way out for a key read
        // twice.
        return;
    }
    if (ours != theirs) Finding("sorted map reads other entries than std::map");
}

// Other exception types than the ones caught here are not swallowed by the blocks below, so they
// leave the function and surface as failures.
void DecodeAll(const std::uint8_t* data, size_t size) {
    std::span<const std::uint8_t> input(data, size);
    // The limits the client and the peers decode with: a smaller decompression limit or depth would hide
    // what a message can make of them. The LZ4 mode reads plain messages too.
    const MessagePackSerializerOptions plain;
    const MessagePackSerializerOptions lz4 = plain.WithCompression(MessagePackCompression::Lz4Block);
    TryRoundTrip<Root>(input, plain);
    TryRoundTrip<Root>(input, lz4);
    TryRoundTrip<INode>(input, lz4);
    TryRoundTrip<std::vector<std::shared_ptr<Branch>>>(input, lz4);
    TryRoundTrip<std::map<std::string, rt::Nullable<std::vector<std::int64_t>>>>(input, lz4);
    // The string key takes the sorted map reader's path that builds keys in place from a text
    // view; the integer key below takes the path that reads a key first and moves it in.
    TrySortedMap<std::string, rt::Nullable<std::vector<std::int64_t>>>(input, lz4);
    TrySortedMap<std::int32_t, std::shared_ptr<Leaf>>(input, plain);
    // The room service's packets, as both its ends read them.
    if (auto message = room::wire::Decode(input)) {
        // The first encoding is compared with the second, not with the input, since an input may
        // spell the same packet in another way than the encoder does.
        const std::vector<std::uint8_t> once = room::wire::Encode(*message);
        auto again = room::wire::Decode(once);
        if (!again || room::wire::Encode(*again) != once) Finding("room packet re-encoding is not stable");
    }
    // Bundle archives (the manifest is one), as the client reads what a bundle server sends.
    if (auto archive = bundles::BundleArchive::Decode(input)) {
        // Same check as for room packets: decode, encode, decode again, and expect the same bytes.
        const std::vector<std::uint8_t> once = archive->Encode();
        auto again = bundles::BundleArchive::Decode(once);
        if (!again || again->Encode() != once) Finding("bundle archive re-encoding is not stable");
        for (const bundles::BundleArchiveAsset& asset : archive->Assets) {
            // Only assets marked as JSON hold text for the parser; the others are covered by the
            // re-encoding check alone.
            if (asset.Kind != bundles::BundleArchiveAssetKind::JSON) continue;
            try {
                // The result is dropped, as running the parser over the bytes is the whole point;
                // a refusal just moves on to the next asset.
                ParseUntrustedJson(
                    std::string_view(reinterpret_cast<const char*>(asset.Bytes.data()), asset.Bytes.size()));
            } catch (const JsonReadException&) {
            }
        }
    }
    // Walks the input as a run of values without building them, so bytes after the first value are
    // visited too; an empty input ends at once.
    try {
        MessagePackReader reader(input);
        while (!reader.End()) reader.Skip();
    } catch (const MessagePackSerializationException&) {
    }
    // The raw input once more, this time as JSON text, whether or not it decoded as anything
    // above.
    try {
        ParseUntrustedJson(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const JsonReadException&) {
    }
}

}  // namespace fox::platform::fuzz
