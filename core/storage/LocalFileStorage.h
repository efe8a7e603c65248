#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/storage/IStorage.h"
#include "runtime/Object.h"

namespace fox::core {

// Records as files in the application's persistent data folder: the file is the folder, "/" and the
// name, its content the record's bytes. A name is one file name: one with a separator, "." or ".."
// (or empty) is refused with an error, loads the default and writes or deletes nothing, so that no
// name reaches outside the folder. A file that cannot be read is logged and gives the default.
class LocalFileStorage final : public rt::Object, public IStorage {
    FOX_CLASS(LocalFileStorage, "Nimbus.Storage.LocalFileStorage", rt::Object, IStorage)
public:
    // Larger files are not read (the records kept here are a few bytes).
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

    void ClearData(std::string_view name) override;
    // The file of a name; none for a refused name.
    static std::optional<std::string> PathOf(std::string_view name);

protected:
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name) override;
    void WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes) override;
    const char* StorageName() const override { return "LocalFileStorage"; }

private:
    // The file of a name, or none after logging the refusal.
    static std::optional<std::string> CheckedPath(std::string_view name);
};

}  // namespace fox::core
