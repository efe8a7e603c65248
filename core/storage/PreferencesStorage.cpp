/*
 * Keeps records as Base64 text in the preferences, encoding on write and decoding on read. With
 * flush_ set, each change is flushed before the call returns.
 */
#include "core/storage/PreferencesStorage.h"

#include <stdexcept>
#include <string>

#include "engine/settings/PlayerPrefs.h"
#include "runtime/Hashes.h"

namespace fox::core {

engine::PlayerPrefs& PreferencesStorage::Prefs() const {
    return prefs_ ? *prefs_ : engine::PlayerPrefs::Current();
}

std::optional<std::vector<std::uint8_t>> PreferencesStorage::ReadBytes(std::string_view name) {
    const std::string text = Prefs().GetString(name);
    // Empty text means nothing stored, so HasData answers false. Text that fails to decode throws
    // instead, and HasData answers true.
    if (text.empty()) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> bytes = rt::Base64Decode(text);
    if (!bytes) throw std::runtime_error("the stored text is not Base64");
    return bytes;
}

void PreferencesStorage::WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes) {
    engine::PlayerPrefs& prefs = Prefs();
    thread_local std::string text;
    rt::Base64Encode(bytes, text);
    prefs.SetString(name, text);
    if (flush_) prefs.Flush();
}

void PreferencesStorage::ClearData(std::string_view name) {
    engine::PlayerPrefs& prefs = Prefs();
    prefs.DeleteKey(name);
    if (flush_) prefs.Flush();
}

bool PreferencesStorage::CopyStored(std::string_view from, std::string_view to) {
    engine::PlayerPrefs& prefs = Prefs();
    // The text is copied without decoding, so even an unreadable record can be kept under a second
    // name. An empty source leaves the target untouched.
    const std::string text = prefs.GetString(from);
    if (text.empty()) return false;
    prefs.SetString(to, text);
    if (flush_) prefs.Flush();
    return true;
}

}  // namespace fox::core

FOX_TYPE(fox::core::PreferencesStorage)
