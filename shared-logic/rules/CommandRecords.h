#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/codec/JsonDump.h"
#include "runtime/Object.h"
#include "shared-logic/rules/CommandCode.h"

namespace fox::shared {

// One command record class of the rules, found by its code.
struct CommandRecordInfo {
    int32_t Code = 0;
    const rt::Type* Type = nullptr;
    // The record as compact JSON.
    std::string (*Json)(const rt::Object& record) = nullptr;
};

// The table from command code to command record class, written out by hand in CommandRecords.cpp:
// a new command record adds one line there. Building it also registers every record with the
// serializer for reading by run-time type.
class CommandRecords {
public:
    static std::span<const CommandRecordInfo> All();
    // Null when no record has the code.
    static const CommandRecordInfo* Find(int32_t code);
};

}  // namespace fox::shared
