#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fox::engine {

// Whole-file reads and crash-safe writes for the small files the engine keeps in the persistent
// data folder. A write goes to a temporary file in the same folder, is flushed to the device and
// then renamed over the target, so a reader sees either the old or the new content, never a mix.
class AtomicFile {
public:
    enum class ReadStatus { Ok, Missing, TooLarge, Failed };

    // Creates the parent folder when needed. On failure returns false with a reason in error and
    // leaves the old file (if any) in place.
    static bool Write(const std::string& path, std::string_view bytes, std::string* error = nullptr);

    // Reads at most max_bytes; a larger file is TooLarge and nothing is read.
    static ReadStatus Read(const std::string& path, std::size_t max_bytes, std::string& out,
                           std::string* error = nullptr);
};

}  // namespace fox::engine
