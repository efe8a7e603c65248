#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/logging/ConsoleLog.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Object.h"

namespace fox::core {

// Records kept on the device under a text name, each as its MessagePack bytes. A record that is not
// stored gives the caller's default without a word; one that cannot be read (not a record of that
// type, truncated, an older layout) is logged as an error and gives the default too, and stays stored
// until the next save replaces it.
class IStorage {
    FOX_INTERFACE(IStorage, "Nimbus.Storage.IStorage")
public:
    // T is the record's declared type: a class record comes back as its std::shared_ptr.
    template <class T>
    platform::Held<T> LoadData(std::string_view name, platform::Held<T> defaultValue) {
        try {
            std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(name);
            if (!bytes) return defaultValue;
            return platform::MessagePackSerializer::Deserialize<T>(*bytes);
        } catch (const std::exception& e) {
            ConsoleLog::LogError(std::string(StorageName()) + ": \"" + std::string(name) +
                                 "\" cannot be read: " + e.what());
            return defaultValue;
        }
    }

    // Replaces whatever was stored under the name.
    template <class T>
    void SaveData(std::string_view name, const T& data) {
        // A save is a settings toggle away: its bytes go through this thread's buffer, not a new one.
        thread_local std::vector<std::uint8_t> bytes;
        bytes.clear();
        platform::MessagePackSerializer::Serialize(bytes, data);
        WriteBytes(name, bytes);
    }

    virtual void ClearData(std::string_view name) = 0;

    // Whether anything is stored under the name, readable or not.
    bool HasData(std::string_view name) {
        try {
            return ReadBytes(name).has_value();
        } catch (const std::exception&) {
            return true;
        }
    }
    // Keeps what is stored under the name, as it stands, under a second name too; false when the
    // storage cannot (or nothing is stored).
    virtual bool CopyStored(std::string_view /*from*/, std::string_view /*to*/) { return false; }

protected:
    // The stored bytes; none when nothing (or an empty text) is stored under the name. Throws when
    // what is stored cannot be read.
    virtual std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name) = 0;
    virtual void WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes) = 0;
    // The storage's name in its log lines.
    virtual const char* StorageName() const = 0;
};

}  // namespace fox::core
