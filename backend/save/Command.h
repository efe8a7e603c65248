#pragma once

#include <cstdint>
#include <optional>

#include "runtime/Nullable.h"

namespace fox::backend {

// One command as the save storages keep it: the rules' encoded command plus what the command
// processor needs to batch it again.
struct Command {
    std::int32_t SerialNumber = 0;
    rt::Nullable<rt::Bytes> SerializedCommandData;
    std::uint32_t SharedLogicCrc = 0;
    std::uint32_t DefinitionsVersion = 0;
    // The control hash after this command; only the last command of a group written together has one.
    std::optional<std::int32_t> Hash;
    // 100 ns ticks since 0001-01-01 UTC.
    std::int64_t Timestamp = 0;

    friend bool operator==(const Command&, const Command&) = default;
};

}  // namespace fox::backend
