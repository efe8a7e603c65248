/*
 * Keeps one process-wide archive reader behind a mutex and passes bundle bytes to it, and also
 * holds the rule for bundle names.
 */
#include "engine/bundles/BundleArchive.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace fox::engine {
namespace {

std::mutex& ReaderMutex() {
    static std::mutex mutex;
    return mutex;
}

// Touch the returned reader only while holding ReaderMutex.
BundleArchiveFormat::Reader& TheReader() {
    static BundleArchiveFormat::Reader reader;
    return reader;
}

}  // namespace

void BundleArchiveFormat::SetReader(Reader reader) {
    std::lock_guard lock(ReaderMutex());
    TheReader() = std::move(reader);
}

bool BundleArchiveFormat::HasReader() {
    std::lock_guard lock(ReaderMutex());
    return static_cast<bool>(TheReader());
}

std::optional<BundleArchiveData> BundleArchiveFormat::Read(std::span<const std::uint8_t> bytes,
                                                           std::string& error) {
    Reader reader;
    {
        // Copy under the lock, call outside it: a long read then holds up no other thread, and a
        // reader may itself call SetReader or HasReader without deadlock.
        std::lock_guard lock(ReaderMutex());
        reader = TheReader();
    }
    if (!reader) {
        error = "no bundle archive reader is installed";
        return std::nullopt;
    }
    return reader(bytes, error);
}

bool IsValidBundleName(std::string_view name) {
    // Refusing ".." here and '/' below keeps a name to a single path component: "ui.v2" passes,
    // "ui..v2" and "UI" do not.
    if (name.empty() || name == "." || name.size() > 128 || name.find("..") != std::string_view::npos)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    });
}

}  // namespace fox::engine
