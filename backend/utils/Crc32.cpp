/*
 * Computes CRC-32 checksums, handing standard parameters to the runtime and running a table-driven
 * loop for others.
 */
#include "backend/utils/Crc32.h"

#include <array>

#include "runtime/Hashes.h"

namespace fox::backend {
namespace {

using Table = std::array<std::uint32_t, 256>;

Table MakeTable(std::uint32_t polynomial) {
    Table table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
        std::uint32_t entry = i;
        // The low bit is handled first, so the polynomial must be given in reversed bit form, like
        // the default.
        for (int bit = 0; bit < 8; ++bit) entry = (entry & 1) ? (entry >> 1) ^ polynomial : entry >> 1;
        table[i] = entry;
    }
    return table;
}

}  // namespace

std::uint32_t Crc32::Compute(std::string_view text) {
    if (text.empty()) return 0;
    return rt::Crc32Utf16Le(text);
}

std::uint32_t Crc32::Compute(std::uint32_t polynomial, std::uint32_t seed,
                             std::span<const std::uint8_t> bytes) {
    if (polynomial == DefaultPolynomial && seed == DefaultSeed) return rt::Crc32(bytes);
    static const Table default_table = MakeTable(DefaultPolynomial);
    Table own;
    const Table* table = &default_table;
    if (polynomial != DefaultPolynomial) {
        own = MakeTable(polynomial);
        // The shared table is built once; another polynomial costs a new table on every call.
        table = &own;
    }
    std::uint32_t hash = seed;
    for (std::uint8_t b : bytes) hash = (hash >> 8) ^ (*table)[(hash ^ b) & 0xFF];
    // The result is inverted, so continuing over a second block takes the complement of the
    // previous result as seed.
    return ~hash;
}

}  // namespace fox::backend
