/*
 * Turns plain MessagePack bytes into the form a message travels in and back, using buffers that
 * each thread keeps between calls. On the way out, a WriterLease lends a cleared writer, and
 * AppendMessage copies its bytes or wraps them as one LZ4 block in an extension. On the way in,
 * PlainMessage exposes the input itself or decompresses it into a pooled buffer, after checking
 * the announced length against the limits. Both classes take the next free pool entry and return
 * it in their destructors, so nested leases must end in reverse order, on the thread that took
 * them.
 */
#include "platform/codec/MessagePackSerializer.h"

#include <lz4.h>

#include <climits>
#include <string>

#include "platform/codec/MessagePackSerializationException.h"
#include "platform/lz4/Lz4Encoder.h"

namespace fox::platform::codec {
namespace {

// Plain messages below this size are not compressed.
constexpr size_t kCompressionThreshold = 64;
// Header of the compressed form: ext32 code, 4-byte length, type 99, then 0xd2 and the plain length.
constexpr size_t kCompressedHeaderSize = 11;
// An LZ4 block cannot expand by more than this factor (a long match costs at least one byte per 255).
constexpr std::uint64_t kLz4MaxRatio = 255;

// Per-thread pools, so steady-state serialization allocates nothing but its result. A nested call (a
// formatter that serializes on its own) takes the next entry.
struct Pools {
    // Held by pointer so that growing the vector for a nested call does not move a writer an outer
    // lease still points to.
    std::vector<std::unique_ptr<MessagePackWriter>> writers;
    // Entries below this index are lent out and the rest are free; the counter works as a stack
    // top.
    size_t writers_in_use = 0;
    std::vector<std::unique_ptr<std::vector<std::uint8_t>>> buffers;
    size_t buffers_in_use = 0;
};
thread_local Pools t_pools;

// Buffers that grew for one huge message are not kept for the thread's life.
constexpr size_t kMaxPooledCapacity = size_t{1} << 20;

}  // namespace

WriterLease::WriterLease(const MessagePackSerializerOptions& options) {
    Pools& p = t_pools;
    // The pool grows only when every entry is lent out, so its size follows the deepest nesting
    // seen on this thread.
    if (p.writers_in_use == p.writers.size()) p.writers.push_back(std::make_unique<MessagePackWriter>(4096));
    writer_ = p.writers[p.writers_in_use++].get();
    // A pooled writer still holds the previous call's bytes and depth limit, so both are reset
    // before use.
    writer_->Clear();
    writer_->SetMaxDepth(options.MaxDepth);
}

WriterLease::~WriterLease() {
    Pools& p = t_pools;
    --p.writers_in_use;
    // After the decrement the index names this lease's own entry, provided that later leases have
    // already ended.
    if (writer_->Size() > kMaxPooledCapacity)
        p.writers[p.writers_in_use] = std::make_unique<MessagePackWriter>(4096);
}

size_t AppendMessage(std::span<const std::uint8_t> plain, std::vector<std::uint8_t>& out,
                     const MessagePackSerializerOptions& options) {
    // A message of 63 bytes stays plain even in LZ4 mode; PlainMessage copes because it looks at
    // the first byte instead of assuming compression.
    if (options.Compression == MessagePackCompression::None || plain.size() < kCompressionThreshold) {
        out.insert(out.end(), plain.begin(), plain.end());
        return plain.size();
    }
    // The plain length is stored as a signed 32-bit integer, so a larger size would read back as
    // negative.
    if (plain.size() > static_cast<size_t>(INT32_MAX))
        throw MessagePackSerializationException(
            "Message too large for the compressed form: " + std::to_string(plain.size()) + " bytes");
    size_t start = out.size();
    // Room for the header comes first and is filled in last, because the block's size is known
    // only after compression.
    out.resize(start + kCompressedHeaderSize);
    size_t block = Lz4CompressBlock(plain, out);
    // Taken after compression: the compressor is handed the vector, and any growth would leave an
    // earlier pointer dangling.
    std::uint8_t* h = out.data() + start;
    h[0] = MessagePackCode::Ext32;
    // The extension's length covers the block plus five bytes for the Int32 code and plain length.
    // A 100-byte block gives 105 here and 111 bytes in all.
    MessagePackWriter::Store32(h + 1, static_cast<std::uint32_t>(block + 5));
    h[5] = static_cast<std::uint8_t>(MessagePackCode::Lz4BlockExtension);
    h[6] = MessagePackCode::Int32;
    MessagePackWriter::Store32(h + 7, static_cast<std::uint32_t>(plain.size()));
    return out.size() - start;
}

// Every early return leaves the input as the plain bytes, with the budget set for its size, a
// compressed size of 0 and no pooled buffer.
PlainMessage::PlainMessage(std::span<const std::uint8_t> bytes, const MessagePackSerializerOptions& options)
    : plain_(bytes), budget_left_(options.Budget.For(bytes.size())) {
    if (options.Compression != MessagePackCompression::Lz4Block || bytes.empty()) return;
    std::uint8_t code = bytes[0];
    bool extension = (code >= MessagePackCode::Ext8 && code <= MessagePackCode::Ext32) ||
                     (code >= MessagePackCode::FixExt1 && code <= MessagePackCode::FixExt16);
    if (!extension) return;
    MessagePackReader outer(bytes, options.MaxDepth);
    ExtensionHeader header = outer.ReadExtensionHeader();
    if (header.type != MessagePackCode::Lz4BlockExtension) return;  // read as plain MessagePack
    std::span<const std::uint8_t> payload = outer.ReadRaw(header.length);
    // A second reader confined to the payload keeps the length field from running into bytes after
    // the extension.
    MessagePackReader inner(payload, options.MaxDepth);
    std::int32_t length = inner.ReadInt32();
    // The block starts wherever the integer ended, since ReadInt32 accepts shorter encodings than
    // the five-byte one written above.
    std::span<const std::uint8_t> block = payload.subspan(inner.Consumed());
    if (length < 0)
        inner.ThrowInvalid("Negative length " + std::to_string(length) + " of a compressed message");
    std::uint64_t plain_length = static_cast<std::uint64_t>(length);
    if (plain_length > options.MaxDecompressedLength)
        inner.ThrowInvalid("Compressed message announces " + std::to_string(plain_length) +
                           " bytes, more than the limit of " + std::to_string(options.MaxDecompressedLength));
    // Holds whatever the options say: a 10-byte block can announce at most 2550 bytes.
    if (plain_length > block.size() * kLz4MaxRatio)
        inner.ThrowInvalid("Compressed message announces " + std::to_string(plain_length) +
                           " bytes, more than its " + std::to_string(block.size()) +
                           "-byte LZ4 block can hold");
    if (plain_length > block.size() * options.MaxCompressionRatio)
        inner.ThrowInvalid("Compressed message announces " + std::to_string(plain_length) +
                           " bytes, more than " + std::to_string(options.MaxCompressionRatio) +
                           " times its " + std::to_string(block.size()) + "-byte LZ4 block");
    if (block.size() > static_cast<size_t>(INT_MAX)) inner.ThrowInvalid("LZ4 block too large");
    // Based on the plain length, not the compressed one. With the defaults, 1000 plain bytes give
    // 64000 + 1048576 = 1112576, of which 1111576 remain after the buffer is charged.
    size_t budget = options.Budget.For(plain_length);
    // Also keeps the subtraction at the end from wrapping below zero.
    if (plain_length > budget)
        inner.ThrowInvalid("Compressed message announces " + std::to_string(plain_length) +
                           " bytes, more than its memory budget of " + std::to_string(budget));

    Pools& p = t_pools;
    if (p.buffers_in_use == p.buffers.size())
        p.buffers.push_back(std::make_unique<std::vector<std::uint8_t>>());
    buffer_ = p.buffers[p.buffers_in_use++].get();
    buffer_->resize(plain_length);
    int n = LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()),
                                reinterpret_cast<char*>(buffer_->data()), static_cast<int>(block.size()),
                                static_cast<int>(plain_length));
    // A short result fails too, as the rest of the reused buffer would not be this message's data.
    if (n < 0 || static_cast<std::uint64_t>(n) != plain_length) {
        // The destructor does not run for a throwing constructor: give the buffer back here.
        --p.buffers_in_use;
        throw MessagePackSerializationException(
            "Invalid LZ4 block: it does not decompress to the announced " + std::to_string(plain_length) +
            " bytes");
    }
    plain_ = std::span<const std::uint8_t>(buffer_->data(), buffer_->size());
    // Counts the whole extension, header included, so Deserialize reports input bytes used and not
    // plain bytes.
    compressed_size_ = outer.Consumed();
    budget_left_ = budget - plain_length;
}

// Spans from Bytes() end here for a compressed message, because the next one on this thread may
// overwrite the buffer.
PlainMessage::~PlainMessage() {
    if (buffer_ == nullptr) return;
    Pools& p = t_pools;
    --p.buffers_in_use;
    if (buffer_->capacity() > kMaxPooledCapacity) {
        // Swapping with an empty vector releases the memory, while the emptied vector stays in the
        // pool for reuse.
        std::vector<std::uint8_t>().swap(*buffer_);
    }
}

}  // namespace fox::platform::codec
