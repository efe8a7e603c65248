#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/storage/IStorage.h"
#include "runtime/Object.h"

namespace fox::engine {
class PlayerPrefs;
}

namespace fox::core {

// Records in the engine's stored settings: under its name, the Base64 text (standard alphabet, "="
// padding, no line breaks) of the record's bytes. Every save and clear is on the device when the call
// returns, unless made with flushAtOnce off (the engine's end flushes then). Stored text that is not
// Base64 is logged and gives the default, as an unreadable record does.
class PreferencesStorage final : public rt::Object, public IStorage {
    FOX_CLASS(PreferencesStorage, "Nimbus.Storage.PreferencesStorage", rt::Object, IStorage)
public:
    // Without prefs, the current ones at each call (the client's engine's).
    explicit PreferencesStorage(engine::PlayerPrefs* prefs = nullptr, bool flushAtOnce = true)
        : prefs_(prefs), flush_(flushAtOnce) {}

    void ClearData(std::string_view name) override;
    bool CopyStored(std::string_view from, std::string_view to) override;

protected:
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name) override;
    void WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes) override;
    const char* StorageName() const override { return "PreferencesStorage"; }

private:
    engine::PlayerPrefs& Prefs() const;

    engine::PlayerPrefs* prefs_;
    bool flush_;
};

}  // namespace fox::core
