#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace fox::platform {

// Decodes one raw LZ4 block that must expand to exactly `expected_size` bytes. The size comes
// from the frame, so it is checked against `max_size` before anything is allocated. Throws
// Lz4Error when the size is over the limit, the block is malformed (truncated, an offset before
// the start, more output than declared) or it decodes to fewer bytes than declared.
std::vector<uint8_t> Lz4DecompressBlock(std::span<const uint8_t> block, size_t expected_size,
                                        size_t max_size);

}  // namespace fox::platform
