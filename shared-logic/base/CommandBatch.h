#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/base/Command.h"

namespace fox::shared {

// The commands handed to the back-end in one go, with the state hash after the last of them.
class CommandBatch : public rt::Object {
    FOX_CLASS(CommandBatch, "CorvidLib.SharedLogicBase.CommandBatch", rt::Object)
public:
    using CommandList = std::vector<std::shared_ptr<Command>>;

    rt::Nullable<CommandList> commandsList = CommandList{};
    std::int32_t controlHash = 0;
    std::uint32_t SharedLogicCrc = 0;
    std::uint32_t DefinitionsVersion = 0;
    bool IsEditor = false;
    FOX_RECORD(CommandBatch, FOX_KEY(0, commandsList), FOX_KEY(1, controlHash), FOX_KEY(2, SharedLogicCrc),
               FOX_KEY(3, DefinitionsVersion), FOX_KEY(4, IsEditor))
};

}  // namespace fox::shared
