#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Object.h"

namespace fox::backend {

// The key-value store that keeps the file storage's strings and its profile checksum.
class ISettingsStore {
    FOX_INTERFACE(ISettingsStore, "CorvidLib.SaveSystem.FileSystemStorage.ISettingsStore")
public:
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) = 0;
};

}  // namespace fox::backend
