#pragma once

#include <cstdint>

namespace fox::S {
class CommandContainer;
}

namespace fox::shared {

class SharedLogicCore;

// One entry of the engine's command table: the command code and the call it makes.
struct CommandHandler {
    int32_t CommandId;
    void (*Handle)(SharedLogicCore& engine, const S::CommandContainer& command);
};

}  // namespace fox::shared
