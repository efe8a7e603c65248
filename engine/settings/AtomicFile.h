#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fox::engine {

// Whole-file reads and crash-safe writes for the small files the engine keeps in the persistent
// data folder. A write goes to a temporary file in the same folder and is then renamed over the
// target, so a reader sees either the old or the new content, never a mix.
class AtomicFile {
public:
    enum class ReadStatus { Ok, Missing, TooLarge, Failed };
    // Flushed: the temporary file and the rename reach the device before Write returns, so the
    // content survives a power loss. Unflushed: no wait for the device; a killed process still
    // leaves the old or the new content whole, a power loss may leave the old one.
    enum class Durability { Flushed, Unflushed };

    // Creates the parent folder when needed. On failure returns false with a reason in error and
    // leaves the old file (if any) in place.
    static bool Write(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                      Durability durability = Durability::Flushed);
    // Flushes a file written Unflushed, and its folder entry, to the device; false when it cannot.
    static bool Flush(const std::string& path, std::string* error = nullptr);

    // Reads at most max_bytes; a larger file is TooLarge and nothing is read.
    static ReadStatus Read(const std::string& path, std::size_t max_bytes, std::string& out,
                           std::string* error = nullptr);
};

}  // namespace fox::engine
