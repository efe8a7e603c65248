#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "runtime/Object.h"

namespace fox::backend {

// The version stamps that client and back-end compare, read from the built-in "sharedConfig" text.
class SharedConfig : public rt::Object {
    FOX_CLASS(SharedConfig, "CorvidLib.ClientConfig.SharedConfig", rt::Object)
public:
    std::int32_t SaveVersion = 45;
    std::uint32_t SharedLogicCrc = 0;
    std::uint32_t SharedLogicVersion = 0;
    std::uint32_t DefinitionsVersion = 0;

    std::int32_t Version() const { return static_cast<std::int32_t>(SharedLogicCrc ^ DefinitionsVersion); }

    // Members named like the fields; others are ignored, missing ones keep their defaults. Raises
    // on a value of the wrong kind.
    void ReadJson(const nlohmann::json& data);
    // A new stamp set from a JSON text; raises with the reader's message when it cannot be read.
    static std::shared_ptr<SharedConfig> FromJsonText(std::string_view text);
};

}  // namespace fox::backend
