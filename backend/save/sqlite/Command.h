/*
 * Converts a command to and from the row that the SQLite storage binds and reads, and names the
 * table and key from which its range delete builds SQL.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "backend/save/Command.h"
#include "runtime/Nullable.h"

namespace fox::backend {

// A row of table "Command": the stored command's six values, column for column.
struct CommandRow {
    static constexpr const char* TableName = "Command";
    static constexpr const char* PrimaryKey = "SerialNumber";

    std::int32_t SerialNumber = 0;
    rt::Nullable<rt::Bytes> SerializedCommandData;
    std::uint32_t SharedLogicCrc = 0;
    std::uint32_t DefinitionsVersion = 0;
    std::optional<std::int32_t> Hash;
    std::int64_t Timestamp = 0;

    // The values are matched by position, so this list must follow the order in which the fields
    // are declared.
    static CommandRow FromCommand(const Command& command) {
        return {command.SerialNumber,   command.SerializedCommandData,
                command.SharedLogicCrc, command.DefinitionsVersion,
                command.Hash,           command.Timestamp};
    }
    Command ToCommand() const {
        return {SerialNumber, SerializedCommandData, SharedLogicCrc, DefinitionsVersion, Hash, Timestamp};
    }
};

}  // namespace fox::backend
