#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backend/save/Command.h"
#include "runtime/IDisposable.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::backend {

// The device's save: the log of commands not yet confirmed by the back-end, the last profile and a
// few strings. Main thread only.
class IStorage : public rt::IDisposable {
    FOX_INTERFACE(IStorage, "CorvidLib.SaveSystem.IStorage", rt::IDisposable)
public:
    // Groups the following writes until Commit.
    virtual void BeginTransaction() = 0;
    virtual void Commit() = 0;
    virtual void AddCommand(const Command& command) = 0;
    // Stored commands with serialFrom <= SerialNumber <= serialTo, ascending by serial.
    virtual std::vector<Command> GetCommands(std::int32_t serialFrom, std::int32_t serialTo) = 0;
    virtual bool IsHaveAnyCommands() = 0;
    // 0 when no command is stored.
    virtual std::int32_t FirstCommandSerial() = 0;
    virtual std::int32_t LastCommandSerial() = 0;
    virtual std::int32_t RemoveCommandsRange(std::int32_t serialFrom, std::int32_t serialTo) = 0;
    // The last stored profile, or null.
    virtual rt::Nullable<rt::Bytes> UserProfile() = 0;
    // Replaces the stored profile; null is ignored.
    virtual void SetUserProfile(const rt::Nullable<rt::Bytes>& value) = 0;
    virtual bool IsStorageEmpty() = 0;
    virtual void SetString(std::string_view key, const rt::Nullable<std::string>& val) = 0;
    virtual rt::Nullable<std::string> GetString(std::string_view key,
                                                const rt::Nullable<std::string>& defaultValue) = 0;
    virtual bool IsUserProfileCorrupted() = 0;
    virtual bool IsStringCorrupted(std::string_view key) = 0;
};

}  // namespace fox::backend
